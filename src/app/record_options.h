// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class record at start-up: where to record (the settings key Protokoll), and the
// command-line options of the report on it.

#include <QString>

class QCommandLineParser;

namespace app {

struct RecordOptions {
    QString protokoll{};  // record every finished question into this folder; empty: record nothing
    QString auswertung{}; // print the report on the records in this folder, then end
    QString html{};       // with auswertung: also write the report as a page into this file
    QString error{};      // why the options cannot be used; empty if they can
};

// Declares --auswertung ORDNER and --html DATEI, with their German help.
void addReportOptions(QCommandLineParser &parser);

// Reads the report's options from a parser that has parsed the command line.
RecordOptions readReportOptions(const QCommandLineParser &parser);

} // namespace app
