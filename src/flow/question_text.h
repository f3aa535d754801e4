// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wording of a question and the colours of the equals sign that go with it.

#include <cstdint>
#include <string>

namespace flow {

// The question about colour index 0 to 4, or about the sum colour 5 or 6.
std::string AufgabeText(std::uint8_t index, std::uint8_t niveau);

// Palette indices for the equals sign (GleichL) and the panel around it (GleichP):
// a sum shows the light shade framed by the dark one.
struct EqualsColours {
    std::uint8_t gleichL = 0;
    std::uint8_t gleichP = 0;
};

EqualsColours Gleichfarben(std::uint8_t index);

} // namespace flow
