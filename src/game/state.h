// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole state of one game. Widths are exact: arithmetic on these fields wraps as the
// game expects (8-bit counts and indices, 16-bit scores and idle counter).

#include "tables.h"

#include <array>
#include <cstdint>

namespace game {

struct GameState {
    std::uint8_t Niveau = 0;
    std::uint8_t Zeilen = 0;
    std::uint8_t Spalten = 0;
    std::uint8_t Farbe = 0;
    std::uint8_t Fehlversuche = 0;
    std::uint16_t Punkte = 0;
    std::uint16_t AnzeigePunkte = 0;
    std::uint16_t Ruhezeit = 0;
    std::array<TBruch, ColourCount> Brueche{};
    std::array<std::uint8_t, ColourCount> Anzahl{};
    bool Beantwortet = false;
    bool Beenden = false;
    bool Weiterklick = false;
    bool Takt = false;
    bool HinweisFehler = false;
    bool Summenfrage = false;

    // The colour the open question asks about: a sum colour during a sum question.
    std::uint8_t gefragterIndex() const
    {
        return static_cast<std::uint8_t>(Summenfrage ? Farbe + 2 : Farbe);
    }
};

} // namespace game
