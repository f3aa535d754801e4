// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A finger on the window, as a touch screen delivers it: taps go to the window through Qt's
// touch path, each touch with a number of its own; and a window with the number pad.

#include "game_fixture.h"
#include "number_pad.h"
#include "pad_qt.h"

#include <QPointingDevice>

namespace fixture {

// A window with the number pad, as a touch screen starts it; otherwise as Game.
struct PadGame {
    std::unique_ptr<TMosaikaF> owner = std::make_unique<TMosaikaF>();
    TMosaikaF &w = *owner;

    explicit PadGame(std::uint32_t seed = 1)
    {
        w.showNumberPad();
        w.numberPad->setLightDuration(1);
        w.Timer1->setInterval(1);
        w.show();
        QCoreApplication::processEvents();
        if (!w.aktiviert())
            qFatal("the window was not activated after its first show");
        w.zufall.seed(seed);
    }
};

inline QPointingDevice *touchScreen()
{
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

inline int nextTouchId()
{
    static int id = 0;
    return ++id;
}

// A point of the window where a component shows its middle.
inline QPoint middleOf(TMosaikaF &w, QWidget *component)
{
    return component->mapTo(&w, component->rect().center());
}

// Each touch is delivered at once and handled before the call returns; no other pending
// event runs in between, as with a click.
inline void touchDown(TMosaikaF &w, int id, QPoint windowPos)
{
    QTest::touchEvent(&w, touchScreen(), false).press(id, windowPos, &w).commit(false);
}

inline void touchMove(TMosaikaF &w, int id, QPoint windowPos)
{
    QTest::touchEvent(&w, touchScreen(), false).move(id, windowPos, &w).commit(false);
}

inline void touchUp(TMosaikaF &w, int id, QPoint windowPos)
{
    QTest::touchEvent(&w, touchScreen(), false).release(id, windowPos, &w).commit(false);
}

inline void tapAt(TMosaikaF &w, QPoint windowPos)
{
    const int id = nextTouchId();
    touchDown(w, id, windowPos);
    touchUp(w, id, windowPos);
}

inline void tap(TMosaikaF &w, QWidget *component)
{
    tapAt(w, middleOf(w, component));
}

// The pad key that types the digit, or has the role.
inline ui::PadKey *padKey(TMosaikaF &w, pad::Role role, int digit = -1)
{
    const auto keys = pad::keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].role == role && keys[i].digit == digit)
            return w.numberPad->key(i);
    }
    return nullptr;
}

inline void tapDigits(TMosaikaF &w, const QString &digits)
{
    for (const QChar digit : digits)
        tap(w, padKey(w, pad::Role::Digit, digit.digitValue()));
}

} // namespace fixture
