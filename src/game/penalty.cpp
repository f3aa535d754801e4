// SPDX-License-Identifier: GPL-3.0-or-later
#include "penalty.h"

#include "tables.h"

namespace game {

std::uint16_t Strafpunkte(std::uint16_t anzeigePunkte)
{
    return static_cast<std::uint16_t>((std::uint32_t{anzeigePunkte} * 4) / 5);
}

WrongAnswer Fehlerfolge(std::uint8_t code, std::uint8_t fehlversuche, std::uint8_t k)
{
    const QString colourShare =
        FarbnameGross(k) + QStringLiteral("en an allen farbigen Quadraten!");
    const QString wrongAgain = QStringLiteral("Das ist leider zum ") + QString::number(fehlversuche)
        + QStringLiteral(". Mal falsch! ");
    const QString showResult = QStringLiteral("Ich zeige dir jetzt das richtige Ergebnis ");

    WrongAnswer w;
    switch (code) {
    case 1:
        w.Meldung = QStringLiteral("Das ist leider falsch!  Bitte korrigiere deine Eingabe!  "
                                   "Gesucht ist der Anteil der ")
            + colourShare;
        break;
    case 2:
    case 3:
        w.Meldung = wrongAgain + QStringLiteral("Bitte korrigiere deine Eingabe!  ")
            + QStringLiteral("Gesucht ist der Anteil der ") + colourShare;
        break;
    case CodeLastTry:
        w.Meldung = wrongAgain + showResult + QStringLiteral("für den Anteil der ") + colourShare;
        w.finishes = true;
        break;
    case CodeZeroDenominator:
        w.Meldung = QStringLiteral("Du hast den schlimmsten aller Fehler begangen: Die Eingabe von 0 "
                                   "als Nenner setzt deine Punkte auf 0 zurück! ");
        w.finishes = true;
        w.scoreToZero = true;
        break;
    default:
        w.Meldung = QStringLiteral("Fällt dir GAR NICHTS ein? -      ") + showResult
            + QStringLiteral("für den Anteil der ") + colourShare;
        w.finishes = true;
        w.scoreToZero = true;
        w.hidesHint = true;
        break;
    }
    return w;
}

} // namespace game
