// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a wrong try, a zero denominator or an unanswered question costs and says.

#include <cstdint>
#include <string>

namespace game {

// Wrong-answer codes: 1 to 4 are the wrong tries on one question, 10 the zero denominator;
// every other code is the clock's idle answer (which arrives as 6).
inline constexpr std::uint8_t CodeZeroDenominator = 10;
inline constexpr std::uint8_t CodeLastTry = 4;

// The score after losing a fifth of the shown score, rounded down.
std::uint16_t Strafpunkte(std::uint16_t anzeigePunkte);

struct WrongAnswer {
    std::string Meldung;       // replaces the task memo
    bool finishes = false;    // the question ends and its solution is revealed
    bool scoreToZero = false; // the score is set to 0 after the penalty
    bool hidesHint = false;   // the hint panel goes too
};

// fehlversuche is the try counter as it stands; k the asked colour index.
WrongAnswer Fehlerfolge(std::uint8_t code, std::uint8_t fehlversuche, std::uint8_t k);

} // namespace game
