// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that walk the board for a screen reader, on a board of 6 rows and 12 columns:
// where each leads, the edges where the cursor stays, and the keys that are not its.

#include "check.h"
#include "flow/board_keys.h"

namespace {

void eachKeyMovesTheCursorAndStopsAtTheEdges()
{
    using flow::CellPlace;
    const struct {
        const char *key;
        bool control;
        CellPlace from;
        CellPlace to;
    } cases[] = {
        {"ArrowRight", false, {2, 3}, {2, 4}},
        {"ArrowLeft", false, {2, 3}, {2, 2}},
        {"ArrowDown", false, {2, 3}, {3, 3}},
        {"ArrowUp", false, {2, 3}, {1, 3}},
        {"ArrowLeft", false, {0, 0}, {0, 0}},   // the left edge
        {"ArrowUp", false, {0, 5}, {0, 5}},     // the top edge
        {"ArrowRight", false, {5, 11}, {5, 11}}, // the right edge
        {"ArrowDown", false, {5, 11}, {5, 11}},  // the bottom edge
        {"Home", false, {3, 7}, {3, 0}},
        {"End", false, {3, 7}, {3, 11}},
        {"Home", true, {3, 7}, {0, 0}},
        {"End", true, {3, 7}, {5, 11}},
        {"PageUp", false, {3, 7}, {0, 7}},
        {"PageDown", false, {3, 7}, {5, 7}},
    };
    for (const auto &c : cases) {
        const auto to = flow::cursorMove(c.key, c.control, c.from, 6, 12);
        EXPECT(to && *to == c.to);
    }
    for (const char *other : {"Enter", "Tab", "a", "", "arrowleft"})
        EXPECT(!flow::cursorMove(other, false, {1, 1}, 6, 12));
}

} // namespace

int main()
{
    eachKeyMovesTheCursorAndStopsAtTheEdges();
    return check::result();
}
