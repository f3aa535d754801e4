// SPDX-License-Identifier: GPL-3.0-or-later
#include "penalty.h"

#include "tables.h"

#include "text/text.h"

namespace game {

std::uint16_t Strafpunkte(std::uint16_t anzeigePunkte)
{
    return static_cast<std::uint16_t>((std::uint32_t{anzeigePunkte} * 4) / 5);
}

WrongAnswer Fehlerfolge(std::uint8_t code, std::uint8_t fehlversuche, std::uint8_t k)
{
    const std::string NAME = FarbnameGross(k);
    const std::string tries = text::number(fehlversuche);

    WrongAnswer w;
    switch (code) {
    case 1:
        //: The first wrong try. %1: the asked colour in capitals, as in the questions.
        w.Meldung = text::format(text::translate(
                        "Penalty", "Das ist leider falsch!  Bitte korrigiere deine Eingabe!  "
                                   "Gesucht ist der Anteil der %1en an allen farbigen Quadraten!"),
                                 {NAME});
        break;
    case 2:
    case 3:
        //: The second or third wrong try. %1: the number of the try (2 or 3), %2: the asked
        //: colour in capitals, as in the questions.
        w.Meldung = text::format(text::translate(
                        "Penalty", "Das ist leider zum %1. Mal falsch! Bitte korrigiere deine "
                                   "Eingabe!  Gesucht ist der Anteil der %2en an allen farbigen "
                                   "Quadraten!"),
                                 {tries, NAME});
        break;
    case CodeLastTry:
        //: The fourth wrong try: the solution is shown. %1: the number of the try (4),
        //: %2: the asked colour in capitals, as in the questions.
        w.Meldung = text::format(text::translate(
                        "Penalty", "Das ist leider zum %1. Mal falsch! Ich zeige dir jetzt das "
                                   "richtige Ergebnis für den Anteil der %2en an allen farbigen "
                                   "Quadraten!"),
                                 {tries, NAME});
        w.finishes = true;
        break;
    case CodeZeroDenominator:
        w.Meldung = text::translate(
            "Penalty", "Du hast den schlimmsten aller Fehler begangen: Die Eingabe von 0 "
                       "als Nenner setzt deine Punkte auf 0 zurück! ");
        w.finishes = true;
        w.scoreToZero = true;
        break;
    default:
        //: No answer for three minutes: the solution is shown. %1: the asked colour in
        //: capitals, as in the questions.
        w.Meldung = text::format(text::translate(
                        "Penalty", "Fällt dir GAR NICHTS ein? -      Ich zeige dir jetzt das "
                                   "richtige Ergebnis für den Anteil der %1en an allen farbigen "
                                   "Quadraten!"),
                                 {NAME});
        w.finishes = true;
        w.scoreToZero = true;
        w.hidesHint = true;
        break;
    }
    return w;
}

} // namespace game
