// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games and boards, played as a child plays them.

#include "player.h"

using fixture::Game;
using fixture::Player;
using fixture::playLevelSixBoard;

class PlayTest : public QObject {
    Q_OBJECT

private slots:
    void aPlayerWhoIsAlwaysRightReachesTheVictoryByMouse()
    {
        Game g(1, 2024);
        Player player(g.w, Player::Input::Mouse);
        QVERIFY(fixture::runUntil([&] { return !g.w.HymneP->isHidden(); }));
        QVERIFY2(player.failures.isEmpty(), qPrintable(player.failures.join('\n')));
        QVERIFY(g.w.stand.Punkte >= 1000);
        QCOMPARE(int(g.w.stand.Niveau), 7);
        QCOMPARE(g.w.MeldungL->text(), QStringLiteral("Niveau: für wen bloß?"));
        QVERIFY(!g.w.Timer1->isActive());
        // Every level was played: the sum questions belong to level 6 only.
        QVERIFY(player.asked.filter(QStringLiteral("SUMME")).size() > 0);
        QVERIFY(player.boardsStarted > 20);
    }

    void aPlayerCanPlayByKeyboardAlone()
    {
        Game g(1, 77);
        Player player(g.w, Player::Input::Keyboard);
        QVERIFY(fixture::runUntil([&] { return g.w.stand.Niveau >= 3 && g.w.StartP->isEnabled(); }));
        QVERIFY2(player.failures.isEmpty(), qPrintable(player.failures.join('\n')));
        QVERIFY(player.continuesGiven > 0);
        // Level 2 boards ask for yellow second.
        QVERIFY(player.asked.filter(QStringLiteral("der GELBen")).size() > 0);
    }

    void aLevelOneBoardAsksOneQuestionWithoutSumRow()
    {
        Game g(1, 5);
        Player player(g.w, Player::Input::Mouse);
        player.starts = false;
        fixture::click(g.w, g.w.StartP);
        QCOMPARE(player.asked.size(), 1);
        QVERIFY(g.w.SummenP->isHidden());
        QVERIFY(g.w.StartP->isEnabled());
        QCOMPARE(int(g.w.stand.Zeilen), 6);
        QCOMPARE(int(g.w.stand.Ruhezeit), 0);
    }

    void aLevelTwoBoardWaitsForOneContinueBeforeYellow()
    {
        Game g(1, 9);
        g.w.stand.Niveau = 2;
        g.w.stand.Punkte = g.w.stand.AnzeigePunkte = 20;
        Player player(g.w, Player::Input::Mouse);
        player.starts = false;
        fixture::click(g.w, g.w.StartP);
        QCOMPARE(player.asked.size(), 2);
        QCOMPARE(player.continuesGiven, 1);
        QCOMPARE(fixture::askedColour(player.asked[1]), 0);
        QVERIFY(!g.w.SummenP->isHidden());
        QVERIFY(!g.w.gleich1L->isHidden());
        QVERIFY(!g.w.plus1L->isHidden());
    }

    void aLevelSixBoardWithoutDarkGreenAsksTheGreenSumAfterOneContinue()
    {
        Game g(1, 3);
        TMosaikaF &w = g.w;
        Player player(w, Player::Input::Mouse);
        // Light green, light red, dark red and yellow; no dark green.
        playLevelSixBoard(w, player, {1, 2, 4, 0, 0, 1});
        QList<int> colours;
        for (const QString &q : player.asked)
            colours << fixture::askedColour(q);
        QCOMPARE(colours, (QList<int>{1, 5, 2, 4, 6, 0}));
        QCOMPARE(player.continuesGiven, 5);
        QVERIFY(player.failures.isEmpty());
        QVERIFY(w.StartP->isEnabled());
    }

    // A single light green cell and no dark green: the green sum is still asked, and its
    // reference is one over the cell total.
    void aLevelSixBoardWithOneGreenCellAsksTheGreenSum()
    {
        Game g(1, 3);
        TMosaikaF &w = g.w;
        Player player(w, Player::Input::Mouse);
        player.starts = false;
        w.stand.Niveau = 6;
        w.stand.Punkte = w.stand.AnzeigePunkte = 500;
        fixture::paintBoard(w, 6, 6, [](int i, int j) { return i == 0 && j == 0 ? 1 : QList<int>{0, 2, 4, 0, 0, 0}[i]; });
        w.Modus('c');
        w.RundeSpielen();
        QList<int> colours;
        for (const QString &q : player.asked)
            colours << fixture::askedColour(q);
        QCOMPARE(colours, (QList<int>{1, 5, 2, 4, 6, 0}));
        QCOMPARE(w.stand.Brueche[game::Green], (game::TBruch{1, 36}));
        QVERIFY2(player.failures.isEmpty(), qPrintable(player.failures.join('\n')));
    }

    // Every question after the first finds the last answer in the entries and types over it.
    void aKeyboardPlayerTypesOverTheLastAnswerOnALevelSixBoard()
    {
        Game g(1, 4);
        TMosaikaF &w = g.w;
        Player player(w, Player::Input::Keyboard);
        // All five colours, in rows: 6 light green, 6 light red, 12 dark green, 6 dark red, 6 yellow.
        playLevelSixBoard(w, player, {1, 2, 3, 3, 4, 0});
        QCOMPARE(player.asked.size(), 7);
        QVERIFY2(player.failures.isEmpty(), qPrintable(player.failures.join('\n')));
        QVERIFY(w.StartP->isEnabled());
    }

    void endingInTheMiddleOfALevelSixBoardEndsTheProgram_data()
    {
        QTest::addColumn<bool>("byTitleBar");
        QTest::newRow("Programm-Ende") << false;
        QTest::newRow("closed by the title bar") << true;
    }
    void endingInTheMiddleOfALevelSixBoardEndsTheProgram()
    {
        QFETCH(bool, byTitleBar);
        Game g(1, 21);
        TMosaikaF &w = g.w;
        w.stand.Niveau = 6;
        w.stand.Punkte = w.stand.AnzeigePunkte = 500;
        Player player(w, Player::Input::Mouse);
        player.starts = false;
        QObject context;
        fixture::onTick(w, &context, [&] {
            if (player.asked.size() == 2 && !w.stand.Beenden) {
                player.answers = false; // the child walks away
                if (byTitleBar)
                    w.close();
                else
                    fixture::click(w, w.EndeP);
            }
        });
        int posed = 0;
        connect(w.AufgabeM, &QTextEdit::textChanged, &context, [&] {
            posed += fixture::askedColour(w.AufgabeM->toPlainText()) >= 0 ? 1 : 0;
        });
        // The board runs inside the application's own loop, which must end with the window.
        bool guardFired = false;
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, this, [&] {
            guardFired = true;
            QCoreApplication::exit(99);
        });
        guard.start(fixture::GuardMs);
        QTimer::singleShot(0, &w, [&] { fixture::click(w, w.StartP); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!guardFired);
        QVERIFY(w.stand.Beenden);
        QVERIFY(!w.isVisible());
        QCOMPARE(player.asked.size(), 2);
        QVERIFY(posed >= 3); // the remaining questions were posed without waiting
        QVERIFY(w.StartP->isEnabled());
    }
};

QTEST_MAIN(PlayTest)
#include "tst_play.moc"
