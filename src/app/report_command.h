// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// --auswertung and --bericht: the report on a class record, commands that print or open a
// page and end. Qt Core only.

#include "record_options.h"

#include <QString>

namespace app {

struct Printout {
    int exitCode = 0;
    QString text{}; // for standard output after 0, for standard error otherwise
};

// The report the options ask for: printed (and written as a page with --html), or written
// into the user's cache folder and opened in the desktop's browser (--bericht). `protokoll`
// is the record folder of the settings, for --bericht without a folder. Not 0 whenever a
// folder or file could not be read: the report then lacks it.
Printout runReport(const RecordOptions &options, const QString &protokoll);

} // namespace app
