// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on-screen number pad as data: its keys, where each stands, what a key of the physical
// keyboard lights, and what a key does in each state of the game. No widgets and no Qt, so
// that the desktop and the browser page build the same pad.

#include "game/rect.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pad {

enum class Role { Digit, Delete, Switch, Enter };

struct Key {
    Role role;
    int digit;                  // 0 to 9 for a digit key, else -1
    const char *objectName;     // the component's name, as tests and tools find it
    const char *keyboard;       // the key of the keyboard it stands for, named as browsers name it
    std::string caption;        // what the key shows, in the language in use
    std::string accessibleName; // what a screen reader says
    int row;
    int column;
    int columnSpan = 1;
};

// The keys as on a keyboard's number block: 7 8 9 at the top, then 4 5 6 and 1 2 3; below
// them delete, 0 and the switch between numerator and denominator; Enter across the bottom.
// Made anew when the language changes.
std::span<const Key> keys();

// The pad key that a key of the physical keyboard stands for, the key named as a browser's
// KeyboardEvent.key names it: "0" to "9", "Backspace", "Tab", "Enter". None for any other.
std::optional<std::size_t> keyFor(std::string_view keyboard);

// What a pad key does. Digits, delete and the switch work on the answer entries and so
// only while a question is open; Enter presses what Enter presses on the keyboard.
enum class Action { Type, DeleteLast, SwitchEntry, PressEnter, Nothing };
Action actionFor(Role role, bool questionOpen);

// The pad's size in the window's units (the layout's pixels at 96 dpi). A key of 90 pixels
// is at least 15 mm wide on a 55-inch whiteboard and on a 10-inch tablet, zoomed to fill
// either screen or not.
inline constexpr int KeyWidth = 90;
inline constexpr int KeyHeight = 112;
inline constexpr int KeyGap = 8;
inline constexpr int Columns = 3;
inline constexpr int Rows = 5;

// How long a pad key stays lit after its key of the keyboard was pressed, in milliseconds.
inline constexpr int LightMs = 250;

// The pad as a screen reader names it.
std::string padName();

// The pad's column beside the layout: level with the board, as far from the work area as
// the board is from it.
game::Rect padRect();
// How much wider the window grows by it.
int padGrowth();
// A key's rectangle inside the pad.
game::Rect keyRect(const Key &key);

} // namespace pad
