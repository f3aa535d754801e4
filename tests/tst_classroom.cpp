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

ui::Classroom classroomFor(const QStringList &options)
{
    return app::classroomOf(app::readCommandLine(QStringList{QStringLiteral("mosaika")} + options).settings);
}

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
        Game g(1, 5, classroomFor({"--startniveau", QString::number(level)}));
        TMosaikaF &w = g.w;
        const int start = game::Startpunkte(std::uint8_t(level));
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

    // One wrong try at the level a game started at keeps that level: the start lies a
    // quarter above the level's lowest score.
    void oneWrongTryKeepsTheStartLevel_data()
    {
        QTest::addColumn<int>("level");
        for (int level = 2; level <= 6; ++level)
            QTest::addRow("level %d", level) << level;
    }
    void oneWrongTryKeepsTheStartLevel()
    {
        QFETCH(int, level);
        Game g(1, 5, classroomFor({"--startniveau", QString::number(level)}));
        TMosaikaF &w = g.w;
        const int start = w.stand.Punkte;
        fixture::questionAbout(w, game::LightRed, 9);
        fixture::answer(w, QStringLiteral("1"), QStringLiteral("2"));
        QVERIFY(fixture::runUntil([&] { return w.stand.AnzeigePunkte == w.stand.Punkte; }));
        QCOMPARE(int(w.stand.Punkte), start - start / 5);
        QCOMPARE(int(w.stand.Niveau), level);
        QCOMPARE(w.MeldungL->text(), QStringLiteral("Niveau: ") + QString::fromStdString(game::Niveauname(std::uint8_t(level))));
        w.EndePClick();
    }

    // A game that goes on from a record starts with the points it ended with, at their level,
    // whatever level the settings start at.
    void aResumedGameStartsWithItsScore()
    {
        const app::CommandLine line = app::readCommandLine({"mosaika", "--startniveau", "5"});
        Game g(1, 5, app::classroomOf(line.settings, std::uint16_t(67)));
        TMosaikaF &w = g.w;
        QCOMPARE(int(w.stand.Punkte), 67);
        QCOMPARE(int(w.stand.AnzeigePunkte), 67);
        QCOMPARE(int(w.stand.Niveau), 3);
        QCOMPARE(w.PunkteL->text(), QStringLiteral("67"));
        w.EndePClick();
    }

    // Settings that do not work as set are named in the title, for the teacher; what the
    // child sees in the window stays as it is.
    void settingsProblemsAreNamedInTheTitle()
    {
        Game g(1, 5);
        TMosaikaF &w = g.w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Mosaika II"));
        const QString hint = w.HintL->text();
        app::markSettingsProblems(w);
        QCOMPARE(w.windowTitle(), QStringLiteral("Mosaika II – Einstellungen prüfen: mosaika --einstellungen"));
        QCOMPARE(w.HintL->text(), hint);
        w.EndePClick();
    }

    void theSettingsReachTheWindow_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("startpunkte");
        QTest::addColumn<int>("idleTicks"); // -1: never
        QTest::addColumn<bool>("typingCounts");
        QTest::newRow("defaults") << QStringList{} << 0 << 1800 << false;
        QTest::newRow("all set") << QStringList{"--startniveau", "4", "--ruhezeit", "600", "--tippen-zaehlt"}
                                 << 150 << 6000 << true;
        QTest::newRow("idle off") << QStringList{"--ruhezeit=aus"} << 0 << -1 << false;
        QTest::newRow("the shortest") << QStringList{"--ruhezeit", "180"} << 0 << 1800 << false;
        QTest::newRow("an hour") << QStringList{"--ruhezeit", "3600"} << 0 << 36000 << false;
    }
    void theSettingsReachTheWindow()
    {
        QFETCH(QStringList, options);
        QFETCH(int, startpunkte);
        QFETCH(int, idleTicks);
        QFETCH(bool, typingCounts);
        const app::CommandLine line = app::readCommandLine(QStringList{"mosaika"} + options);
        QVERIFY(!line.exitCode);
        const ui::Classroom classroom = app::classroomOf(line.settings);
        QCOMPARE(int(classroom.startpunkte), startpunkte);
        // "aus" is no idle time at all: a time of 0 ticks would act at every tick.
        QCOMPARE(classroom.idleTicks ? int(*classroom.idleTicks) : -1, idleTicks);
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
