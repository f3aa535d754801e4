// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_text.h"

#include "game/tables.h"

#include "text/text.h"

namespace flow {

namespace {

// From this level on a single-colour question asks for the reduced form.
constexpr std::uint8_t SimplifyLevel = 4;

} // namespace

std::string AufgabeText(std::uint8_t index, std::uint8_t niveau)
{
    const std::string NAME = game::FarbnameGross(index);
    const std::string name = game::FarbnameImSatz(index);
    if (index >= game::Green)
        //: A sum question. %1: the colour in capitals ("GRÜN"), %2: the same colour in
        //: small letters ("grün"), both as the sentence needs them (see the context
        //: ColoursInSentences). The five blanks after the question mark are part of it.
        return text::format(text::translate(
                   "Question",
                   "Wie groß ist die SUMME der Anteile aller %1en an allen farbigen Quadraten?     "
                   "Bitte gib die Anzahl der %2en Quadrate als Zähler und die Anzahl aller "
                   "Quadrate als Nenner ein und vereinfache, wenn möglich!"),
                            {NAME, name});
    if (niveau >= SimplifyLevel)
        //: The question about one colour from level 4 on, which asks for the reduced form.
        //: %1: the colour in capitals ("GELB"), %2: in small letters ("gelb").
        return text::format(text::translate(
                   "Question",
                   "Wie groß ist der Anteil der %1en an allen farbigen Quadraten?     "
                   "Bitte gib die Anzahl der %2en Quadrate als Zähler und die Anzahl aller "
                   "Quadrate als Nenner ein und vereinfache, wenn möglich!"),
                            {NAME, name});
    //: The question about one colour on levels 1 to 3. %1: the colour in capitals
    //: ("HELLROT"), %2: in small letters ("hellrot").
    return text::format(text::translate(
               "Question",
               "Wie groß ist der Anteil der %1en an allen farbigen Quadraten?     "
               "Bitte gib die Anzahl der %2en Quadrate als Zähler und die Anzahl aller "
               "Quadrate als Nenner ein!"),
                            {NAME, name});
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
