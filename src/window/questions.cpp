// SPDX-License-Identifier: GPL-3.0-or-later
// Posing a question and showing the fractions found so far as a sum.

#include "colours.h"
#include "controller.h"
#include "flow/question_text.h"
#include "flow/sum_row.h"
#include "text/text.h"

namespace window {

void Controller::AufgabeStellen(std::uint8_t index)
{
    // Opens the record that endQuestion closes; without it noteTry would add to the previous
    // question's tries and endQuestion would return early.
    beginQuestion(index);
    // An error hint belongs to the question it was given for.
    if (stand.HinweisFehler)
        Hinweis(0);
    view_.setShown("CheckP", true);
    stand.Beantwortet = false;
    view_.setText("AufgabeM", std::string());
    // WeiterBClick sets this flag; while it stays true, placeFocus('w') leaves the continue button
    // without focus.
    stand.Weiterklick = false;
    const flow::EqualsColours eq = flow::Gleichfarben(index);
    // Gleichfarben gives indexes into game::Farben, whose entries are BGR while the view takes
    // 0xRRGGBB: 0x0000FF becomes 0xFF0000.
    view_.setColour("GleichL", colours::fromBgr(game::Farben[eq.gleichL]));
    view_.setColour("GleichP", colours::fromBgr(game::Farben[eq.gleichP]));
    view_.setText("AufgabeM", flow::AufgabeText(index, stand.Niveau));
    view_.focusEntry("ZaehlerE");
    view_.setEnabled("CheckP", true);
    view_.setDefault("CheckB", true);
}

// Hiding one summand hides the whole SummenP panel but keeps the label texts; SummenLoeschen also
// empties them.
void Controller::SummandZeigen(std::uint8_t index, bool shown)
{
    view_.setShown("SummenP", shown);
    const flow::SummandLabels *summand = flow::Summand(index);
    // An index without labels changes only the panel.
    if (!summand)
        return;
    view_.setShown(summand->zaehler, shown);
    view_.setShown(summand->nenner, shown);
    view_.setShown(summand->strich, shown);
    if (shown) {
        view_.setText(summand->zaehler, text::number(stand.Brueche[index].Zaehler));
        view_.setText(summand->nenner, text::number(stand.Brueche[index].Nenner));
    }
    // The level must exceed plusAbove: with plusAbove 2, level 2 hides the plus and level 3 shows
    // it. The equals sign follows the same condition.
    const bool withPlus = shown && stand.Niveau > summand->plusAbove;
    if (summand->plus)
        view_.setShown(summand->plus, withPlus);
    if (summand->gleich)
        view_.setShown(summand->gleich, withPlus);
}

void Controller::SummenLoeschen()
{
    // Summand must return labels for every index below CellColourCount, as these loops dereference
    // it unchecked.
    for (std::uint8_t index = 0; index < game::CellColourCount; ++index) {
        const flow::SummandLabels *summand = flow::Summand(index);
        for (const char *name : {summand->zaehler, summand->nenner}) {
            view_.setShown(name, false);
            view_.setText(name, std::string());
        }
    }
    for (std::uint8_t index = 0; index < game::CellColourCount; ++index)
        view_.setShown(flow::Summand(index)->strich, false);
    for (std::uint8_t index = 0; index < game::CellColourCount; ++index) {
        if (const char *plus = flow::Summand(index)->plus)
            view_.setShown(plus, false);
    }
    view_.setShown("gleich1L", false);
    view_.setShown("SummenP", false);
    // Zero is stored as 0/1, which keeps the denominator nonzero.
    stand.Brueche.fill(game::TBruch{0, 1});
}

void Controller::Plus2Zeigen(bool shown)
{
    view_.setShown("plus2L", shown);
}

} // namespace window
