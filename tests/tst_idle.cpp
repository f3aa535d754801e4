// SPDX-License-Identifier: GPL-3.0-or-later
// What the clock does for an idle player.

#include "player.h"

using fixture::Game;
using fixture::Player;

class IdleTest : public QObject {
    Q_OBJECT

private slots:
    void anUnansweredQuestionIsAnsweredZeroOverOneAfter1801Ticks()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightRed, 9);
        w.stand.Punkte = w.stand.AnzeigePunkte = 40;
        fixture::typeInto(w.ZaehlerE, QStringLiteral("1")); // typed, never sent
        fixture::typeInto(w.NennerE, QStringLiteral("4"));
        w.stand.Ruhezeit = 0; // typing is no activity; start the count here

        QVERIFY(fixture::runUntilIdleCounter(w, 1800));
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("1"));
        QVERIFY(!w.stand.Beantwortet);

        QVERIFY(fixture::runUntil([&] { return w.stand.Beantwortet && w.stand.AnzeigePunkte == 0; }));
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("0"));
        QCOMPARE(w.NennerE->text(), QStringLiteral("1"));
        QCOMPARE(int(w.stand.Punkte), 0);
        QCOMPARE(int(w.stand.Fehlversuche), 0);
        QVERIFY(w.CheckP->isHidden());
        QVERIFY(w.HintP->isHidden());
        QCOMPARE(w.GleichL->text(), QStringLiteral(" "));
        QVERIFY(w.AufgabeM->toPlainText().startsWith(QStringLiteral("Fällt dir GAR NICHTS ein? -      ")));
        QVERIFY(w.AufgabeM->toPlainText().contains(QStringLiteral("HELLROTen")));
    }

    void theIdleAnswerIsRightWhenTheColourHasNoCells()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightRed, 0);
        w.stand.Punkte = w.stand.AnzeigePunkte = 10;
        w.stand.Ruhezeit = 1795;
        QVERIFY(fixture::runUntil([&] { return w.stand.Beantwortet && w.stand.AnzeigePunkte == w.stand.Punkte; }));
        QCOMPARE(w.AufgabeM->toPlainText(), QStringLiteral("Jawohl! Der Bruch bringt`s!"));
        QCOMPARE(int(w.stand.Punkte), 13);
        QCOMPARE(int(w.stand.Fehlversuche), 5);
    }

    void anErrorHintGivesWayToTheStandardHintOnce()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightGreen, 12);
        fixture::click(w, w.CheckP); // no denominator: error hint
        QCOMPARE(w.HintL->text(), QStringLiteral("Du hast (noch) keinen\nNenner eingegeben!"));
        QVERIFY(fixture::runUntilIdleCounter(w, 149));
        QVERIFY(w.stand.HinweisFehler);
        QVERIFY(fixture::runUntil([&] { return !w.stand.HinweisFehler; }));
        QCOMPARE(w.HintL->text(), QStringLiteral("Klicke nach der Eingabe\nauf das blaue Fragezeichen!"));
        QVERIFY(w.stand.Ruhezeit < 150); // the restore starts the idle count afresh
        QCOMPARE(ui::fontColour(w.Check1L), QColor(0, 0, 255));
    }

    void afterAWrongAnswerTheCounterIsOnlyReset()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightGreen, 12);
        fixture::answer(w, QStringLiteral("1"), QStringLiteral("2"));
        QVERIFY(w.HintP->isHidden());
        w.stand.Ruhezeit = 1790;
        QVERIFY(fixture::runUntilIdleCounter(w, 5));
        QCOMPARE(int(w.stand.Fehlversuche), 1);
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("1"));
        QCOMPARE(w.NennerE->text(), QStringLiteral("2"));
        QVERIFY(!w.stand.Beantwortet);
        QCOMPARE(w.CheckP->text(), QStringLiteral("No!")); // no blinking, no idle answer
    }

    void anIdleProgramStartsABoardByItself()
    {
        Game g(1, 8);
        TMosaikaF &w = g.w;
        Player player(w, Player::Input::Mouse);
        player.starts = false; // the clock must start it
        QObject context;
        int idleBeforeBoard = 0;
        bool documentationHidden = false;
        fixture::onTick(w, &context, [&] {
            if (w.stand.Zeilen == 0)
                idleBeforeBoard = std::max<int>(idleBeforeBoard, w.stand.Ruhezeit);
            else
                documentationHidden = w.DokuM->isHidden();
        });
        // The board runs inside the tick that started it, and the player answers inside it.
        QVERIFY(fixture::runUntil([&] { return player.asked.size() == 1 && w.StartP->isEnabled(); }));
        QCOMPARE(idleBeforeBoard, 1800); // the 1801st tick starts the board
        QVERIFY(documentationHidden);
        QCOMPARE(fixture::visibleCells(w), 36);
        QVERIFY(player.failures.isEmpty());
        QCOMPARE(int(w.stand.Punkte), 3);
    }

    void anIdlePlayerBetweenQuestionsIsContinuedFor()
    {
        Game g(1, 4);
        TMosaikaF &w = g.w;
        w.stand.Niveau = 2;
        w.stand.Punkte = w.stand.AnzeigePunkte = 20;
        Player player(w, Player::Input::Mouse);
        player.starts = false;
        player.continues = false; // the clock must continue
        QObject context;
        int waitedTicks = 0;
        fixture::onTick(w, &context, [&] { waitedTicks += w.WeiterP->isEnabled() ? 1 : 0; });
        fixture::click(w, w.StartP);
        QCOMPARE(player.asked.size(), 2);
        QCOMPARE(player.continuesGiven, 0);
        QVERIFY(waitedTicks >= 1800);
        QCOMPARE(fixture::askedColour(player.asked[1]), 0);
    }
};

QTEST_MAIN(IdleTest)
#include "tst_idle.moc"
