// SPDX-License-Identifier: GPL-3.0-or-later
#include "hints.h"

namespace flow {

std::optional<QString> Hinweistext(std::uint8_t type)
{
    switch (type) {
    case 0:
        return QStringLiteral("Klicke nach der Eingabe\nauf das blaue Fragezeichen!");
    case 2:
        return QStringLiteral("Du hast (noch) keinen\nZähler eingegeben!");
    case 3:
        return QStringLiteral("Du hast (noch) keinen\nNenner eingegeben!");
    case 4:
        return QStringLiteral("Du hast den VERBOTENEN\nNenner 0 eingegeben!!!");
    default:
        return std::nullopt;
    }
}

} // namespace flow
