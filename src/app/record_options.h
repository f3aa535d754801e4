// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class record at start-up: where to record (the settings key Protokoll), and the
// command-line options of the report on it.

#include <QDate>
#include <QString>

class QCommandLineParser;

namespace app {

struct RecordOptions {
    QString protokoll{};  // record every finished question into this folder; empty: record nothing
    QString auswertung{}; // print the report on the records in this folder, then end
    QString html{};       // with auswertung: also write the report as a page into this file
    bool ersetzen = false; // with html: replace a file that is not a page of the report
    bool bericht = false; // write the report as a page and open it in the desktop's browser
    QString berichtOrdner{}; // with bericht: the folder; empty: the record folder of the settings
    QDate von{};          // keep only games started on this day or later
    QDate bis{};          // keep only games started on this day or earlier
    QString error{};      // why the options cannot be used; empty if they can
    bool reports() const { return bericht || !auswertung.isEmpty(); }
};

// Declares --auswertung ORDNER, --html DATEI, --ersetzen, --bericht [ORDNER], --von DATUM
// and --bis DATUM, with their German help.
void addReportOptions(QCommandLineParser &parser);

// The first argument that is no option and that no option takes (the folder after
// --bericht is taken); null when there is none.
QString unexpectedArgument(const QCommandLineParser &parser);

// Reads the report's options from a parser that has parsed the command line.
RecordOptions readReportOptions(const QCommandLineParser &parser);

} // namespace app
