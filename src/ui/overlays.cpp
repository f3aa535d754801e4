// SPDX-License-Identifier: GPL-3.0-or-later
// The documentation, the dedication and the victory panel.

#include "mosaikaf.h"

void TMosaikaF::DokuMClick()
{
    DokuM->setVisible(DokuM->isHidden());
    if (DokuM->isHidden())
        DokuM->lower();
    else
        DokuM->raise();
    // A memo keeps the Enter key; give it back to the mode's hidden button.
    if (StartP->isEnabled())
        StartB->setFocus();
    else if (WeiterP->isEnabled())
        WeiterB->setFocus();
    stand.Ruhezeit = 0;
}

void TMosaikaF::TitelPClick()
{
    stand.Ruhezeit = 0;
    WidmungsM->setVisible(WidmungsM->isHidden());
    if (WidmungsM->isHidden())
        WidmungsM->lower();
    else
        WidmungsM->raise();
}

void TMosaikaF::HymneZeigen()
{
    Timer1->stop();
    HymneP->raise();
    HymneP->show();
    // With the clock stopped, a check would wait for ticks that never come: the answer
    // entry and the check field take no more input.
    ZaehlerE->setReadOnly(true);
    NennerE->setReadOnly(true);
    CheckB->setEnabled(false);
    CheckP->setEnabled(false);
}
