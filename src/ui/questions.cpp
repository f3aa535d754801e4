// SPDX-License-Identifier: GPL-3.0-or-later
// Posing a question and showing the fractions found so far as a sum.

#include "colours.h"
#include "flow/question_text.h"
#include "flow/sum_row.h"
#include "mosaikaf.h"

// Poses the question for one colour index. The check controls are enabled only in the last lines,
// once the flags, colours, text and focus stand, so a check finds a complete question.
void TMosaikaF::AufgabeStellen(std::uint8_t index)
{
    beginQuestion(index);
    CheckP->show();
    stand.Beantwortet = false;
    AufgabeM->clear();
    stand.Weiterklick = false;
    // One index gives two palette entries, one for the sign and one for its frame, so the two may
    // differ in colour.
    const flow::EqualsColours eq = flow::Gleichfarben(index);
    ui::setColour(GleichL, ui::fromBgr(game::Farben[eq.gleichL]));
    ui::setColour(GleichP, ui::fromBgr(game::Farben[eq.gleichP]));
    AufgabeM->setText(flow::AufgabeText(index, stand.Niveau));
    focusEntry(ZaehlerE);
    CheckP->setEnabled(true);
    CheckB->setDefault(true);
}

void TMosaikaF::SummandZeigen(std::uint8_t index, bool shown)
{
    // Runs before the lookup, so the panel follows shown even for an index without a summand.
    SummenP->setVisible(shown);
    const flow::SummandLabels *summand = flow::Summand(index);
    if (!summand)
        return;
    ui::Label *zaehler = label(summand->zaehler);
    ui::Label *nenner = label(summand->nenner);
    zaehler->setVisible(shown);
    nenner->setVisible(shown);
    label(summand->strich)->setVisible(shown);
    if (shown) {
        zaehler->setText(QString::number(stand.Brueche[index].Zaehler));
        nenner->setText(QString::number(stand.Brueche[index].Nenner));
    }
    // Strictly above: with plusAbove at 2, level 2 hides the signs and level 3 shows them.
    const bool withPlus = shown && stand.Niveau > summand->plusAbove;
    if (summand->plus)
        label(summand->plus)->setVisible(withPlus);
    if (summand->gleich)
        label(summand->gleich)->setVisible(withPlus);
}

void TMosaikaF::SummenLoeschen()
{
    for (std::uint8_t index = 0; index < game::CellColourCount; ++index) {
        // The result is used unchecked here, so each index below CellColourCount must have a
        // summand.
        const flow::SummandLabels *summand = flow::Summand(index);
        for (const char *name : {summand->zaehler, summand->nenner}) {
            label(name)->hide();
            label(name)->setText(QString());
        }
    }
    for (std::uint8_t index = 0; index < game::CellColourCount; ++index)
        label(flow::Summand(index)->strich)->hide();
    for (std::uint8_t index = 0; index < game::CellColourCount; ++index) {
        if (const char *plus = flow::Summand(index)->plus)
            label(plus)->hide();
    }
    // The loops above leave out summand->gleich, so this label is hidden directly.
    gleich1L->hide();
    SummenP->hide();
    // SummandZeigen takes its numbers from here, so the stored fractions are reset along with the
    // labels.
    stand.Brueche.fill(game::TBruch{0, 1});
}

void TMosaikaF::Plus2Zeigen(bool shown)
{
    plus2L->setVisible(shown);
}
