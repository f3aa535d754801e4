// SPDX-License-Identifier: GPL-3.0-or-later
#include "board.h"

#include <algorithm>

namespace game {

Geometry FeldGeometrie(std::uint8_t zeilen, std::uint8_t spalten)
{
    Geometry geo;
    // The longer side sets the pitch and must be above 0. For 6 rows and 12 columns: 512 / 12 =
    // 42, so d = 41 and p = 42, and the panel is 505 by 253, placed at 8, 134.
    geo.d = 512 / std::max(zeilen, spalten) - 1;
    geo.p = geo.d + 1;
    const int width = spalten * geo.p + 1;
    const int height = zeilen * geo.p + 1;
    geo.spielP = Rect{(FrameSide - width) / 2, (FrameSide - height) / 2, width, height};
    return geo;
}

Rect Zellrechteck(const Geometry &geo, int i, int j)
{
    return {j * geo.p + 1, i * geo.p + 1, geo.d, geo.d};
}

std::uint32_t Ziehbereich(std::uint8_t niveau)
{
    return niveau >= 3 ? CellColourCount : 3;
}

std::uint8_t Zellfarbe(std::uint8_t niveau, std::uint8_t farbe, std::uint32_t draw)
{
    if (niveau >= 3)
        return static_cast<std::uint8_t>(draw);
    // Only 0 of the three possible draws gives the second colour; the other two give yellow.
    return draw == 0 ? farbe : static_cast<std::uint8_t>(Yellow);
}

void Summen(Counts &anzahl)
{
    anzahl[Green] = static_cast<std::uint8_t>(anzahl[LightGreen] + anzahl[DarkGreen]);
    anzahl[Red] = static_cast<std::uint8_t>(anzahl[LightRed] + anzahl[DarkRed]);
}

Counts FarbenZaehlen(const std::vector<std::uint32_t> &zellfarben)
{
    Counts anzahl{};
    for (const std::uint32_t colour : zellfarben) {
        // A colour word outside the palette is counted nowhere. The 8-bit counters suffice for 12
        // by 12, which is 144 cells.
        for (int k = 0; k < CellColourCount; ++k) {
            if (colour == Farben[k])
                ++anzahl[k];
        }
    }
    Summen(anzahl);
    return anzahl;
}

} // namespace game
