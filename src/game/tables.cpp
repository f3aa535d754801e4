// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables.h"

namespace game {

QString Niveauname(std::uint8_t niveau)
{
    static const std::array<QString, HighestLevel> names{
        QStringLiteral("Anfänger(innen)"), QStringLiteral("Fortgeschrittene"),
        QStringLiteral("Durchblicker(innen)"), QStringLiteral("Fachleute"),
        QStringLiteral("Spitzenkräfte"), QStringLiteral("absolute Gurus"),
        QStringLiteral("für wen bloß?"),
    };
    return names.at(niveau - 1);
}

QString Farbname(std::uint8_t index)
{
    static const std::array<QString, ColourCount> names{
        QStringLiteral("gelb"), QStringLiteral("hellgrün"), QStringLiteral("hellrot"),
        QStringLiteral("dunkelgrün"), QStringLiteral("dunkelrot"), QStringLiteral("grün"),
        QStringLiteral("rot"),
    };
    return names.at(index);
}

QString FarbnameGross(std::uint8_t index)
{
    return Farbname(index).toUpper();
}

} // namespace game
