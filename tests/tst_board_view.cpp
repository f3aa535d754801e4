// SPDX-License-Identifier: GPL-3.0-or-later
// Building a board in the window: placing, colouring and counting the cells.

#include "flow/sequencer.h"
#include "game_fixture.h"

using fixture::Game;

// Builds boards in a real window and checks what the player would see against the game state. Most
// tests set level, rows and columns in w.stand, call FeldAufbauen(), then read the panel SpielP,
// the cells in Chips and the counts in Anzahl; two others go further and compare pixels of the
// grabbed window. The state has to be set before the build, since the build takes its size and
// colours from it. Cells are stored row by row without gaps, so a board uses the first rows *
// columns entries of Chips.
class BoardViewTest : public QObject {
    Q_OBJECT

private slots:
    void theBoardIsLaidOutAndCentredInItsFrame_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QRect>("spielP");
        QTest::addColumn<QRect>("lastCell");
        // The last cell starts at 1 + (side - 1) * pitch: for 6 x 6 the pitch is 85, which gives 1
        // + 5 * 85 = 426.
        QTest::newRow("6 x 6") << 6 << 6 << QRect(5, 5, 511, 511) << QRect(426, 426, 84, 84);
        QTest::newRow("7 x 7") << 7 << 7 << QRect(4, 4, 512, 512) << QRect(439, 439, 72, 72);
        QTest::newRow("8 x 8") << 8 << 8 << QRect(4, 4, 513, 513) << QRect(449, 449, 63, 63);
        QTest::newRow("9 x 9") << 9 << 9 << QRect(8, 8, 505, 505) << QRect(449, 449, 55, 55);
        QTest::newRow("10 x 10") << 10 << 10 << QRect(5, 5, 511, 511) << QRect(460, 460, 50, 50);
        QTest::newRow("11 x 11") << 11 << 11 << QRect(7, 7, 507, 507) << QRect(461, 461, 45, 45);
        QTest::newRow("12 x 12") << 12 << 12 << QRect(8, 8, 505, 505) << QRect(463, 463, 41, 41);
        QTest::newRow("6 x 12") << 6 << 12 << QRect(8, 134, 505, 253) << QRect(463, 211, 41, 41);
    }
    void theBoardIsLaidOutAndCentredInItsFrame()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QRect, spielP);
        QFETCH(QRect, lastCell);
        Game g;
        TMosaikaF &w = g.w;
        w.stand.Niveau = 4;
        w.stand.Zeilen = std::uint8_t(rows);
        w.stand.Spalten = std::uint8_t(columns);
        w.FeldAufbauen();
        QCOMPARE(w.SpielP->geometry(), spielP);
        QCOMPARE(w.Chips[0]->geometry(), QRect(1, 1, lastCell.width(), lastCell.height()));
        QCOMPARE(w.Chips[rows * columns - 1]->geometry(), lastCell);
        QCOMPARE(fixture::visibleCells(w), rows * columns);
        // The window has the same CellCount cells for every board size, so those past the end of a
        // smaller board have to be hidden.
        for (int k = rows * columns; k < TMosaikaF::CellCount; ++k)
            QVERIFY(w.Chips[k]->isHidden());
        // Only the five palette slots are added; slots 5 and 6 are sums of these and would count
        // cells twice.
        int total = 0;
        for (int k = 0; k < 5; ++k)
            total += w.stand.Anzahl[k];
        QCOMPARE(total, rows * columns);
    }

    // A level-6 start whose draw is 12 rows and 12 columns shows all 144 cells, 41 pixels
    // on a pitch of 42, each in its colour between black lines, in a 505-pixel panel.
    void theLargestBoardIsDrawnWhole()
    {
        // Looks for a seed whose board choice at level 6 is 12 x 12. The window gets the same seed
        // below and must make the same choice when it starts, which the checks of Zeilen and
        // Spalten confirm. A failed QVERIFY2 leaves the test, so the search ends at seed 2000 at
        // the latest.
        std::uint32_t seed = 1;
        for (;; ++seed) {
            game::RandomSource random;
            random.seed(seed);
            const flow::BoardChoice c = flow::Spielfeldwahl(6, random);
            if (c.Zeilen == 12 && c.Spalten == 12)
                break;
            QVERIFY2(seed < 2000, "no draw of the generator gives a 12 x 12 board");
        }
        Game g(1, seed);
        TMosaikaF &w = g.w;
        w.stand.Niveau = 6;
        w.stand.Beenden = true; // the board's questions go by without waiting
        w.StartBClick();
        // The instructions would otherwise cover the board in the grabbed image.
        w.DokuM->hide();
        QCOMPARE(int(w.stand.Zeilen), 12);
        QCOMPARE(int(w.stand.Spalten), 12);
        QCOMPARE(w.SpielP->geometry(), QRect(8, 8, 505, 505));
        QCOMPARE(fixture::visibleCells(w), 144);

        const QImage image = w.grab().toImage();
        // The image has window coordinates, so each board position is offset by the panel's place
        // in the window.
        const QPoint origin = w.SpielP->mapTo(&w, QPoint(0, 0));
        int counted = 0;
        for (int i = 0; i < 12; ++i) {
            for (int j = 0; j < 12; ++j) {
                const ui::Label *cell = w.Chips[i * 12 + j];
                QVERIFY(fixture::colourIndex(cell) >= 0);
                const QColor colour = ui::colour(cell);
                // Column 11 starts at 1 + 11 * 42 = 463. Offset 40 is the last pixel of a 41-pixel
                // cell and offset 41 the line after it; for the last column that is 504, the
                // panel's right border.
                const QPoint corner = origin + QPoint(1 + j * 42, 1 + i * 42);
                QCOMPARE(image.pixelColor(corner), colour);
                QCOMPARE(image.pixelColor(corner + QPoint(40, 40)), colour);
                QCOMPARE(image.pixelColor(corner + QPoint(41, 20)), QColor(0, 0, 0));
                QCOMPARE(image.pixelColor(corner + QPoint(20, 41)), QColor(0, 0, 0));
                ++counted;
            }
        }
        QCOMPARE(counted, 144);
        QCOMPARE(image.pixelColor(origin), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(origin + QPoint(504, 504)), QColor(0, 0, 0));
    }

    void levelsOneAndTwoNeverShowAThirdColour()
    {
        Game g;
        TMosaikaF &w = g.w;
        for (std::uint8_t niveau : {1, 2}) {
            for (std::uint8_t second : {1, 2}) {
                // The colours are drawn at random, so one board proves little; 20 rounds for each
                // level and second colour give 80 boards.
                for (int round = 0; round < 20; ++round) {
                    w.stand.Niveau = niveau;
                    w.stand.Farbe = second;
                    w.stand.Zeilen = w.stand.Spalten = 6;
                    w.stand.Anzahl.fill(0);
                    w.FeldAufbauen();
                    for (int k = 0; k < 36; ++k) {
                        const int colour = fixture::colourIndex(w.Chips[k]);
                        QVERIFY(colour == 0 || colour == second);
                    }
                    // No cell may have been counted under another colour, so these two slots must
                    // account for the whole 6 x 6 board.
                    QCOMPARE(int(w.stand.Anzahl[0] + w.stand.Anzahl[second]), 36);
                }
            }
        }
    }

    void fromLevelThreeEveryPaletteColourAppears()
    {
        Game g;
        g.w.stand.Niveau = 3;
        // The largest board makes 144 draws, so a palette colour missing by chance is extremely
        // unlikely.
        g.w.stand.Zeilen = g.w.stand.Spalten = 12;
        g.w.FeldAufbauen();
        for (int k = 0; k < 5; ++k)
            QVERIFY(g.w.stand.Anzahl[k] > 0);
    }

    void theRecountMatchesTheGenerationAndIgnoresHiddenCells()
    {
        Game g;
        TMosaikaF &w = g.w;
        w.stand.Niveau = 5;
        w.stand.Zeilen = w.stand.Spalten = 12;
        // This first board gives all 144 cells a colour, so the smaller one has old colours to
        // clear away; any left behind could enter the recount.
        w.FeldAufbauen();
        w.stand.Zeilen = 7;
        w.stand.Spalten = 9;
        w.stand.Anzahl.fill(0);
        w.FeldAufbauen();
        // A copy, so clearing the counts before the recount leaves it as it was.
        const auto generated = w.stand.Anzahl;
        w.stand.Anzahl.fill(0);
        w.FarbenZaehlen();
        QCOMPARE(w.stand.Anzahl, generated);
        QCOMPARE(int(generated[5]), generated[1] + generated[3]);
        QCOMPARE(int(generated[6]), generated[2] + generated[4]);
        // 7 x 9 uses cells 0 to 62; from 63 on they must be hidden and also hold no palette
        // colour.
        for (int k = 63; k < TMosaikaF::CellCount; ++k) {
            QVERIFY(w.Chips[k]->isHidden());
            QCOMPARE(fixture::colourIndex(w.Chips[k]), -1);
        }
    }

    void theBoardShowsSquaresBetweenBlackLines()
    {
        Game g;
        TMosaikaF &w = g.w;
        w.DokuM->hide();
        // A chequered pattern makes neighbours differ: cell (0, 0) has an even sum and gets index
        // 2, red; cell (0, 1) gets index 1, green.
        fixture::paintBoard(w, 6, 6, [](int i, int j) { return (i + j) % 2 ? 1 : 2; });
        const QImage image = w.grab().toImage();
        const QPoint origin = w.SpielP->mapTo(&w, QPoint(0, 0));
        QCOMPARE(image.pixelColor(origin + QPoint(0, 40)), QColor(0, 0, 0));   // border
        QCOMPARE(image.pixelColor(origin + QPoint(40, 40)), QColor(255, 0, 0)); // cell (0, 0)
        // With 84-pixel cells the first covers x = 1 to 84, the line is at 85 and the second cell
        // starts at 86.
        QCOMPARE(image.pixelColor(origin + QPoint(85, 40)), QColor(0, 0, 0));  // line
        QCOMPARE(image.pixelColor(origin + QPoint(126, 40)), QColor(0, 255, 0)); // cell (0, 1)
    }
};

// QTEST_MAIN creates the QApplication that widgets need before a window can exist.
QTEST_MAIN(BoardViewTest)
#include "tst_board_view.moc"
