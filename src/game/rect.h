// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rectangle in the window's pixels, as the layout and the board place their parts.

namespace game {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect &, const Rect &) = default;
};

} // namespace game
