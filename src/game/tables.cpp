// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables.h"

#include "text/noop.h"
#include "text/text.h"

namespace game {

std::string Niveauname(std::uint8_t niveau)
{
    static constexpr std::array<const char *, HighestLevel> names{
        QT_TRANSLATE_NOOP("Levels", "Anfänger(innen)"),
        QT_TRANSLATE_NOOP("Levels", "Fortgeschrittene"),
        QT_TRANSLATE_NOOP("Levels", "Durchblicker(innen)"),
        QT_TRANSLATE_NOOP("Levels", "Fachleute"),
        QT_TRANSLATE_NOOP("Levels", "Spitzenkräfte"),
        QT_TRANSLATE_NOOP("Levels", "absolute Gurus"),
        QT_TRANSLATE_NOOP("Levels", "für wen bloß?"),
    };
    return text::translate("Levels", names.at(niveau - 1));
}

namespace {

// A colour's name on its own, as a cell or the sum row names it: "yellow, row 1, column 2".
constexpr std::array<const char *, ColourCount> ColourNames{
    QT_TRANSLATE_NOOP("Colours", "gelb"),      QT_TRANSLATE_NOOP("Colours", "hellgrün"),
    QT_TRANSLATE_NOOP("Colours", "hellrot"),   QT_TRANSLATE_NOOP("Colours", "dunkelgrün"),
    QT_TRANSLATE_NOOP("Colours", "dunkelrot"), QT_TRANSLATE_NOOP("Colours", "grün"),
    QT_TRANSLATE_NOOP("Colours", "rot"),
};

} // namespace

std::string Farbname(std::uint8_t index)
{
    return text::translate("Colours", ColourNames.at(index));
}

std::string FarbnameDeutsch(std::uint8_t index)
{
    return ColourNames.at(index);
}

std::string FarbnameImSatz(std::uint8_t index)
{
    // The German stems: a sentence glues its own ending to them ("gelb" + "en").
    static constexpr std::array<const char *, ColourCount> names{
        //: A colour as the sentences of the questions and corrections use it (see there).
        QT_TRANSLATE_NOOP("ColoursInSentences", "gelb"),
        QT_TRANSLATE_NOOP("ColoursInSentences", "hellgrün"),
        QT_TRANSLATE_NOOP("ColoursInSentences", "hellrot"),
        QT_TRANSLATE_NOOP("ColoursInSentences", "dunkelgrün"),
        QT_TRANSLATE_NOOP("ColoursInSentences", "dunkelrot"),
        QT_TRANSLATE_NOOP("ColoursInSentences", "grün"),
        QT_TRANSLATE_NOOP("ColoursInSentences", "rot"),
    };
    return text::translate("ColoursInSentences", names.at(index));
}

std::string FarbnameGross(std::uint8_t index)
{
    return text::upper(FarbnameImSatz(index));
}

} // namespace game
