// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys that walk the board square by square while it is a table for a screen reader,
// named as browsers name them: the arrows move one square; Home and End go to the row's
// first and last square, with Ctrl to the board's first and last; Page Up and Page Down to
// the column's top and bottom. The cursor stops at the board's edges.

#include <array>
#include <optional>
#include <string_view>

namespace flow {

struct CellPlace {
    int row = 0;
    int column = 0;
    friend bool operator==(const CellPlace &, const CellPlace &) = default;
};

inline constexpr std::array<std::string_view, 8> BoardKeys{
    "ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "Home", "End", "PageUp", "PageDown"};

// Where the key moves the cursor from `at` on a board of the size given; none for a key
// that does not move it. A key that leads off the board keeps the cursor where it is.
std::optional<CellPlace> cursorMove(std::string_view key, bool control, CellPlace at, int rows, int columns);

} // namespace flow
