// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules' rectangles as Qt's.

#include "game/rect.h"

#include <QRect>

namespace ui {

inline QRect toQRect(const game::Rect &r)
{
    return {r.x, r.y, r.width, r.height};
}

} // namespace ui
