// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading what the player typed into an answer entry.

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The integer grammar of the entries: leading blanks, an optional sign, then decimal
// digits, or hexadecimal digits after "$", "x" or "0x" (x in either case). The whole
// text must form the number; anything else, trailing blanks included, is no number.
// Decimal values must fit 32 signed bits, hexadecimal ones 32 unsigned bits (which
// read as their signed 32-bit pattern).
std::optional<std::int32_t> StrToInt(std::string_view text);

// The entry as the game counts it: the low 16 bits of the integer, so "-5" is 65531.
std::optional<std::uint16_t> EintragLesen(std::string_view text);

} // namespace game
