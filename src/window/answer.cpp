// SPDX-License-Identifier: GPL-3.0-or-later
// Judging an answer and punishing a wrong one.

#include "colours.h"
#include "controller.h"
#include "flow/hints.h"
#include "game/entry.h"
#include "game/judging.h"
#include "game/penalty.h"
#include "text/text.h"

namespace window {

// Reads an entry; text that is no number is replaced by the fallback and focused.
std::uint16_t Controller::readOrReplace(std::string_view entry, std::uint16_t fallback)
{
    if (const auto value = game::EintragLesen(view_.text(entry)))
        return *value;
    view_.setText(entry, text::number(fallback));
    view_.focusEntry(entry);
    return fallback;
}

void Controller::CheckPClick()
{
    // A finished question takes no further check until the next one is posed, and a check
    // asked for while another runs waits for it (see CheckGate).
    const auto open = [this] { return !stand.Beantwortet && !stand.Beenden; };
    if (open())
        checks_.request([this] { judgeAnswer(); }, open);
}

// A wrong answer is checked again only once an entry changes: until then the check field
// stays disabled.
bool Controller::checkWaitsForChange() const
{
    return view_.enabled("CheckB") && view_.shown("CheckP") && !view_.enabled("CheckP") && !checkRunning();
}

// The button beneath the check field stands for it to the keyboard and to assistive tools.
// While the field waits for a changed answer, the button says so (to assistive tools alone;
// the red field says it to the eye) rather than judge the same answer again.
void Controller::CheckBClick()
{
    if (checkWaitsForChange())
        view_.announce(flow::AntwortUnveraendert());
    else
        CheckPClick();
}

void Controller::pressEnter()
{
    for (const char *button : {"CheckB", "StartB", "WeiterB"}) {
        if (view_.isDefault(button) && view_.enabled(button)) {
            view_.click(button);
            return;
        }
    }
    if (checkWaitsForChange())
        CheckBClick();
}

void Controller::judgeAnswer()
{
    view_.setShown("DokuM", false);
    stand.Ruhezeit = 0;
    const std::uint8_t k = stand.gefragterIndex();

    // An empty entry is filled and pointed out; the check itself waits for the next click.
    if (view_.text("NennerE").empty()) {
        view_.setText("NennerE", "1");
        view_.focusEntry("NennerE");
        Hinweis(3);
        return;
    }
    if (view_.text("ZaehlerE").empty()) {
        view_.setText("ZaehlerE", "0");
        view_.focusEntry("ZaehlerE");
        Hinweis(2);
        return;
    }

    // No second check until an entry changes.
    view_.setDefault("CheckB", false);
    view_.setEnabled("CheckP", false);
    stand.Weiterklick = false;

    const auto N = static_cast<std::uint16_t>(stand.Zeilen * stand.Spalten);
    const game::Reference ref = game::Referenzbruch(stand.Anzahl[k], N);
    view_.setText("ZaehlerL", text::number(ref.z));
    view_.setText("NennerL", text::number(ref.n));
    stand.Brueche[k] = {static_cast<std::uint8_t>(ref.z), static_cast<std::uint8_t>(ref.n)};

    noteTry();
    const std::uint16_t a = readOrReplace("ZaehlerE", 0);
    const std::uint16_t b = readOrReplace("NennerE", 1);

    if (b == 0) {
        Hinweis(4);
        view_.setText("NennerE", "1");
    } else {
        const game::Judgement j = game::beurteilen(ref, a, b, stand.Niveau, zufall);
        switch (j.verdict) {
        case game::Verdict::Wrong:
            ++stand.Fehlversuche;
            FehlerMelden(stand.Fehlversuche);
            break;
        case game::Verdict::NotReduced:
            view_.setText("AufgabeM", j.text);
            break;
        case game::Verdict::Accepted:
            view_.setShown("CheckP", false);
            stand.Beantwortet = true;
            view_.setText("AufgabeM", j.text);
            stand.Punkte = game::neuePunkte(stand.AnzeigePunkte, j.points);
            endQuestion(a == ref.z ? flow::Outcome::Accepted : flow::Outcome::AcceptedUnreduced);
            break;
        }
    }

    PunkteZaehlen();
    view_.setShown("HintP", false);
}

void Controller::FehlerMelden(std::uint8_t code)
{
    view_.setColour("CheckP", Red);
    //: The check field after a wrong try.
    view_.setText("CheckP", text::translate("Window", "No!"));
    const std::uint8_t k = stand.gefragterIndex();
    stand.Punkte = game::Strafpunkte(stand.AnzeigePunkte);

    const game::WrongAnswer wrong = game::Fehlerfolge(code, stand.Fehlversuche, k);
    if (wrong.finishes) {
        view_.setShown("CheckP", false);
        stand.Beantwortet = true;
        stand.Fehlversuche = 0;
    }
    if (wrong.hidesHint)
        view_.setShown("HintP", false);
    if (wrong.scoreToZero)
        stand.Punkte = 0;
    if (wrong.finishes)
        endQuestion(code == game::CodeZeroDenominator ? flow::Outcome::ZeroDenominator
                                                      : flow::Outcome::SolutionShown);

    if (!view_.shown("CheckP"))
        view_.setText("GleichL", " ");
    view_.setText("AufgabeM", wrong.Meldung);
    Warte(20);
}

} // namespace window
