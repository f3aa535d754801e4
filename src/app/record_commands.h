// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class record at start-up: recording the window's game.

#include <QString>

class TMosaikaF;

namespace app {

// --protokoll: records every question the window's game finishes into the folder. A folder
// that cannot take it is said once on standard error; the game goes on as ever.
void startRecord(TMosaikaF &window, const QString &folder);

} // namespace app
