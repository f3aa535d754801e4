// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hint line's texts, two lines each.

#include <cstdint>
#include <optional>
#include <string>

namespace flow {

// Hint types: 0 the standard hint, 2 and 3 a missing numerator or denominator, 4 the
// forbidden zero denominator. Other types have no text.
std::optional<std::string> Hinweistext(std::uint8_t type);

// Read out when Enter would check a wrong answer that has not been changed since: the check
// waits for a change, and a child who cannot see the red field hears why nothing happens.
std::string AntwortUnveraendert();

// Types above 1 report an input error.
inline bool istFehlerhinweis(std::uint8_t type)
{
    return type > 1;
}

} // namespace flow
