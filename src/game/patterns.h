// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Patterns for children who cannot tell the colours apart. Each cell colour has its own
// pattern, drawn over the colour in an ink that stands out from it: green leans one way,
// red the other; the light shades are dotted, the dark ones striped; yellow stays plain.

#include "tables.h"

#include <cstdint>

namespace game {

enum class Motif : std::uint8_t {
    Plain,   // no pattern
    Dots,    // rows of dots
    Stripes, // solid stripes
};

// The direction of the rows or stripes on the screen.
enum class Slant : std::uint8_t {
    Rising,  // "/": from bottom left to top right
    Falling, // "\": from top left to bottom right
};

struct Pattern {
    Motif motif = Motif::Plain;
    Slant slant = Slant::Rising;
    std::uint32_t ink = 0; // colour word $00BBGGRR
};

// The pattern of cell colour 0 to 4.
Pattern Muster(std::uint8_t index);

// The geometry of every pattern, in pixels of the cell. Rows and stripes run at 45 degrees;
// one starts wherever x + y (rising) or x - y (falling) is a multiple of the spacing.
inline constexpr double RowSpacing = 16.0;  // along a horizontal line
inline constexpr double StripeWidth = 4.0;  // across the stripe
inline constexpr double DotStep = 6.0;      // between dot centres along a row
inline constexpr double DotRadius = 2.0;

} // namespace game
