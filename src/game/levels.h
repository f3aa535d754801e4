// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level rule: the level is the index of the first threshold above the score, else 7.

#include <cstdint>

namespace game {

std::uint8_t NiveauFuer(std::uint16_t punkte);

// The lowest score of a level from 1 to 7: where a game started at that level begins.
std::uint16_t Niveaubeginn(std::uint8_t niveau);

// The points a game started at a level from 1 to 6 begins with: a quarter above the level's
// lowest score, so that one wrong try, which costs a fifth, keeps the level.
std::uint16_t Startpunkte(std::uint8_t niveau);

// True when the value is one of the six level thresholds.
bool istSchwelle(std::uint16_t wert);

} // namespace game
