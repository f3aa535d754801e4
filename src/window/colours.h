// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's palette words ($00BBGGRR) as the window's colours (0xRRGGBB), and back.

#include "layout.h"

#include <cstdint>

namespace window::colours {

constexpr Colour fromBgr(std::uint32_t word)
{
    return ((word & 0xFF) << 16) | (word & 0xFF00) | ((word >> 16) & 0xFF);
}

constexpr std::uint32_t toBgr(Colour colour)
{
    return fromBgr(colour);
}

} // namespace window::colours
