// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command-line options of the class record: where to record, and the report on it.

#include <QString>

class QCommandLineParser;

namespace app {

struct RecordOptions {
    QString protokoll{};  // record every finished question into this folder; empty: record nothing
    QString auswertung{}; // print the report on the records in this folder, then end
    QString html{};       // with auswertung: also write the report as a page into this file
    QString error{};      // why the options cannot be used; empty if they can
};

// Declares --protokoll ORDNER, --auswertung ORDNER and --html DATEI, with their German help.
void addRecordOptions(QCommandLineParser &parser);

// Reads the record's options from a parser that has parsed the command line.
RecordOptions readRecordOptions(const QCommandLineParser &parser);

} // namespace app
