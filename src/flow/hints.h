// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hint line's texts, two lines each.

#include <QString>

#include <cstdint>
#include <optional>

namespace flow {

// Hint types: 0 the standard hint, 2 and 3 a missing numerator or denominator, 4 the
// forbidden zero denominator. Other types have no text.
std::optional<QString> Hinweistext(std::uint8_t type);

// Types above 1 report an input error.
inline bool istFehlerhinweis(std::uint8_t type)
{
    return type > 1;
}

} // namespace flow
