// SPDX-License-Identifier: GPL-3.0-or-later
// The documentation, the dedication and the victory panel.

#include "controller.h"

namespace window {

// Shows an overlay above everything, or hides it below everything.
void Controller::toggleOverlay(std::string_view overlay)
{
    const bool show = !view_.shown(overlay);
    view_.setShown(overlay, show);
    if (show)
        view_.raisePart(overlay);
    else
        view_.lowerPart(overlay);
}

void Controller::DokuMClick()
{
    toggleOverlay("DokuM");
    // A memo keeps the Enter key; give it back to the mode's hidden button.
    if (view_.enabled("StartP"))
        view_.focusButton("StartB");
    else if (view_.enabled("WeiterP"))
        view_.focusButton("WeiterB");
    stand.Ruhezeit = 0;
}

void Controller::TitelPClick()
{
    stand.Ruhezeit = 0;
    toggleOverlay("WidmungsM");
}

void Controller::HymneZeigen()
{
    view_.stopClock();
    view_.raisePart("HymneP");
    view_.setShown("HymneP", true);
    // With the clock stopped, a check would wait for ticks that never come: the answer
    // entry and the check field take no more input.
    view_.setReadOnly("ZaehlerE", true);
    view_.setReadOnly("NennerE", true);
    view_.setEnabled("CheckB", false);
    view_.setEnabled("CheckP", false);
}

} // namespace window
