// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a board: its cells, its colour counts and its question sequence.

#include "aids.h"
#include "board_reader.h"
#include "colours.h"
#include "game/board.h"
#include "mosaikaf.h"

#include <vector>

void TMosaikaF::StartBClick()
{
    DokuM->hide();
    Modus('c');
    if (stand.Niveau > 6) {
        HymneZeigen();
        return;
    }
    SummenLoeschen();
    PunkteZaehlen();
    ZaehlerE->clear();
    NennerE->clear();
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

void TMosaikaF::RundeSpielen()
{
    flow::RundeSpielen(stand, *this);
}

void TMosaikaF::FeldAufbauen()
{
    // The cells of the new board get their colour below: only the others are cleared, so
    // that no cell is recoloured twice (each change of colour is a palette change).
    const int total = stand.Zeilen * stand.Spalten;
    for (int k = total; k < CellCount; ++k) {
        ui::setColour(Chips[k], ui::Black);
        Chips[k]->hide();
    }

    const game::Geometry geo = game::FeldGeometrie(stand.Zeilen, stand.Spalten);
    SpielP->setGeometry(geo.spielP);

    const std::uint32_t range = game::Ziehbereich(stand.Niveau);
    for (int i = 0; i < stand.Zeilen; ++i) {
        for (int j = 0; j < stand.Spalten; ++j) {
            ui::Label *cell = Chips[i * stand.Spalten + j];
            cell->setGeometry(game::Zellrechteck(geo, i, j));
            cell->show();
            const std::uint8_t index = game::Zellfarbe(stand.Niveau, stand.Farbe, zufall.Random(range));
            ui::setColour(cell, ui::fromBgr(game::Farben[index]));
            ++stand.Anzahl[index];
        }
    }
    game::Summen(stand.Anzahl);
    aids->reader().restart();
}

void TMosaikaF::FarbenZaehlen()
{
    std::vector<std::uint32_t> colours;
    const int total = stand.Zeilen * stand.Spalten;
    for (int k = 0; k < total; ++k)
        colours.push_back(ui::toBgr(ui::colour(Chips[k])));
    stand.Anzahl = game::FarbenZaehlen(colours);
}
