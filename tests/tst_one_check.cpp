// SPDX-License-Identifier: GPL-3.0-or-later
// One check at a time, and a finished question takes no further check: answers given while
// a check still shows its message or counts the score wait for it, so the shown score and
// the level always end where the score is.

#include "game/levels.h"
#include "game_fixture.h"

using fixture::Game;

namespace {

const QString LostLevel = QStringLiteral("Oh! Damit rutschst du leider im Niveau zurück...");

void expectScoreShownAndLevelNamed(const TMosaikaF &w)
{
    QCOMPARE(w.stand.AnzeigePunkte, w.stand.Punkte);
    QCOMPARE(w.PunkteL->text(), QString::number(w.stand.Punkte));
    QCOMPARE(int(w.stand.Niveau), int(game::NiveauFuer(w.stand.Punkte)));
    QCOMPARE(w.MeldungL->text(), QStringLiteral("Niveau: ") + QString::fromStdString(game::Niveauname(w.stand.Niveau)));
}

} // namespace

class OneCheckTest : public QObject {
    Q_OBJECT

private slots:
    // Level 4 with 130 points: a wrong answer counts down to 104 and announces the lost level
    // below 120. The child gives the right answer at one moment of that and sends it.
    void aRightAnswerDuringACountAcrossALevelWaitsForIt_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("during the wrong-answer message, by Enter") << "message" << true;
        QTest::newRow("during the wrong-answer message, by click") << "message" << false;
        QTest::newRow("before the threshold") << "125" << false;
        QTest::newRow("during the level message") << "level" << false;
        QTest::newRow("after the level message") << "115" << false;
        QTest::newRow("at the last step") << "104" << false;
    }
    void aRightAnswerDuringACountAcrossALevelWaitsForIt()
    {
        QFETCH(QString, moment);
        QFETCH(bool, byEnter);
        Game g;
        TMosaikaF &w = g.w;
        w.stand.Niveau = 4;
        w.stand.Punkte = w.stand.AnzeigePunkte = 130;
        fixture::questionAbout(w, game::LightRed, 9); // 6 x 6: the answer is 1/4

        const auto reached = [&] {
            const QString text = w.AufgabeM->toPlainText();
            if (moment == QLatin1String("message"))
                return text.startsWith(QStringLiteral("Das ist leider falsch!"));
            if (moment == QLatin1String("level"))
                return text == LostLevel;
            return w.PunkteL->text() == moment && w.stand.AnzeigePunkte == 130;
        };
        bool given = false;
        bool heldBack = false;
        QObject context;
        fixture::onTick(w, &context, [&] {
            if (given || !reached())
                return;
            given = true;
            fixture::typeInto(w.ZaehlerE, QStringLiteral("1"));
            fixture::typeInto(w.NennerE, QStringLiteral("4"));
            if (byEnter)
                fixture::press(w, Qt::Key_Return);
            else
                fixture::click(w, w.CheckP);
            heldBack = w.checkRunning() && w.stand.Punkte == 104 && !w.stand.Beantwortet;
        });
        fixture::answer(w, QStringLiteral("1"), QStringLiteral("2"));

        QVERIFY(given);
        expectScoreShownAndLevelNamed(w);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(w.stand.Beantwortet);
        // 104 at level 3, then the 6 x 6 board's points at that level.
        QCOMPARE(int(w.stand.Punkte), 104 + 3 * 36 / 36 + 2);
        QVERIFY(heldBack);
    }

    // A child who types and presses Enter on every tick, through four wrong tries and then
    // with the solution on screen: no try earns points, and the board goes on in time.
    void hammeringKeysNeverJudgesAFinishedQuestion()
    {
        Game g(1, 11);
        TMosaikaF &w = g.w;
        w.stand.Punkte = w.stand.AnzeigePunkte = 15;
        std::uint16_t lowest = 15;
        bool rose = false;
        int ticksFromFirstTry = -1;
        int keys = 0;
        QObject context;
        fixture::onTick(w, &context, [&] {
            if (w.StartP->isEnabled())
                return;
            if (ticksFromFirstTry >= 0)
                ++ticksFromFirstTry;
            else if (w.stand.Fehlversuche > 0)
                ticksFromFirstTry = 0;
            if (w.CheckP->isHidden() && w.ZaehlerL->text() != w.ZaehlerE->text()) {
                // The solution is shown: the child copies it.
                fixture::typeInto(w.ZaehlerE, w.ZaehlerL->text());
                fixture::typeInto(w.NennerE, w.NennerL->text());
            } else if (auto *entry = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
                // A new last digit each time, so that every Enter has a changed entry to check.
                // One digit of 2 to 8 over another is never the share of fewer than 36 cells.
                QTest::keyClick(entry, Qt::Key_Backspace);
                QTest::keyClicks(entry, QString::number(2 + ++keys % 7));
            }
            fixture::press(w, Qt::Key_Return);
            rose = rose || w.stand.Punkte > lowest;
            lowest = std::min(lowest, w.stand.Punkte);
        });
        fixture::click(w, w.StartP); // a level-1 board, played inside the click

        QVERIFY(w.StartP->isEnabled());
        QVERIFY(!rose);
        QCOMPARE(int(w.stand.Punkte), 5); // 15, 12, 9, 7, 5
        expectScoreShownAndLevelNamed(w);
        // Four messages of 20 ticks and ten steps of counting, and a tick to see the end.
        QVERIFY2(ticksFromFirstTry <= 4 * 20 + 10 + 2, qPrintable(QString::number(ticksFromFirstTry)));
    }
};

QTEST_MAIN(OneCheckTest)
#include "tst_one_check.moc"
