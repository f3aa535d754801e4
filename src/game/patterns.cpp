// SPDX-License-Identifier: GPL-3.0-or-later
#include "patterns.h"

#include <array>

namespace game {

namespace {

constexpr std::uint32_t Black = 0x00000000;
constexpr std::uint32_t White = 0x00FFFFFF;

} // namespace

Pattern Muster(std::uint8_t index)
{
    // Black ink on the light shades, white on the dark ones: either way at least 3:1.
    static constexpr std::array<Pattern, CellColourCount> patterns{{
        {Motif::Plain, Slant::Rising, Black},    // yellow
        {Motif::Dots, Slant::Rising, Black},     // light green
        {Motif::Dots, Slant::Falling, Black},    // light red
        {Motif::Stripes, Slant::Rising, White},  // dark green
        {Motif::Stripes, Slant::Falling, White}, // dark red
    }};
    return patterns.at(index);
}

} // namespace game
