// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// --auswertung: the report on a class record, a command that prints and ends. Qt Core only.

#include <QString>

namespace app {

struct Printout {
    int exitCode = 0;
    QString text{}; // for standard output after 0, for standard error otherwise
};

// The report on a folder to print, the page written too when `html` names a file.
Printout reportOn(const QString &folder, const QString &html);

} // namespace app
