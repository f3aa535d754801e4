// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level rule: the level is the index of the first threshold above the score, else 7.

#include <cstdint>

namespace game {

std::uint8_t NiveauFuer(std::uint16_t punkte);

// True when the value is one of the six level thresholds.
bool istSchwelle(std::uint16_t wert);

} // namespace game
