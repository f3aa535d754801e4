// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The typical mistakes of first fraction lessons, told apart from a wrong try, the right
// share and the board it was asked about.

#include "game/board.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace record {

enum class Mistake {
    AnteilAmRest,  // the squares of the other colours taken as the whole: 5/31 for 5/36
    Vertauscht,    // numerator and denominator swapped: 36/5 for 5/36
    AndereFarbe,   // the share of another colour on the board
    Verzaehlt,     // one or two squares off in the numerator or the denominator
    NichtGekuerzt, // the right value, not reduced where the level asks for it
};
inline constexpr std::size_t MistakeCount = 5;

// What the question was about: the asked colour's squares, all squares, the level, and the
// board's counts where the record has them.
struct Asked {
    int anzahl = 0;
    int alle = 0;
    int niveau = 0;
    const game::Counts *counts = nullptr;
    int index = -1; // the asked colour, to tell another colour from it
};

// The kind of a try typed as "Zähler/Nenner"; nothing for a right try, a try that is no
// fraction, and a wrong one of no known kind. Where a try fits several kinds, the first in
// the order of the enumeration is named.
std::optional<Mistake> classify(std::string_view versuch, const Asked &asked);

// The German name of the kind, as the report shows it ("Anteil am Rest"), in the language
// in use, and the one sentence that explains it and what helps.
std::string mistakeName(Mistake mistake);
std::string mistakeExplanation(Mistake mistake);

} // namespace record
