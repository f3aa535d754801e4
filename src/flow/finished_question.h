// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What became of one question when it ended: the window reports it, a record may keep it.

#include "game/tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace flow {

enum class Outcome {
    Accepted,          // right and, where the level asks for it, fully reduced
    AcceptedUnreduced, // right but not reduced, which levels 1 to 4 accept
    SolutionShown,     // the fourth wrong try revealed the solution
    NoAnswer,          // the idle clock answered for the player and revealed the solution
    ZeroDenominator,   // a denominator of 0 ended the question and the score
    EndedByTeacher,    // the teacher ended the locked game while the question was open
};

// One evaluated check as the player typed it, before an entry that is no number was replaced.
struct Try {
    std::string zaehler;
    std::string nenner;
    std::int64_t milliseconds = 0; // from the question posed to this check
};

struct FinishedQuestion {
    std::uint8_t niveau = 0;  // the level when the question was posed
    std::uint8_t zeilen = 0;
    std::uint8_t spalten = 0;
    std::uint8_t index = 0;   // the asked colour index, 5 and 6 for the sums
    game::TBruch richtig{};   // the reduced share of the colour
    std::vector<Try> versuche{};    // the player's own checks, in order
    Outcome outcome = Outcome::Accepted;
    std::uint16_t punkteVorher = 0;
    std::uint16_t punkteNachher = 0;
    std::int64_t milliseconds = 0; // from the question posed to its end
};

} // namespace flow
