// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The named colours the window's behaviour sets, as 0xRRGGBB.

#include "view.h"

namespace window::colours {

inline constexpr Rgb Black = 0x000000;
inline constexpr Rgb White = 0xFFFFFF;
inline constexpr Rgb Blue = 0x0000FF;
inline constexpr Rgb Purple = 0x800080;
inline constexpr Rgb Red = 0xFF0000;
inline constexpr Rgb Gray = 0x808080;

// A palette word of the form $00BBGGRR as 0xRRGGBB, and back.
constexpr Rgb fromBgr(std::uint32_t word)
{
    return ((word & 0xFF) << 16) | (word & 0xFF00) | ((word >> 16) & 0xFF);
}

constexpr std::uint32_t toBgr(Rgb colour)
{
    return fromBgr(colour);
}

} // namespace window::colours
