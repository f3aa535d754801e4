// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's geometry, the colour rule for one cell, and the colour counts.

#include "rect.h"
#include "tables.h"

#include <array>
#include <cstdint>
#include <vector>

namespace game {

// The frame the board is centred in is this many pixels square.
inline constexpr int FrameSide = 521;

struct Geometry {
    int d = 0;      // cell side
    int p = 0;      // pitch: cell side and one pixel of black line
    Rect spielP;    // the board panel inside its frame
};

Geometry FeldGeometrie(std::uint8_t zeilen, std::uint8_t spalten);

// The cell in row i, column j, relative to the board panel.
Rect Zellrechteck(const Geometry &geo, int i, int j);

// How many values the draw for one cell takes at this level.
std::uint32_t Ziehbereich(std::uint8_t niveau);

// The colour index a cell gets for its draw; farbe is the board's second colour at levels 1 and 2.
std::uint8_t Zellfarbe(std::uint8_t niveau, std::uint8_t farbe, std::uint32_t draw);

using Counts = std::array<std::uint8_t, ColourCount>;

// Fills the two sum entries from the four shades.
void Summen(Counts &anzahl);

// Counts cells by comparing each colour word with all five palette entries.
Counts FarbenZaehlen(const std::vector<std::uint32_t> &zellfarben);

} // namespace game
