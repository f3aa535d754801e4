// SPDX-License-Identifier: GPL-3.0-or-later
// The three interaction modes, the hint line and the small input handlers.

#include "colours.h"
#include "game/penalty.h"
#include "flow/hints.h"
#include "mosaikaf.h"

void TMosaikaF::setPanelActive(ui::Label *panel, bool active)
{
    ui::setFontColour(panel, active ? ui::Black : ui::Gray);
    QFont font = panel->font();
    font.setBold(active);
    panel->setFont(font);
}

void TMosaikaF::Modus(char mode)
{
    const bool check = mode == 'c';
    const bool start = mode == 's';
    const bool next = mode == 'w';
    if (check || start || next) {
        ZaehlerE->setReadOnly(!check);
        NennerE->setReadOnly(!check);
        // The focus takes its place for the mode before the button it stands on is
        // disabled: Qt would first pass it along the tab chain, and a screen reader that
        // hears the focus bounce says nothing.
        if (start)
            StartB->setEnabled(true);
        if (next)
            WeiterB->setEnabled(true);
        placeFocus(mode);
        StartB->setEnabled(start);
        WeiterB->setEnabled(next);
        StartP->setEnabled(start);
        WeiterP->setEnabled(next);
        setPanelActive(StartP, start);
        setPanelActive(WeiterP, next);
        CheckB->setEnabled(check);
        if (check) {
            CheckP->show();
            CheckB->setDefault(true);
            HintP->show();
        } else {
            QPushButton *button = start ? StartB : WeiterB;
            HintP->hide();
            button->setDefault(true);
        }
    }
    stand.Ruhezeit = 0;
}

void TMosaikaF::Hinweis(std::uint8_t type)
{
    stand.Ruhezeit = 0;
    stand.HinweisFehler = flow::istFehlerhinweis(type);
    if (const auto text = flow::Hinweistext(type))
        HintL->setText(*text);
    if (type == 4)
        FehlerMelden(game::CodeZeroDenominator);
}

void TMosaikaF::ZaehlerEChange()
{
    ui::setColour(CheckP, ui::Purple);
    CheckP->setText(QStringLiteral("?"));
    CheckB->setDefault(true);
    CheckP->setEnabled(true);
}

void TMosaikaF::WeiterBClick()
{
    stand.Weiterklick = true;
    stand.Ruhezeit = 0;
    stand.Fehlversuche = 0;
    DokuM->hide();
}

void TMosaikaF::EndePClick()
{
    stand.Beenden = true;
    close();
}
