// SPDX-License-Identifier: GPL-3.0-or-later
// The board's geometry, the colour rule and the counts.

#include "game/board.h"
#include "geometry.h"
#include "game/random.h"

#include <QtTest>

// Checks the board rules that need no window: the size and place of cells for given rows and
// columns, the colour a draw stands for at each level, the counting of cell colours, and the
// random source. Qt Test runs each slot by itself; the first geometry test runs once per row of
// its _data slot, while the others make their own input.
class BoardTest : public QObject {
    Q_OBJECT

private slots:
    // In these rows d is 512 divided by the larger side, rounded down, less 1 for the line: 512 /
    // 12 gives 42, so d is 41. A side of 12 cells then spans 12 * 42 + 1 = 505 pixels, and its
    // offset is (521 - 505) / 2 = 8; odd remainders round down.
    void theBoardIsSizedByItsLargerSideAndCentred_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("d");
        QTest::addColumn<QRect>("spielP");
        QTest::newRow("6") << 6 << 6 << 84 << QRect(5, 5, 511, 511);
        QTest::newRow("7") << 7 << 7 << 72 << QRect(4, 4, 512, 512);
        QTest::newRow("8, the largest extent") << 8 << 8 << 63 << QRect(4, 4, 513, 513);
        QTest::newRow("9") << 9 << 9 << 55 << QRect(8, 8, 505, 505);
        QTest::newRow("10") << 10 << 10 << 50 << QRect(5, 5, 511, 511);
        QTest::newRow("11") << 11 << 11 << 45 << QRect(7, 7, 507, 507);
        QTest::newRow("12") << 12 << 12 << 41 << QRect(8, 8, 505, 505);
        QTest::newRow("6 rows x 12 columns") << 6 << 12 << 41 << QRect(8, 134, 505, 253);
        QTest::newRow("12 rows x 6 columns") << 12 << 6 << 41 << QRect(134, 8, 253, 505);
    }
    void theBoardIsSizedByItsLargerSideAndCentred()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, d);
        QFETCH(QRect, spielP);
        const game::Geometry geo = game::FeldGeometrie(std::uint8_t(rows), std::uint8_t(columns));
        QCOMPARE(geo.d, d);
        QCOMPARE(geo.p, d + 1);
        QCOMPARE(ui::toQRect(geo.spielP), spielP);
        // The last cell leaves exactly one pixel of black border.
        const QRect last = ui::toQRect(game::Zellrechteck(geo, rows - 1, columns - 1));
        // QRect::right() is the last pixel inside the cell, so 2 more reaches the width: 503 + 2 =
        // 505 for 12 columns.
        QCOMPARE(last.right() + 2, spielP.width());
        QCOMPARE(last.bottom() + 2, spielP.height());
    }

    void cellsLieOnThePitchRowByRow()
    {
        const game::Geometry geo = game::FeldGeometrie(6, 12);
        QCOMPARE(ui::toQRect(game::Zellrechteck(geo, 0, 0)), QRect(1, 1, 41, 41));
        QCOMPARE(ui::toQRect(game::Zellrechteck(geo, 5, 11)), QRect(463, 211, 41, 41));
    }

    void levelsOneAndTwoUseYellowAndTheSecondColourOnly()
    {
        for (std::uint8_t niveau : {1, 2}) {
            QCOMPARE(game::Ziehbereich(niveau), 3u);
            for (std::uint8_t second : {1, 2}) {
                // Draw 0 gives the second colour, draws 1 and 2 both give yellow, so yellow takes
                // two of the three draws.
                QCOMPARE(int(game::Zellfarbe(niveau, second, 0)), int(second));
                QCOMPARE(int(game::Zellfarbe(niveau, second, 1)), 0);
                QCOMPARE(int(game::Zellfarbe(niveau, second, 2)), 0);
            }
        }
    }

    void fromLevelThreeTheDrawIsTheColour()
    {
        for (std::uint8_t niveau = 3; niveau <= 7; ++niveau) {
            QCOMPARE(game::Ziehbereich(niveau), 5u);
            for (std::uint32_t draw = 0; draw < 5; ++draw)
                QCOMPARE(int(game::Zellfarbe(niveau, 1, draw)), int(draw));
        }
    }

    void countsCompareEveryCellWithThePaletteAndAddTheSums()
    {
        std::vector<std::uint32_t> cells;
        // Colour k goes in k + 1 times, so that two swapped slots would show as wrong counts.
        for (int k = 0; k < 5; ++k)
            cells.insert(cells.end(), std::size_t(k + 1), game::Farben[k]);
        cells.push_back(0); // black: no palette colour
        const game::Counts anzahl = game::FarbenZaehlen(cells);
        QCOMPARE(anzahl, (game::Counts{1, 2, 3, 4, 5, 2 + 4, 3 + 5}));
    }

    void aBoardOfOneColourCountsTo144WithoutOverflow()
    {
        // 144 is the full 12 x 12 board and more than a signed 8-bit count could hold; the green
        // sum must reach it too.
        const std::vector<std::uint32_t> cells(144, game::Farben[game::DarkGreen]);
        const game::Counts anzahl = game::FarbenZaehlen(cells);
        QCOMPARE(int(anzahl[game::DarkGreen]), 144);
        QCOMPARE(int(anzahl[game::Green]), 144);
        QCOMPARE(int(anzahl[game::Red]), 0);
    }

    void theGeneratorRepeatsWithItsSeedAndStaysInRange()
    {
        game::RandomSource a, b;
        a.seed(42);
        b.seed(42);
        // Drawing from both in turn also shows that neither source disturbs the other's sequence.
        for (int i = 0; i < 100; ++i) {
            const std::uint32_t x = a.Random(7);
            QCOMPARE(x, b.Random(7));
            QVERIFY(x < 7);
        }
    }
};

QTEST_APPLESS_MAIN(BoardTest)
#include "tst_board.moc"
