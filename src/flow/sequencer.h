// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The questions of one board, in the order its level asks them.

#include "game/random.h"
#include "game/state.h"

#include <cstdint>
#include <optional>

namespace flow {

// What the sequence needs from the window: modes, questions, waits, the sum row and
// the score display. The window implements it; tests stand in for it.
class Stage {
public:
    virtual ~Stage() = default;
    virtual void Modus(char mode) = 0;
    virtual void AufgabeStellen(std::uint8_t index) = 0;
    virtual void WarteAufAntwort() = 0;
    virtual void WarteAufWeiter() = 0;
    virtual void SummandZeigen(std::uint8_t index, bool shown) = 0;
    virtual void SummenLoeschen() = 0;
    virtual void PunkteZaehlen() = 0;
    virtual void FarbenZaehlen() = 0;
    // The "+" between light green and light red, which the sum questions take away.
    virtual void Plus2Zeigen(bool shown) = 0;
};

// Runs the whole question sequence of the current board. The level is read once, so a
// level change during the board does not change its sequence.
void RundeSpielen(game::GameState &s, Stage &stage);

struct BoardChoice {
    std::uint8_t Zeilen = 6;
    std::uint8_t Spalten = 6;
    std::optional<std::uint8_t> Farbe; // the second colour, chosen at levels 1 and 2 only
};

// Board size (rows drawn before columns) and, at the lowest levels, the second colour.
BoardChoice Spielfeldwahl(std::uint8_t niveau, game::RandomSource &random);

} // namespace flow
