// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_options.h"

#include <QCommandLineParser>

namespace app {

namespace {

const QString Auswertung = QStringLiteral("auswertung");
const QString Html = QStringLiteral("html");

} // namespace

void addReportOptions(QCommandLineParser &parser)
{
    parser.addOption({Auswertung,
                      QStringLiteral("Zeigt die Auswertung aller Aufzeichnungen im Ordner und seinen "
                                     "Unterordnern, je Kind, und endet."),
                      QStringLiteral("Ordner")});
    parser.addOption({Html,
                      QStringLiteral("Schreibt die Auswertung zusätzlich als Seite für den Browser in "
                                     "die Datei (nur mit --auswertung)."),
                      QStringLiteral("Datei")});
}

RecordOptions readReportOptions(const QCommandLineParser &parser)
{
    RecordOptions options{.auswertung = parser.value(Auswertung), .html = parser.value(Html)};
    for (const QString &name : {Auswertung, Html}) {
        if (parser.isSet(name) && parser.value(name).isEmpty())
            options.error = QStringLiteral("Nach „--%1“ fehlt ein Name.").arg(name);
    }
    if (parser.isSet(Html) && !parser.isSet(Auswertung))
        options.error = QStringLiteral("--html geht nur zusammen mit --auswertung.");
    return options;
}

} // namespace app
