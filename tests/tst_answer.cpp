// SPDX-License-Identifier: GPL-3.0-or-later
// Judging an answer in the window: entries, reference fraction, praise, score, wrong tries.

#include "game_fixture.h"

using fixture::Game;

class AnswerTest : public QObject {
    Q_OBJECT

private slots:
    // 9 of 36 cells light red at level 1: the reference fraction is 1/4.
    void anAcceptedAnswerIsPraisedScoredAndRevealed_data()
    {
        QTest::addColumn<QString>("zaehler");
        QTest::addColumn<QString>("nenner");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("j5");
        QTest::newRow("1/4") << "1" << "4" << 3 << false;
        QTest::newRow("9/36") << "9" << "36" << 2 << true;
        QTest::newRow("2/8") << "2" << "8" << 2 << true;
        QTest::newRow("100/400") << "100" << "400" << 2 << true;
    }
    void anAcceptedAnswerIsPraisedScoredAndRevealed()
    {
        QFETCH(QString, zaehler);
        QFETCH(QString, nenner);
        QFETCH(int, points);
        QFETCH(bool, j5);
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightRed, 9);
        w.DokuM->show();
        fixture::answer(w, zaehler, nenner);

        QVERIFY(w.stand.Beantwortet);
        QVERIFY(w.CheckP->isHidden());
        QVERIFY(w.HintP->isHidden());
        QVERIFY(w.DokuM->isHidden());
        QCOMPARE(w.ZaehlerL->text(), QStringLiteral("1"));
        QCOMPARE(w.NennerL->text(), QStringLiteral("4"));
        QCOMPARE(w.stand.Brueche[game::LightRed], (game::TBruch{1, 4}));
        QCOMPARE(int(w.stand.Punkte), points);
        QCOMPARE(int(w.stand.AnzeigePunkte), points);
        QCOMPARE(w.PunkteL->text(), QString::number(points));
        QCOMPARE(w.AufgabeM->toPlainText().startsWith(QStringLiteral("Jawohl, das stimmt!   Allerdings")), j5);
        QCOMPARE(int(w.stand.Fehlversuche), 0);
        // The result field shows once the check field is gone.
        QCOMPARE(w.childAt(QPoint(780, 410)), w.ErgebnisP);
    }

    void aFractionWithoutCommonDivisorEarnsJ1()
    {
        Game g;
        fixture::questionAbout(g.w, game::LightGreen, 7);
        fixture::answer(g.w, QStringLiteral("7"), QStringLiteral("36"));
        QCOMPARE(g.w.AufgabeM->toPlainText(), QStringLiteral("Jawohl! Der Bruch bringt`s!"));
        QCOMPARE(int(g.w.stand.Punkte), 3);
    }

    void fromLevelFiveAnUnreducedFractionIsSentBack()
    {
        Game g;
        TMosaikaF &w = g.w;
        w.stand.Niveau = 5;
        w.stand.Punkte = w.stand.AnzeigePunkte = 250;
        fixture::questionAbout(w, game::DarkRed, 9);
        fixture::answer(w, QStringLiteral("9"), QStringLiteral("36"));
        QVERIFY(w.AufgabeM->toPlainText().startsWith(QStringLiteral("Der Bruch stimmt zwar")));
        QCOMPARE(int(w.stand.Punkte), 250);
        QVERIFY(!w.stand.Beantwortet);
        QVERIFY(!w.CheckP->isHidden());
        QVERIFY(!w.CheckP->isEnabled());
        QCOMPARE(int(w.stand.Fehlversuche), 0);

        fixture::click(w, w.CheckP); // disabled: nothing happens
        QCOMPARE(int(w.stand.Punkte), 250);

        fixture::answer(w, QStringLiteral("1"), QStringLiteral("4"));
        QVERIFY(w.stand.Beantwortet);
        QCOMPARE(int(w.stand.Punkte), 257);
    }

    void fourWrongTriesCostAFifthEachAndRevealTheResult()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightRed, 9);
        w.stand.Punkte = w.stand.AnzeigePunkte = 100;
        const QList<int> scores{80, 64, 51, 40};
        for (int attempt = 1; attempt <= 4; ++attempt) {
            fixture::answer(w, QString::number(attempt + 1), QStringLiteral("3"));
            QCOMPARE(int(w.stand.AnzeigePunkte), scores[attempt - 1]);
            QCOMPARE(w.CheckP->isHidden(), attempt == 4);
            QCOMPARE(w.stand.Beantwortet, attempt == 4);
        }
        QCOMPARE(int(w.stand.Fehlversuche), 0);
        QVERIFY(w.AufgabeM->toPlainText().startsWith(
            QStringLiteral("Das ist leider zum 4. Mal falsch! Ich zeige dir jetzt das richtige Ergebnis")));
        QCOMPARE(w.GleichL->text(), QStringLiteral(" "));
        QCOMPARE(w.ZaehlerL->text(), QStringLiteral("1"));
    }

    void aZeroDenominatorResetsTheScoreAndFinishesTheQuestion()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightGreen, 12);
        w.stand.Punkte = w.stand.AnzeigePunkte = 50;
        QStringList shown;
        QObject context;
        fixture::onTick(w, &context, [&] { shown << w.AufgabeM->toPlainText().left(20); });
        fixture::answer(w, QStringLiteral("3"), QStringLiteral("-0"));
        QCOMPARE(int(w.stand.Punkte), 0);
        QCOMPARE(w.PunkteL->text(), QStringLiteral("0"));
        QVERIFY(w.stand.Beantwortet);
        QVERIFY(w.CheckP->isHidden());
        QCOMPARE(w.GleichL->text(), QStringLiteral(" "));
        QCOMPARE(w.NennerE->text(), QStringLiteral("1"));
        QCOMPARE(w.HintL->text(), QStringLiteral("Du hast den VERBOTENEN\nNenner 0 eingegeben!!!"));
        // The zero message stands first; the count from 50 down to 0 then leaves level 2.
        QVERIFY(shown.contains(QStringLiteral("Du hast den schlimms")));
        QVERIFY(shown.contains(QStringLiteral("Oh! Damit rutschst d")));
        QCOMPARE(int(w.stand.Niveau), 1);
    }

    void emptyEntriesAreFilledOneCheckAtATime()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightGreen, 12);
        fixture::click(w, w.CheckP);
        QCOMPARE(w.NennerE->text(), QStringLiteral("1"));
        QCOMPARE(w.ZaehlerE->text(), QString());
        QVERIFY(w.NennerE->hasFocus());
        QCOMPARE(w.HintL->text(), QStringLiteral("Du hast (noch) keinen\nNenner eingegeben!"));
        QVERIFY(w.stand.HinweisFehler);
        fixture::click(w, w.CheckP);
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("0"));
        QCOMPARE(w.HintL->text(), QStringLiteral("Du hast (noch) keinen\nZähler eingegeben!"));
        QCOMPARE(int(w.stand.Fehlversuche), 0);
        fixture::click(w, w.CheckP); // 0 over 1 is judged now: wrong
        QCOMPARE(int(w.stand.Fehlversuche), 1);
        QVERIFY(w.HintP->isHidden());
    }

    void anEntryThatIsNoNumberIsReplaced()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::boardWithCount(w, game::Yellow, 36);
        fixture::ask(w, game::LightGreen); // no light green cell: 0 over 36
        fixture::answer(w, QStringLiteral("abc"), QStringLiteral("4"));
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("0"));
        QVERIFY(w.stand.Beantwortet);
        QCOMPARE(w.AufgabeM->toPlainText(), QStringLiteral("Jawohl! Der Bruch bringt`s!"));
        QCOMPARE(w.NennerL->text(), QStringLiteral("36"));
        QCOMPARE(w.ZaehlerL->text(), QStringLiteral("0"));
    }

    void aSumQuestionCountsBothShades()
    {
        Game g;
        TMosaikaF &w = g.w;
        w.stand.Niveau = 6;
        w.stand.Punkte = w.stand.AnzeigePunkte = 500;
        // 6 x 6: 6 light green, 6 dark green, the rest yellow: green is 12/36 = 1/3.
        fixture::paintBoard(w, 6, 6, [](int i, int) { return i == 0 ? 1 : (i == 1 ? 3 : 0); });
        fixture::ask(w, game::Green);
        QVERIFY(w.AufgabeM->toPlainText().contains(QStringLiteral("SUMME der Anteile aller GRÜNen")));
        fixture::answer(w, QStringLiteral("1"), QStringLiteral("3"));
        QVERIFY(w.stand.Beantwortet);
        QCOMPARE(w.stand.Brueche[game::Green], (game::TBruch{1, 3}));
        QCOMPARE(int(w.stand.Punkte), 500 + 6 + 2);
    }

    void checksBeforeTheFirstBoardJudgeZeroOverZero()
    {
        Game g;
        TMosaikaF &w = g.w;
        w.DokuM->hide();
        for (int i = 0; i < 3; ++i)
            fixture::click(w, w.CheckP);
        QCOMPARE(w.AufgabeM->toPlainText(), QStringLiteral("Jawohl! Der Bruch bringt`s!"));
        QCOMPARE(int(w.stand.Punkte), 2);
        QCOMPARE(w.stand.Brueche[0], (game::TBruch{0, 0}));
    }

    void aWrongTryNamesTheColourAndKeepsTheQuestionOpen()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightGreen, 12);
        fixture::answer(w, QStringLiteral("1"), QStringLiteral("2"));
        QCOMPARE(w.AufgabeM->toPlainText(),
                 QStringLiteral("Das ist leider falsch!  Bitte korrigiere deine Eingabe!  Gesucht ist "
                                "der Anteil der HELLGRÜNen an allen farbigen Quadraten!"));
        QVERIFY(!w.stand.Beantwortet);
        QVERIFY(w.HintP->isHidden());
        QCOMPARE(w.GleichL->text(), QStringLiteral("="));
    }
};

QTEST_MAIN(AnswerTest)
#include "tst_answer.moc"
