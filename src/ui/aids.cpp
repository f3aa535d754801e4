// SPDX-License-Identifier: GPL-3.0-or-later
#include "aids.h"

#include "accessible_label.h"
#include "announcer.h"
#include "board_reader.h"
#include "mosaikaf.h"
#include "patterns_view.h"

#include <QEvent>

namespace ui {

Aids::Aids(TMosaikaF &window)
    : QObject(&window)
    , patterns_(new PatternView(&window, window))
    , announcer_(new Announcer(window))
    , reader_(new BoardReader(window))
{
    nameComponents(&window);
}

void Aids::activated(std::span<Label *const> cells)
{
    for (Label *cell : cells) {
        patterns_->decorateCell(cell);
        // A cell is named by its colour: a new colour is a new name.
        cell->installEventFilter(this);
    }
    announcer_->start();
}

bool Aids::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        notifyNameChanged(watched);
    return false;
}

} // namespace ui
