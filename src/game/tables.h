// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's constant tables: level names, palette, colour names, level thresholds.

#include <array>
#include <cstdint>
#include <string>

namespace game {

// Colour indices 0 to 4 are the cell colours, 5 and 6 the sums of light and dark shade.
enum Colour : std::uint8_t {
    Yellow = 0,
    LightGreen = 1,
    LightRed = 2,
    DarkGreen = 3,
    DarkRed = 4,
    Green = 5, // light and dark green together
    Red = 6,   // light and dark red together
};

inline constexpr int CellColourCount = 5;
inline constexpr int ColourCount = 7;

// A reduced fraction, both parts 8 bits wide.
struct TBruch {
    std::uint8_t Zaehler = 0;
    std::uint8_t Nenner = 0;
    friend bool operator==(const TBruch &, const TBruch &) = default;
};

// Colour words in the form $00BBGGRR.
inline constexpr std::array<std::uint32_t, CellColourCount> Farben{
    0x0000FFFF, // yellow
    0x0000FF00, // light green
    0x000000FF, // light red
    0x00006600, // dark green
    0x00000066, // dark red
};

// Lowest score of levels 2 to 7: Schwellen[i - 1] starts level i + 1.
inline constexpr std::array<std::uint16_t, 6> Schwellen{20, 60, 120, 200, 400, 1000};

inline constexpr std::uint8_t HighestLevel = 7;

// Name of level 1 to 7.
std::string Niveauname(std::uint8_t niveau);

// Lower-case name of colour index 0 to 6, standing on its own.
std::string Farbname(std::uint8_t index);

// The same name in German, whatever the language in use: for files that every language reads.
std::string FarbnameDeutsch(std::uint8_t index);

// The name as the sentences of questions and corrections put it in: in German the stem
// that takes the ending "en", in other languages the form their sentences need.
std::string FarbnameImSatz(std::uint8_t index);

// That name in capitals, as the language writes them: umlauts are upper-cased too.
std::string FarbnameGross(std::uint8_t index);

} // namespace game
