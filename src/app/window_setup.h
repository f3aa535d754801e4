// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings handed to the window before it is shown.

#include "aid_options.h"
#include "settings.h"
#include "ui/classroom.h"

#include <cstdint>
#include <optional>

class TMosaikaF;

namespace app {

// What the teacher set up for the class, in the window's terms; a game that goes on from
// the score it ended with starts with it, whatever level the settings start at.
ui::Classroom classroomOf(const Settings &settings, std::optional<std::uint16_t> fortsetzung = {});

// Gives a window that was not shown yet what the settings ask: the classroom and the aids.
void setUpWindow(TMosaikaF &window, const Settings &settings, std::optional<std::uint16_t> fortsetzung = {});

// Says in the window's title that the settings do not work as set, where the teacher sees
// it and the game the child plays is not touched.
void markSettingsProblems(TMosaikaF &window);

// Whether the window shows the number pad: when asked for, or when a touch screen is
// connected. Needs the application object.
bool numberPadWanted(const AidOptions &options);

// Gives the window the aids that the options ask for; before it is shown.
void applyAids(TMosaikaF &window, const AidOptions &options);

} // namespace app
