// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings handed to the window before it is shown.

#include "aid_options.h"
#include "settings.h"
#include "ui/classroom.h"

class TMosaikaF;

namespace app {

// What the teacher set up for the class, in the window's terms.
ui::Classroom classroomOf(const Settings &settings);

// Gives a window that was not shown yet what the settings ask: the classroom and the aids.
void setUpWindow(TMosaikaF &window, const Settings &settings);

// Whether the window shows the number pad: when asked for, or when a touch screen is
// connected. Needs the application object.
bool numberPadWanted(const AidOptions &options);

// Gives the window the aids that the options ask for; before it is shown.
void applyAids(TMosaikaF &window, const AidOptions &options);

} // namespace app
