// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the shown score towards the score, and the levels it passes.

#include "controller.h"
#include "game/levels.h"
#include "game/tables.h"
#include "text/text.h"

namespace window {

namespace {

std::string levelLine(std::uint8_t niveau)
{
    //: The level under the score. %1: the level's name.
    return text::format(text::translate("Window", "Niveau: %1"), {game::Niveauname(niveau)});
}

} // namespace

void Controller::PunkteZaehlen()
{
    if (stand.Punkte == stand.AnzeigePunkte)
        return;
    view_.setText("MeldungL", levelLine(stand.Niveau));

    // No Enter-key way into a handler while the count runs.
    const bool checkEnabled = view_.enabled("CheckB");
    const bool startEnabled = view_.enabled("StartB");
    const bool nextEnabled = view_.enabled("WeiterB");
    view_.setEnabled("CheckB", false);
    view_.setEnabled("StartB", false);
    view_.setEnabled("WeiterB", false);

    // The bounds are fixed at the start: a count nested in one of the waits below leaves
    // this count's range as it was.
    const std::uint16_t from = stand.AnzeigePunkte;
    const std::uint16_t to = stand.Punkte;
    if (to > from) {
        for (std::uint32_t v = from + 1u; v <= std::uint32_t{to}; ++v) {
            view_.setText("PunkteL", text::number(v));
            Warte(1);
            if (game::istSchwelle(static_cast<std::uint16_t>(v)))
                NiveauMelden(true);
        }
    } else {
        for (std::int32_t v = from - 1; v >= to; --v) {
            view_.setText("PunkteL", text::number(v));
            Warte(1);
            if (game::istSchwelle(static_cast<std::uint16_t>(v + 1)))
                NiveauMelden(false);
        }
    }

    view_.setText("MeldungL", levelLine(stand.Niveau));
    view_.setEnabled("CheckB", checkEnabled);
    view_.setEnabled("StartB", startEnabled);
    view_.setEnabled("WeiterB", nextEnabled);
    view_.settleFocus(); // a button disabled above may have held it
    stand.AnzeigePunkte = stand.Punkte;
}

// A game that starts with points shows them and their level at once, without a count.
void Controller::startScore()
{
    stand.Punkte = stand.AnzeigePunkte = classroom.startpunkte;
    stand.Niveau = game::NiveauFuer(stand.Punkte);
    if (stand.Punkte > 0) {
        view_.setText("PunkteL", text::number(stand.Punkte));
        view_.setText("MeldungL", levelLine(stand.Niveau));
    }
}

void Controller::NiveauMelden(bool gained)
{
    if (stand.Punkte == stand.AnzeigePunkte)
        return;
    const std::string kept = view_.text("AufgabeM");
    view_.setText("AufgabeM",
                  gained ? text::translate("Window", "Wow!!! Du hast das nächsthöhere Niveau erreicht!")
                         : text::translate("Window", "Oh! Damit rutschst du leider im Niveau zurück..."));
    Warte(20);
    view_.setText("AufgabeM", kept);
    NiveauBestimmen();
}

void Controller::NiveauBestimmen()
{
    stand.Niveau = game::NiveauFuer(stand.Punkte);
}

} // namespace window
