// SPDX-License-Identifier: GPL-3.0-or-later
// The reference the game is measured against: a bare window of the game's size with the
// same precise 100 ms timer and one entry, focused, whose caret blinks. To measure the start
// of a board ("board") it also holds 144 hidden cells, the game's labels on a black panel
// where the game's lies; the click places, colours and shows a 12 × 12 board of them, and
// nothing else.

#include "colours.h"
#include "game/board.h"
#include "game/tables.h"
#include "geometry.h"
#include "label.h"
#include "probe.h"

#include <QApplication>
#include <QLineEdit>

#include <array>

namespace {

constexpr int Side = 12;
const QRect BoardFrame(16, 80, 521, 521); // the game's board frame, in the window

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Reference"));
    window.resize(922, 719);
    QLineEdit entry(&window);
    entry.setGeometry(632, 288, 73, 45); // where the game's numerator entry lies
    QTimer tick;
    int ticks = 0;
    QObject::connect(&tick, &QTimer::timeout, &window, [&ticks] { ++ticks; });
    tick.setTimerType(Qt::PreciseTimer);
    tick.start(100);

    bench::Subject subject;
    subject.window = &window;
    subject.tick = &tick;
    subject.beginWaiting = [&entry] { entry.setFocus(); };
    subject.endWaiting = [&window] { window.close(); };
    if (QCoreApplication::arguments().value(1) != QLatin1String("board"))
        return bench::runProbe(subject); // the bare window

    auto *board = new ui::Label(&window);
    board->setGeometry(BoardFrame.translated(4, 4)); // where the game's board panel lies
    ui::setColour(board, ui::Black);
    std::array<ui::Label *, Side * Side> cells{};
    for (ui::Label *&cell : cells) {
        cell = new ui::Label(board);
        cell->hide();
    }
    bool boardShown = false;
    subject.startBoard = [&] {
        const game::Geometry geo = game::FeldGeometrie(Side, Side);
        board->setGeometry(ui::toQRect(geo.spielP).translated(BoardFrame.topLeft()));
        for (int i = 0; i < Side; ++i) {
            for (int j = 0; j < Side; ++j) {
                ui::Label *cell = cells[i * Side + j];
                cell->setGeometry(ui::toQRect(game::Zellrechteck(geo, i, j)));
                ui::setColour(cell, ui::fromBgr(game::Farben[(i + j) % game::CellColourCount]));
                cell->show();
            }
        }
        boardShown = true;
    };
    subject.boardStands = [&boardShown] { return boardShown; };
    return bench::runProbe(subject);
}
