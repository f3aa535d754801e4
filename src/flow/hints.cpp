// SPDX-License-Identifier: GPL-3.0-or-later
#include "hints.h"

#include <QCoreApplication>

namespace flow {

std::optional<QString> Hinweistext(std::uint8_t type)
{
    switch (type) {
    case 0:
        //: Every hint is two lines that must fit the hint box: keep each line short.
        return QCoreApplication::translate("Hints", "Klicke nach der Eingabe\nauf das blaue Fragezeichen!");
    case 2:
        return QCoreApplication::translate("Hints", "Du hast (noch) keinen\nZähler eingegeben!");
    case 3:
        return QCoreApplication::translate("Hints", "Du hast (noch) keinen\nNenner eingegeben!");
    case 4:
        return QCoreApplication::translate("Hints", "Du hast den VERBOTENEN\nNenner 0 eingegeben!!!");
    default:
        return std::nullopt;
    }
}

} // namespace flow
