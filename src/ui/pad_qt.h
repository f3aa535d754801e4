// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number pad's rules in Qt's terms, for the desktop: its rectangles as Qt's, and Qt's key
// codes named as the rules name the keys.

#include "geometry.h"
#include "pad/pad_keys.h"

#include <Qt>

#include <string>

namespace pad {

inline QRect padBounds()
{
    return ui::toQRect(padRect());
}

inline QRect keyBounds(const Key &key)
{
    return ui::toQRect(keyRect(key));
}

// The pad key that a key code of Qt stands for. The number block sends the same codes as
// the row of digits, with a modifier; Shift+Tab switches as Tab does.
inline std::optional<std::size_t> keyFor(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keyFor(std::string(1, char('0' + (qtKey - Qt::Key_0))));
    switch (qtKey) {
    case Qt::Key_Backspace:
        return keyFor(std::string_view("Backspace"));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return keyFor(std::string_view("Tab"));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return keyFor(std::string_view("Enter"));
    default:
        return std::nullopt;
    }
}

} // namespace pad
