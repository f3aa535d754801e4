// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_text.h"

#include "game/tables.h"

namespace flow {

namespace {

// From this level on a single-colour question asks for the reduced form.
constexpr std::uint8_t SimplifyLevel = 4;

} // namespace

QString AufgabeText(std::uint8_t index, std::uint8_t niveau)
{
    const bool sum = index >= game::Green;
    const QString opening = sum ? QStringLiteral("Wie groß ist die SUMME der Anteile aller ")
                                : QStringLiteral("Wie groß ist der Anteil der ");
    const QString ending = (sum || niveau >= SimplifyLevel)
        ? QStringLiteral(" und vereinfache, wenn möglich!")
        : QStringLiteral("!");
    return opening + game::FarbnameGross(index)
        + QStringLiteral("en an allen farbigen Quadraten?     ")
        + QStringLiteral("Bitte gib die Anzahl der ") + game::Farbname(index)
        + QStringLiteral("en Quadrate als Zähler ")
        + QStringLiteral("und die Anzahl aller Quadrate als Nenner ein") + ending;
}

EqualsColours Gleichfarben(std::uint8_t index)
{
    switch (index) {
    case game::Green:
        return {game::LightGreen, game::DarkGreen};
    case game::Red:
        return {game::LightRed, game::DarkRed};
    default:
        return {index, index};
    }
}

} // namespace flow
