// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a board: its cells, its colour counts and its question sequence.

#include "colours.h"
#include "controller.h"
#include "game/board.h"

#include <vector>

namespace window {

void Controller::StartBClick()
{
    view_.setShown("DokuM", false);
    Modus('c');
    if (stand.Niveau > 6) {
        HymneZeigen();
        return;
    }
    SummenLoeschen();
    PunkteZaehlen();
    view_.setText("ZaehlerE", std::string());
    view_.setText("NennerE", std::string());
    stand.Fehlversuche = 0;
    stand.Anzahl.fill(0);

    const flow::BoardChoice choice = flow::Spielfeldwahl(stand.Niveau, zufall);
    stand.Zeilen = choice.Zeilen;
    stand.Spalten = choice.Spalten;
    if (choice.Farbe)
        stand.Farbe = *choice.Farbe;

    FeldAufbauen();
    RundeSpielen();
    stand.Ruhezeit = 0;
}

void Controller::RundeSpielen()
{
    flow::RundeSpielen(stand, *this);
}

void Controller::FeldAufbauen()
{
    // The cells of the new board get their colour below: only the others are cleared, so
    // that no cell is recoloured twice.
    const int total = stand.Zeilen * stand.Spalten;
    for (int k = total; k < CellCount; ++k)
        view_.hideCell(k);

    const game::Geometry geo = game::FeldGeometrie(stand.Zeilen, stand.Spalten);
    view_.placeBoard(geo.spielP);

    const std::uint32_t range = game::Ziehbereich(stand.Niveau);
    for (int i = 0; i < stand.Zeilen; ++i) {
        for (int j = 0; j < stand.Spalten; ++j) {
            const std::uint8_t index = game::Zellfarbe(stand.Niveau, stand.Farbe, zufall.Random(range));
            view_.showCell(i * stand.Spalten + j, game::Zellrechteck(geo, i, j),
                           colours::fromBgr(game::Farben[index]));
            ++stand.Anzahl[index];
        }
    }
    game::Summen(stand.Anzahl);
    view_.boardBuilt();
}

void Controller::FarbenZaehlen()
{
    std::vector<std::uint32_t> words;
    const int total = stand.Zeilen * stand.Spalten;
    for (int k = 0; k < total; ++k)
        words.push_back(colours::toBgr(view_.cellColour(k)));
    stand.Anzahl = game::FarbenZaehlen(words);
}

} // namespace window
