// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels.h"

#include "tables.h"

#include <algorithm>

namespace game {

std::uint8_t NiveauFuer(std::uint16_t punkte)
{
    for (std::size_t i = 0; i < Schwellen.size(); ++i) {
        // Strictly above: a score equal to a threshold already belongs to the next level.
        if (Schwellen[i] > punkte)
            return static_cast<std::uint8_t>(i + 1);
    }
    return HighestLevel;
}

std::uint16_t Niveaubeginn(std::uint8_t niveau)
{
    // Level 2 starts at entry 0 and level 7 at entry 5, the last; a higher level would index past
    // the table.
    return niveau <= 1 ? 0 : Schwellen[niveau - 2];
}

std::uint16_t Startpunkte(std::uint8_t niveau)
{
    return static_cast<std::uint16_t>(Niveaubeginn(niveau) * 5 / 4);
}

bool istSchwelle(std::uint16_t wert)
{
    return std::find(Schwellen.begin(), Schwellen.end(), wert) != Schwellen.end();
}

} // namespace game
