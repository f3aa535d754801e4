// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings handed to the window before it is shown.

#include "settings.h"
#include "ui/classroom.h"

class TMosaikaF;

namespace app {

// What the teacher set up for the class, in the window's terms.
ui::Classroom classroomOf(const Settings &settings);

// Gives a window that was not shown yet what the settings ask: the classroom and the
// patterns.
void setUpWindow(TMosaikaF &window, const Settings &settings);

} // namespace app
