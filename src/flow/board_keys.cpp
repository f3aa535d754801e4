// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_keys.h"

#include <algorithm>

namespace flow {

// Turns a key into the cursor's next place: its index in BoardKeys picks the case, the move
// ignores the edges, and the final clamp restores them. The case numbers follow the order of
// BoardKeys, so both must change together.
std::optional<CellPlace> cursorMove(std::string_view key, bool control, CellPlace at, int rows, int columns)
{
    // An empty board would give -1, an upper bound below the 0 that std::clamp starts from.
    const int last = std::max(0, rows - 1);
    const int right = std::max(0, columns - 1);
    const auto found = std::find(BoardKeys.begin(), BoardKeys.end(), key);
    if (found == BoardKeys.end())
        return std::nullopt;
    CellPlace to = at;
    switch (found - BoardKeys.begin()) {
    case 0:
        --to.column;
        break;
    case 1:
        ++to.column;
        break;
    case 2:
        --to.row;
        break;
    case 3:
        ++to.row;
        break;
    case 4: // Home
        to = {control ? 0 : at.row, 0};
        break;
    case 5: // End
        to = {control ? last : at.row, right};
        break;
    case 6: // Page Up
        to.row = 0;
        break;
    default: // Page Down
        to.row = last;
        break;
    }
    return CellPlace{std::clamp(to.row, 0, last), std::clamp(to.column, 0, right)};
}

} // namespace flow
