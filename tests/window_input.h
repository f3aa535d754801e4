// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input as the window system delivers it: clicks and keys go to the window, clicks at
// positions that Qt maps from the window's device pixels to its components, as it does
// for a real mouse on a zoomed window.

#include "game_fixture.h"

#include <numeric>

namespace fixture {

inline void clickThroughWindow(TMosaikaF &w, QWidget *component)
{
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {},
                      component->mapTo(&w, component->rect().center()));
}

inline void typeThroughWindow(TMosaikaF &w, const QString &digits)
{
    for (const QChar digit : digits)
        QTest::keyClick(w.windowHandle(), Qt::Key(Qt::Key_0 + digit.digitValue()));
}

// Plays a level-1 board through the window: a click starts it, keys answer the question
// right, a click on the check field judges it. True when the board ended as it should.
inline bool playOneBoardThroughTheWindow(TMosaikaF &w)
{
    QObject context;
    bool answered = false;
    onTick(w, &context, [&] {
        if (answered || w.HintP->isHidden() || w.CheckP->isHidden() || !w.CheckP->isEnabled())
            return;
        answered = true;
        const int m = countOnBoard(w, askedColour(w.AufgabeM->toPlainText()));
        const int n = visibleCells(w);
        const int g = std::gcd(m, n);
        typeThroughWindow(w, QString::number(m / g));
        QTest::keyClick(w.windowHandle(), Qt::Key_Tab);
        typeThroughWindow(w, QString::number(n / g));
        clickThroughWindow(w, w.CheckP);
    });
    clickThroughWindow(w, w.StartP); // returns once the board is over
    return answered && w.stand.Punkte == 3 && w.PunkteL->text() == QStringLiteral("3")
        && w.StartP->isEnabled() && w.CheckP->isHidden();
}

} // namespace fixture
