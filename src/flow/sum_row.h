// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which labels of the sum row belong to which colour.

#include <cstdint>

namespace flow {

// The labels of one colour's summand. The "+" (and for yellow "= 1 (Ganzes)") shows with
// the summand only when the level is above plusAbove.
struct SummandLabels {
    const char *zaehler;
    const char *nenner;
    const char *strich;
    const char *plus;   // nullptr: light green has no "+" of its own
    const char *gleich; // only yellow closes the row
    std::uint8_t plusAbove;
};

// The summand of plain colour 0 to 4; nullptr for the sum colours, which have none.
const SummandLabels *Summand(std::uint8_t index);

} // namespace flow
