// SPDX-License-Identifier: GPL-3.0-or-later
// The first activation: run-time colours and texts, the cells, the reset game.

#include "game_fixture.h"

using fixture::Game;

// Checks the window just after it has been activated for the first time: the state record, the
// widgets' texts and visibility, the cells of the board and colours read from a picture of the
// window. Each test builds its own fixture::Game, so no test inherits state from another, and
// reads the result without any further step. The last one alters the state and activates the
// window again, to show that the set-up runs only once.
class ActivationTest : public QObject {
    Q_OBJECT

private slots:
    void theFirstActivationSetsUpTheGame()
    {
        Game g;
        TMosaikaF &w = g.w;
        // The casts give both sides of QCOMPARE the same type and let a failure print numbers.
        QCOMPARE(int(w.stand.Niveau), 1);
        QCOMPARE(int(w.stand.Punkte), 0);
        QCOMPARE(int(w.stand.AnzeigePunkte), 0);
        QCOMPARE(int(w.stand.Zeilen), 0);
        QCOMPARE(int(w.stand.Spalten), 0);
        QCOMPARE(int(w.stand.Farbe), 0);
        QVERIFY(!w.stand.Beenden);
        QVERIFY(!w.stand.HinweisFehler);
        for (const game::TBruch &b : w.stand.Brueche)
            QCOMPARE(b, (game::TBruch{0, 0}));
        for (std::uint8_t count : w.stand.Anzahl)
            QCOMPARE(int(count), 0);

        QCOMPARE(w.PunkteL->text(), QStringLiteral("0"));
        QCOMPARE(w.MeldungL->text(), QStringLiteral("Level:"));
        QCOMPARE(w.VersionsL->text(), QStringLiteral("Orvelin\nv. 3.4 vi/mmv"));
        QCOMPARE(w.wwwL->text(), QStringLiteral("Freeware\nwww.example.org"));
        QCOMPARE(w.HilfeL->text(), QStringLiteral("\nDoku-Text: Auf das Spielfeld (hier oben) klicken!"));
        QCOMPARE(w.HintL->text(), QStringLiteral("Klicke nach der Eingabe\nauf das blaue Fragezeichen!"));
        // isHidden() reports the widget's own hide state, so the answer does not depend on whether
        // its parents are visible.
        QVERIFY(w.HintP->isHidden());
        QVERIFY(!w.DokuM->isHidden());
        QVERIFY(w.ZaehlerE->isReadOnly());
        QVERIFY(w.StartP->isEnabled());
        QVERIFY(!w.WeiterP->isEnabled());
        QVERIFY(w.StartB->hasFocus());
        QVERIFY(w.StartB->isDefault());
        QVERIFY(!w.CheckP->isHidden());
        QVERIFY(w.CheckP->isEnabled());
        QCOMPARE(w.ErgebnisP->bevel(), ui::Label::Bevel::None);
    }

    void theCellsAreCreatedHiddenInIndexOrder()
    {
        Game g;
        // Qt lists direct children in the order they were added, so comparing by index proves the
        // order of creation. The size check allows no other label directly in SpielP.
        const QList<ui::Label *> created = g.w.SpielP->findChildren<ui::Label *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(created.size(), TMosaikaF::CellCount);
        for (int k = 0; k < TMosaikaF::CellCount; ++k) {
            QCOMPARE(g.w.Chips[k], created[k]);
            QVERIFY(g.w.Chips[k]->isHidden());
            QCOMPARE(g.w.Chips[k]->text(), QString());
        }
    }

    void theRunTimeColoursShow_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("window") << QPoint(4, 700) << QColor(224, 96, 224);
        QTest::newRow("work area") << QPoint(556, 200) << QColor(192, 64, 192);
        QTest::newRow("task memo") << QPoint(570, 250) << QColor(192, 192, 255);
        QTest::newRow("numerator entry") << QPoint(690, 320) << QColor(224, 224, 255);
        QTest::newRow("score panel") << QPoint(570, 500) << QColor(224, 96, 224);
        QTest::newRow("start panel") << QPoint(565, 575) << QColor(224, 96, 224);
        QTest::newRow("help line") << QPoint(30, 670) << QColor(192, 64, 192);
        QTest::newRow("equals panel") << QPoint(722, 300) << QColor(192, 64, 192);
    }
    void theRunTimeColoursShow()
    {
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        Game g;
        QCOMPARE(g.w.grab().toImage().pixelColor(at), colour);
    }

    void anotherActivationChangesNothing()
    {
        Game g;
        // Neither 42 nor 2 is a value the first activation sets, so a repeated set-up would show.
        // Both scores are equal, which leaves nothing to count.
        g.w.stand.Punkte = g.w.stand.AnzeigePunkte = 42;
        g.w.stand.Niveau = 2;
        QWidget other;
        other.show();
        other.activateWindow();
        QCoreApplication::processEvents();
        g.w.activateWindow();
        QCoreApplication::processEvents();
        // Sent directly, the event reaches the window at once, even where the platform does not
        // switch the active window.
        QEvent activation(QEvent::ActivationChange);
        QCoreApplication::sendEvent(&g.w, &activation);
        QCOMPARE(int(g.w.stand.Punkte), 42);
        QCOMPARE(int(g.w.stand.Niveau), 2);
        QCOMPARE(g.w.SpielP->findChildren<ui::Label *>(QString(), Qt::FindDirectChildrenOnly).size(),
                 TMosaikaF::CellCount);
    }
};

QTEST_MAIN(ActivationTest)
#include "tst_activation.moc"
