// SPDX-License-Identifier: GPL-3.0-or-later
// What a teacher sets up for the class, in the window: the level a game starts at, and an
// idle clock that fits the lesson.

#include "command_line.h"
#include "game/levels.h"
#include "player.h"
#include "window_setup.h"

using fixture::Game;
using fixture::Player;

namespace {

ui::Classroom idleAfter(std::optional<std::uint16_t> ticks, bool typingCounts = false)
{
    return {.idleTicks = ticks, .tippenZaehlt = typingCounts};
}

} // namespace

class ClassroomTest : public QObject {
    Q_OBJECT

private slots:
    void aGameStartsWhereTheLevelBegins_data()
    {
        QTest::addColumn<int>("level");
        for (int level = 1; level <= 6; ++level)
            QTest::addRow("level %d", level) << level;
    }
    void aGameStartsWhereTheLevelBegins()
    {
        QFETCH(int, level);
        Game g(1, 5, {.startniveau = std::uint8_t(level)});
        TMosaikaF &w = g.w;
        const int start = game::Niveaubeginn(std::uint8_t(level));
        QCOMPARE(int(w.stand.Niveau), level);
        QCOMPARE(int(w.stand.Punkte), start);
        QCOMPARE(int(w.stand.AnzeigePunkte), start);
        QCOMPARE(w.PunkteL->text(), QString::number(start));
        // Level 1 looks exactly as it always did.
        QCOMPARE(w.MeldungL->text(), level == 1 ? QStringLiteral("Level:")
                                                : QStringLiteral("Niveau: ") + QString::fromStdString(game::Niveauname(std::uint8_t(level))));

        // The first board is the level's, and the first right answer earns the level's points.
        // The board runs nested inside its start: what happens inside is seen from the ticks.
        Player player(w, Player::Input::Keyboard);
        int cells = 0;
        int afterFirst = -1;
        QObject context;
        fixture::onTick(w, &context, [&] {
            player.starts = player.boardsStarted == 0;
            if (player.asked.isEmpty())
                cells = fixture::visibleCells(w);
            else if (afterFirst < 0)
                afterFirst = w.stand.Punkte;
        });
        QVERIFY(fixture::runUntil([&] { return player.boardsStarted == 1 && w.StartP->isEnabled(); }));
        QVERIFY2(player.failures.isEmpty(), qPrintable(player.failures.join('\n')));
        QCOMPARE(afterFirst, start + level * cells / 36 + 2);
        if (level <= 3) {
            QCOMPARE(cells, 36);
        } else {
            QVERIFY(w.stand.Zeilen >= 6 && w.stand.Zeilen <= 12);
            QVERIFY(w.stand.Spalten >= 6 && w.stand.Spalten <= 12);
        }
        QCOMPARE(int(w.stand.Niveau), level);
        w.EndePClick();
    }

    void theSettingsReachTheWindow_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("startniveau");
        QTest::addColumn<int>("idleTicks"); // 0: never
        QTest::addColumn<bool>("typingCounts");
        QTest::newRow("defaults") << QStringList{} << 1 << 1800 << false;
        QTest::newRow("all set") << QStringList{"--startniveau", "4", "--ruhezeit", "600", "--tippen-zaehlt"}
                                 << 4 << 6000 << true;
        QTest::newRow("idle off") << QStringList{"--ruhezeit=aus"} << 1 << 0 << false;
        QTest::newRow("an hour") << QStringList{"--ruhezeit", "3600"} << 1 << 36000 << false;
    }
    void theSettingsReachTheWindow()
    {
        QFETCH(QStringList, options);
        QFETCH(int, startniveau);
        QFETCH(int, idleTicks);
        QFETCH(bool, typingCounts);
        const app::CommandLine line = app::readCommandLine(QStringList{"mosaika"} + options);
        QVERIFY(!line.exitCode);
        const ui::Classroom classroom = app::classroomOf(line.settings);
        QCOMPARE(int(classroom.startniveau), startniveau);
        QCOMPARE(int(classroom.idleTicks.value_or(0)), idleTicks);
        QCOMPARE(classroom.tippenZaehlt, typingCounts);
        QVERIFY(!classroom.kiosk);
    }

    // The clock answers for the child on the tick after the idle time, not before.
    void theIdleAnswerComesAfterTheTimeSet_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::newRow("three minutes, as always") << 1800;
        QTest::newRow("ten minutes") << 6000;
        QTest::newRow("an hour") << 36000;
    }
    void theIdleAnswerComesAfterTheTimeSet()
    {
        QFETCH(int, ticks);
        Game g(1, 1, idleAfter(std::uint16_t(ticks)));
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightRed, 9);
        w.stand.Punkte = w.stand.AnzeigePunkte = 40;
        int highest = 0;
        QObject context;
        fixture::onTick(w, &context, [&] {
            if (!w.stand.Beantwortet)
                highest = std::max<int>(highest, w.stand.Ruhezeit);
        });
        if (ticks > 1800) {
            w.stand.Ruhezeit = 1795;
            QVERIFY(fixture::runUntilIdleCounter(w, 1810));
            QVERIFY(!w.stand.Beantwortet);
        }
        w.stand.Ruhezeit = std::uint16_t(ticks - 5);
        QVERIFY(fixture::runUntil([&] { return w.stand.Beantwortet && w.stand.AnzeigePunkte == 0; }));
        QCOMPARE(highest, ticks);
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("0"));
    }

    void withTheIdleClockOffNothingIsDoneForTheChild_data()
    {
        QTest::addColumn<char>("mode");
        QTest::newRow("a question open") << 'c';
        QTest::newRow("waiting for a start") << 's';
        QTest::newRow("waiting for continue") << 'w';
    }
    void withTheIdleClockOffNothingIsDoneForTheChild()
    {
        QFETCH(char, mode);
        Game g(1, 1, idleAfter(std::nullopt));
        TMosaikaF &w = g.w;
        if (mode == 'c')
            fixture::questionAbout(w, game::LightRed, 9);
        else
            w.Modus(mode);
        w.stand.Punkte = w.stand.AnzeigePunkte = 40;
        // Past the counter's turn at 3000 and round again to beyond three minutes.
        w.stand.Ruhezeit = 2990;
        QVERIFY(fixture::runUntilIdleCounter(w, 1900));
        QVERIFY(!w.stand.Beantwortet);
        QVERIFY(!w.stand.Weiterklick);
        QCOMPARE(int(w.stand.Zeilen), mode == 'c' ? 6 : 0); // no board started
        QCOMPARE(int(w.stand.Punkte), 40);
    }

    void typingCountsAsActivityOnlyWhenSet_data()
    {
        QTest::addColumn<bool>("typingCounts");
        QTest::newRow("as always: it does not") << false;
        QTest::newRow("set: it does") << true;
    }
    void typingCountsAsActivityOnlyWhenSet()
    {
        QFETCH(bool, typingCounts);
        Game g(1, 1, idleAfter(1800, typingCounts));
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightRed, 9);
        w.stand.Punkte = w.stand.AnzeigePunkte = 40;
        w.stand.Ruhezeit = 1000;
        w.focusEntry(w.ZaehlerE);
        QTest::keyClicks(w.ZaehlerE, QStringLiteral("1"));
        QVERIFY(typingCounts ? w.stand.Ruhezeit < 1000 : w.stand.Ruhezeit >= 1000);
        QTest::keyClick(w.ZaehlerE, Qt::Key_Backspace);
        QVERIFY(typingCounts ? w.stand.Ruhezeit < 1000 : w.stand.Ruhezeit >= 1000);

        // The clock's own answer is no typing: it still comes.
        w.stand.Ruhezeit = 1795;
        QVERIFY(fixture::runUntil([&] { return w.stand.Beantwortet && w.stand.AnzeigePunkte == 0; }));
    }
};

QTEST_MAIN(ClassroomTest)
#include "tst_classroom.moc"
