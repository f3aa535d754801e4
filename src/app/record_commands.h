// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class record at start-up: recording a game, and the report that ends the program.

#include <QString>

class TMosaikaF;

namespace app {

struct Printout {
    int exitCode = 0;
    QString text{}; // for standard output after 0, for standard error otherwise
};

// --auswertung: the report on a folder to print, the page written too when `html` names a
// file.
Printout reportOn(const QString &folder, const QString &html);

// --protokoll: records every question the window's game finishes into the folder. A folder
// that cannot take it is said once on standard error; the game goes on as ever.
void startRecord(TMosaikaF &window, const QString &folder);

} // namespace app
