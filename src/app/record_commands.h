// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class record at start-up: recording a game, and the report that ends the program.

#include "record_options.h"

class TMosaikaF;

namespace app {

// --auswertung: prints the report on a folder, with --html also as a page; returns the
// program's exit code.
int printReport(const RecordOptions &options);

// --protokoll: records every question the window's game finishes into the folder. A folder
// that cannot take it is said once on standard error; the game goes on as ever.
void startRecord(TMosaikaF &window, const QString &folder);

} // namespace app
