// SPDX-License-Identifier: GPL-3.0-or-later
#include "hints.h"

#include "text/text.h"

namespace flow {

std::optional<std::string> Hinweistext(std::uint8_t type)
{
    switch (type) {
    case 0:
        //: Every hint is two lines that must fit the hint box: keep each line short.
        return text::translate("Hints", "Klicke nach der Eingabe\nauf das blaue Fragezeichen!");
    case 2:
        return text::translate("Hints", "Du hast (noch) keinen\nZähler eingegeben!");
    case 3:
        return text::translate("Hints", "Du hast (noch) keinen\nNenner eingegeben!");
    case 4:
        return text::translate("Hints", "Du hast den VERBOTENEN\nNenner 0 eingegeben!!!");
    default:
        return std::nullopt;
    }
}

std::string AntwortUnveraendert()
{
    return text::translate("AccessibleTexts",
                           "Ändere zuerst deine Antwort, dann prüfe ich sie wieder.");
}

} // namespace flow
