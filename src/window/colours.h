// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's palette words ($00BBGGRR) as the window's colours (0xRRGGBB), and back.

#include "game/tables.h"
#include "layout.h"

#include <cstdint>
#include <optional>

namespace window::colours {

constexpr Colour fromBgr(std::uint32_t word)
{
    return ((word & 0xFF) << 16) | (word & 0xFF00) | ((word >> 16) & 0xFF);
}

constexpr std::uint32_t toBgr(Colour colour)
{
    return fromBgr(colour);
}

// The cell colour (0 to 4) that the colour is, if it is one.
constexpr std::optional<std::uint8_t> paletteIndex(Colour colour)
{
    for (std::uint8_t k = 0; k < game::CellColourCount; ++k) {
        if (game::Farben[k] == toBgr(colour))
            return k;
    }
    return std::nullopt;
}

} // namespace window::colours
