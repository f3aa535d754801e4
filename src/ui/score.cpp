// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the shown score towards the score, and the levels it passes.

#include "game/levels.h"
#include "mosaikaf.h"

#include <QCoreApplication>

namespace {

QString levelLine(std::uint8_t niveau)
{
    //: The level under the score. %1: the level's name.
    return QCoreApplication::translate("Window", "Niveau: %1").arg(game::Niveauname(niveau));
}

} // namespace

void TMosaikaF::PunkteZaehlen()
{
    if (stand.Punkte == stand.AnzeigePunkte)
        return;
    MeldungL->setText(levelLine(stand.Niveau));

    // No Enter-key way into a handler while the count runs.
    const bool checkEnabled = CheckB->isEnabled();
    const bool startEnabled = StartB->isEnabled();
    const bool nextEnabled = WeiterB->isEnabled();
    CheckB->setEnabled(false);
    StartB->setEnabled(false);
    WeiterB->setEnabled(false);

    // The bounds are fixed at the start: a count nested in one of the waits below leaves
    // this count's range as it was.
    const std::uint16_t from = stand.AnzeigePunkte;
    const std::uint16_t to = stand.Punkte;
    if (to > from) {
        for (std::uint32_t v = from + 1u; v <= std::uint32_t{to}; ++v) {
            PunkteL->setText(QString::number(v));
            Warte(1);
            if (game::istSchwelle(static_cast<std::uint16_t>(v)))
                NiveauMelden(true);
        }
    } else {
        for (std::int32_t v = from - 1; v >= to; --v) {
            PunkteL->setText(QString::number(v));
            Warte(1);
            if (game::istSchwelle(static_cast<std::uint16_t>(v + 1)))
                NiveauMelden(false);
        }
    }

    MeldungL->setText(levelLine(stand.Niveau));
    CheckB->setEnabled(checkEnabled);
    StartB->setEnabled(startEnabled);
    WeiterB->setEnabled(nextEnabled);
    settleFocus(); // a button disabled above may have held it
    stand.AnzeigePunkte = stand.Punkte;
}

// A game that starts with points shows them and their level at once, without a count.
void TMosaikaF::startScore()
{
    stand.Punkte = stand.AnzeigePunkte = classroom_.startpunkte;
    stand.Niveau = game::NiveauFuer(stand.Punkte);
    if (stand.Punkte > 0) {
        PunkteL->setText(QString::number(stand.Punkte));
        MeldungL->setText(levelLine(stand.Niveau));
    }
}

void TMosaikaF::NiveauMelden(bool gained)
{
    if (stand.Punkte == stand.AnzeigePunkte)
        return;
    const QString kept = AufgabeM->toPlainText();
    AufgabeM->setText(
        gained ? QCoreApplication::translate("Window", "Wow!!! Du hast das nächsthöhere Niveau erreicht!")
               : QCoreApplication::translate("Window", "Oh! Damit rutschst du leider im Niveau zurück..."));
    Warte(20);
    AufgabeM->setText(kept);
    NiveauBestimmen();
}

void TMosaikaF::NiveauBestimmen()
{
    stand.Niveau = game::NiveauFuer(stand.Punkte);
}
