// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Judging an entered fraction against the share of the asked colour.

#include "random.h"

#include <cstdint>
#include <string>

namespace game {

// Greatest common divisor by Euclid's algorithm; b must be greater than 0.
std::uint16_t ggT(std::uint16_t a, std::uint16_t b);

// The reference fraction: the colour's count m over the cell total N, reduced by g.
struct Reference {
    std::uint16_t z = 0;
    std::uint16_t n = 0;
    std::uint16_t g = 1;
};

Reference Referenzbruch(std::uint8_t m, std::uint16_t N);

enum class Verdict {
    Wrong,      // a wrong try
    NotReduced, // right, but the level asks for the fully reduced form
    Accepted,
};

struct Judgement {
    Verdict verdict = Verdict::Wrong;
    std::string text;        // the praise or the request to reduce; empty for a wrong try
    std::uint32_t points = 0; // P of an accepted answer, before the bonus of 2
};

// Judges a over b (b > 0) at the given level. Draws from the generator only when a fully
// reduced answer needed a real reduction, to choose among three praises.
Judgement beurteilen(const Reference &ref, std::uint16_t a, std::uint16_t b, std::uint8_t niveau,
                     RandomSource &random);

// The new score after an accepted answer: shown score + P + 2, wrapping at 16 bits.
std::uint16_t neuePunkte(std::uint16_t anzeigePunkte, std::uint32_t points);

} // namespace game
