// SPDX-License-Identifier: GPL-3.0-or-later
// Judging an answer and punishing a wrong one.

#include "aids.h"
#include "announcer.h"
#include "colours.h"
#include "flow/accessible_texts.h"
#include "game/entry.h"
#include "game/judging.h"
#include "game/penalty.h"
#include "mosaikaf.h"

#include <QCoreApplication>

// Reads an entry; text that is no number is replaced by the fallback and focused.
std::uint16_t TMosaikaF::readOrReplace(QLineEdit *entry, std::uint16_t fallback)
{
    if (const auto value = game::EintragLesen(entry->text()))
        return *value;
    entry->setText(QString::number(fallback));
    focusEntry(entry);
    return fallback;
}

void TMosaikaF::CheckPClick()
{
    // A finished question takes no further check until the next one is posed, and a check
    // asked for while another runs waits for it (see CheckGate).
    const auto open = [this] { return !stand.Beantwortet && !stand.Beenden; };
    if (open())
        checks_.request([this] { judgeAnswer(); }, open);
}

// A wrong answer is checked again only once an entry changes: until then the check field
// stays disabled.
bool TMosaikaF::checkWaitsForChange() const
{
    return CheckB->isEnabled() && CheckP->isVisible() && !CheckP->isEnabled() && !checkRunning();
}

// The button beneath the check field stands for it to the keyboard and to assistive tools.
// While the field waits for a changed answer, the button says so (to assistive tools alone;
// the red field says it to the eye) rather than judge the same answer again.
void TMosaikaF::CheckBClick()
{
    if (checkWaitsForChange())
        aids->announcer().say(flow::AntwortUnveraendert());
    else
        CheckPClick();
}

void TMosaikaF::judgeAnswer()
{
    DokuM->hide();
    stand.Ruhezeit = 0;
    const std::uint8_t k = stand.gefragterIndex();

    // An empty entry is filled and pointed out; the check itself waits for the next click.
    if (NennerE->text().isEmpty()) {
        NennerE->setText(QStringLiteral("1"));
        focusEntry(NennerE);
        Hinweis(3);
        return;
    }
    if (ZaehlerE->text().isEmpty()) {
        ZaehlerE->setText(QStringLiteral("0"));
        focusEntry(ZaehlerE);
        Hinweis(2);
        return;
    }

    // No second check until an entry changes.
    CheckB->setDefault(false);
    CheckP->setEnabled(false);
    stand.Weiterklick = false;

    const auto N = static_cast<std::uint16_t>(stand.Zeilen * stand.Spalten);
    const game::Reference ref = game::Referenzbruch(stand.Anzahl[k], N);
    ZaehlerL->setText(QString::number(ref.z));
    NennerL->setText(QString::number(ref.n));
    stand.Brueche[k] = {static_cast<std::uint8_t>(ref.z), static_cast<std::uint8_t>(ref.n)};

    noteTry();
    const std::uint16_t a = readOrReplace(ZaehlerE, 0);
    const std::uint16_t b = readOrReplace(NennerE, 1);

    if (b == 0) {
        Hinweis(4);
        NennerE->setText(QStringLiteral("1"));
    } else {
        const game::Judgement j = game::beurteilen(ref, a, b, stand.Niveau, zufall);
        switch (j.verdict) {
        case game::Verdict::Wrong:
            ++stand.Fehlversuche;
            FehlerMelden(stand.Fehlversuche);
            break;
        case game::Verdict::NotReduced:
            AufgabeM->setText(j.text);
            break;
        case game::Verdict::Accepted:
            CheckP->hide();
            stand.Beantwortet = true;
            AufgabeM->setText(j.text);
            stand.Punkte = game::neuePunkte(stand.AnzeigePunkte, j.points);
            endQuestion(a == ref.z ? flow::Outcome::Accepted : flow::Outcome::AcceptedUnreduced);
            break;
        }
    }

    PunkteZaehlen();
    HintP->hide();
}

void TMosaikaF::FehlerMelden(std::uint8_t code)
{
    ui::setColour(CheckP, ui::Red);
    //: The check field after a wrong try.
    CheckP->setText(QCoreApplication::translate("Window", "No!"));
    const std::uint8_t k = stand.gefragterIndex();
    stand.Punkte = game::Strafpunkte(stand.AnzeigePunkte);

    const game::WrongAnswer wrong = game::Fehlerfolge(code, stand.Fehlversuche, k);
    if (wrong.finishes) {
        CheckP->hide();
        stand.Beantwortet = true;
        stand.Fehlversuche = 0;
    }
    if (wrong.hidesHint)
        HintP->hide();
    if (wrong.scoreToZero)
        stand.Punkte = 0;
    if (wrong.finishes)
        endQuestion(code == game::CodeZeroDenominator ? flow::Outcome::ZeroDenominator
                                                      : flow::Outcome::SolutionShown);

    if (CheckP->isHidden())
        GleichL->setText(QStringLiteral(" "));
    AufgabeM->setText(wrong.Meldung);
    Warte(20);
}
