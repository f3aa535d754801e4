// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who the program is to the desktop: its name, version, desktop entry and icon.

namespace app {

// The name, the version and the desktop entry's id; may run before the application exists.
void nameProgram();

// The program's icon on every window (task bar, window switcher); needs the application.
void setProgramIcon();

} // namespace app
