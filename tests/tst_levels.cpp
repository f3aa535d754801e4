// SPDX-License-Identifier: GPL-3.0-or-later
// The level rule, the level names and the colour names.

#include "game/levels.h"
#include "game/penalty.h"
#include "game/tables.h"

#include <QtTest>

// Feeds scores, level numbers and colour indexes to plain game functions and compares what comes
// back, with no window involved. A slot ending in _data fills a table, and Qt Test runs the slot
// of the same name once per row; the other slots sweep a range in a loop. The rules lean on one
// another: a level's first score and its starting score are both checked by sending them back
// through NiveauFuer.
class LevelsTest : public QObject {
    Q_OBJECT

private slots:
    void aScoreBelongsToTheLevelOfTheFirstThresholdAboveIt_data()
    {
        QTest::addColumn<int>("punkte");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("name");
        // Rows sit in pairs around a threshold, where the rule could slip by one: 19 is level 1
        // and 20 level 2, 199 is level 4 and 200 level 5. The last row is the largest value a
        // 16-bit score can hold.
        QTest::newRow("0") << 0 << 1 << "Anfänger(innen)";
        QTest::newRow("19") << 19 << 1 << "Anfänger(innen)";
        QTest::newRow("20 is already level 2") << 20 << 2 << "Fortgeschrittene";
        QTest::newRow("59") << 59 << 2 << "Fortgeschrittene";
        QTest::newRow("60") << 60 << 3 << "Durchblicker(innen)";
        QTest::newRow("120") << 120 << 4 << "Fachleute";
        QTest::newRow("199") << 199 << 4 << "Fachleute";
        QTest::newRow("200") << 200 << 5 << "Spitzenkräfte";
        QTest::newRow("400") << 400 << 6 << "absolute Gurus";
        QTest::newRow("999") << 999 << 6 << "absolute Gurus";
        QTest::newRow("1000") << 1000 << 7 << "für wen bloß?";
        QTest::newRow("65535") << 65535 << 7 << "für wen bloß?";
    }
    void aScoreBelongsToTheLevelOfTheFirstThresholdAboveIt()
    {
        QFETCH(int, punkte);
        QFETCH(int, niveau);
        QFETCH(QString, name);
        QCOMPARE(int(game::NiveauFuer(static_cast<std::uint16_t>(punkte))), niveau);
        QCOMPARE(QString::fromStdString(game::Niveauname(static_cast<std::uint8_t>(niveau))), name);
    }

    void eachLevelBeginsAtTheLowestScoreThatBelongsToIt()
    {
        QCOMPARE(int(game::Niveaubeginn(1)), 0);
        // Starts at 2 because level 1 begins at 0: start - 1 would be -1 there, which becomes
        // 65535 as a 16-bit score and lands in level 7.
        for (std::uint8_t niveau = 2; niveau <= game::HighestLevel; ++niveau) {
            const std::uint16_t start = game::Niveaubeginn(niveau);
            QCOMPARE(int(game::NiveauFuer(start)), int(niveau));
            QCOMPARE(int(game::NiveauFuer(start - 1)), niveau - 1);
        }
    }

    // A game started at a level survives one wrong try there, and no more points than that
    // are given away: two wrong tries may cost the level.
    void aStartedLevelSurvivesOneWrongTry_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<int>("punkte");
        // Level 2 starts at 25, not at its threshold 20, so that one penalty still leaves the
        // score at 20 or more.
        const int expected[] = {0, 25, 75, 150, 250, 500};
        for (int niveau = 1; niveau <= 6; ++niveau)
            QTest::addRow("level %d", niveau) << niveau << expected[niveau - 1];
    }
    void aStartedLevelSurvivesOneWrongTry()
    {
        QFETCH(int, niveau);
        QFETCH(int, punkte);
        const std::uint16_t start = game::Startpunkte(std::uint8_t(niveau));
        QCOMPARE(int(start), punkte);
        QCOMPARE(int(game::NiveauFuer(start)), niveau);
        const std::uint16_t afterOne = game::Strafpunkte(start);
        QCOMPARE(int(game::NiveauFuer(afterOne)), niveau);
        // Level 1 has none below it; elsewhere the second penalty costs exactly one level.
        if (niveau > 1)
            QCOMPARE(int(game::NiveauFuer(game::Strafpunkte(afterOne))), niveau - 1);
    }

    void onlyTheSixThresholdsAreThresholds()
    {
        int found = 0;
        // The counter is an int: a 16-bit one would wrap from 65535 to 0 and the loop would not
        // end.
        for (int v = 0; v <= 65535; ++v)
            found += game::istSchwelle(static_cast<std::uint16_t>(v)) ? 1 : 0;
        // Six hits in the whole range plus six named values that hit leave no room for a seventh.
        QCOMPARE(found, 6);
        for (std::uint16_t v : {20, 60, 120, 200, 400, 1000})
            QVERIFY(game::istSchwelle(v));
    }

    void colourNamesAreUpperCasedWithTheirUmlauts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::newRow("yellow") << 0 << "gelb" << "GELB";
        QTest::newRow("light green") << 1 << "hellgrün" << "HELLGRÜN";
        QTest::newRow("light red") << 2 << "hellrot" << "HELLROT";
        QTest::newRow("dark green") << 3 << "dunkelgrün" << "DUNKELGRÜN";
        QTest::newRow("dark red") << 4 << "dunkelrot" << "DUNKELROT";
        QTest::newRow("green sum") << 5 << "grün" << "GRÜN";
        QTest::newRow("red sum") << 6 << "rot" << "ROT";
    }
    void colourNamesAreUpperCasedWithTheirUmlauts()
    {
        QFETCH(int, index);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QCOMPARE(QString::fromStdString(game::Farbname(static_cast<std::uint8_t>(index))), lower);
        // The ü is two bytes in UTF-8, so upper-casing byte by byte as ASCII would leave it small
        // and fail the hellgrün row.
        QCOMPARE(QString::fromStdString(game::FarbnameGross(static_cast<std::uint8_t>(index))), upper);
    }
};

QTEST_APPLESS_MAIN(LevelsTest)
#include "tst_levels.moc"
