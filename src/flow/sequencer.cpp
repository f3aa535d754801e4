// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequencer.h"

#include <array>

namespace flow {

namespace {

using game::GameState;

// Asks one colour's question, then shows its summand and lets the score catch up.
void askColour(Stage &stage, std::uint8_t index)
{
    stage.AufgabeStellen(index);
    stage.WarteAufAntwort();
    stage.SummandZeigen(index, true);
    stage.PunkteZaehlen();
}

// The player continues once between two questions that are actually asked; the wait ends
// at once while the flag is still set from before.
void continueGate(Stage &stage)
{
    stage.Modus('w');
    stage.WarteAufWeiter();
    stage.Modus('c');
}

// A colour without cells gets no question and no summand, since its share would be 0.
void colourStep(GameState &s, Stage &stage)
{
    if (s.Anzahl[s.Farbe] > 0)
        askColour(stage, s.Farbe);
}

void level1(GameState &s, Stage &stage)
{
    stage.AufgabeStellen(s.Farbe);
    stage.Modus('c');
    stage.WarteAufAntwort();
    stage.PunkteZaehlen();
}

void level2(GameState &s, Stage &stage)
{
    stage.Modus('c');
    askColour(stage, s.Farbe);
    stage.Modus('w');
    // A flag left set would end the wait at once, and the yellow question would follow the first
    // without a pause.
    s.Weiterklick = false;
    stage.WarteAufWeiter();
    stage.Modus('c');
    s.Farbe = game::Yellow;
    askColour(stage, s.Farbe);
}

void levels3to5(GameState &s, Stage &stage)
{
    // Set in advance so that the first gate lets the first question through. The remainder i % 5
    // then gives the order 1, 2, 3, 4, 0, which puts yellow last.
    s.Weiterklick = true;
    for (int i = 1; i <= 5; ++i) {
        s.Farbe = static_cast<std::uint8_t>(i % 5);
        continueGate(stage);
        colourStep(s, stage);
    }
}

void sumQuestion(GameState &s, Stage &stage)
{
    continueGate(stage);
    // For the red sum the two green summands leave the row, so that only the red pair stands
    // there.
    if (s.Farbe == game::DarkRed) {
        stage.SummandZeigen(game::LightGreen, false);
        stage.SummandZeigen(game::DarkGreen, false);
    }
    stage.SummandZeigen(s.Farbe, true);
    // The light shade lies two below its dark one and the sum two above: dark green 3 pairs with 1
    // and asks about 5.
    stage.SummandZeigen(static_cast<std::uint8_t>(s.Farbe - 2), true);
    stage.Plus2Zeigen(false);
    s.Summenfrage = true;
    stage.AufgabeStellen(static_cast<std::uint8_t>(s.Farbe + 2));
    stage.WarteAufAntwort();
    stage.PunkteZaehlen();
    stage.SummandZeigen(game::LightGreen, true);
    stage.SummandZeigen(game::DarkGreen, true);
    // After the green sum light red is still to come, so its plus stays hidden.
    stage.Plus2Zeigen(s.Farbe == game::DarkRed);
}

void level6(GameState &s, Stage &stage)
{
    static constexpr std::array<std::uint8_t, 5> order{
        game::LightGreen, game::DarkGreen, game::LightRed, game::DarkRed, game::Yellow};
    s.Weiterklick = true;
    for (const std::uint8_t colour : order) {
        stage.Modus('w');
        s.Summenfrage = false;
        stage.WarteAufWeiter();
        stage.Modus('c');
        s.Farbe = colour;
        colourStep(s, stage);
        const bool dark = s.Farbe == game::DarkGreen || s.Farbe == game::DarkRed;
        // The sum entry counts both shades, so the question is asked even when only the light one
        // is on the board.
        if (dark && s.Anzahl[s.Farbe + 2] > 0)
            sumQuestion(s, stage);
    }
}

} // namespace

void RundeSpielen(GameState &s, Stage &stage)
{
    // Counting comes first, because colourStep and level6 read s.Anzahl to decide what is asked.
    stage.FarbenZaehlen();
    stage.SummenLoeschen();
    s.Summenfrage = false;
    switch (s.Niveau) {
    case 1:
        level1(s, stage);
        break;
    case 2:
        level2(s, stage);
        break;
    case 3:
    case 4:
    case 5:
        levels3to5(s, stage);
        break;
    case 6:
        level6(s, stage);
        break;
    default:
        break;
    }
    stage.Modus('s');
    s.Ruhezeit = 0;
}

BoardChoice Spielfeldwahl(std::uint8_t niveau, game::RandomSource &random)
{
    // Level 3 keeps the default 6 by 6 and draws nothing; from level 4 each side is 6 plus a draw
    // of 0 to 6, so at most 12.
    BoardChoice choice;
    if (niveau <= 2) {
        choice.Farbe = static_cast<std::uint8_t>(random.Random(2) + 1);
    } else if (niveau >= 4) {
        choice.Zeilen = static_cast<std::uint8_t>(random.Random(7) + 6);
        choice.Spalten = static_cast<std::uint8_t>(random.Random(7) + 6);
    }
    return choice;
}

} // namespace flow
