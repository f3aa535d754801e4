// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace app {

namespace {

const QString Auswertung = QStringLiteral("auswertung");
const QString Html = QStringLiteral("html");

} // namespace

void addReportOptions(QCommandLineParser &parser)
{
    parser.addOption({Auswertung,
                      QCoreApplication::translate("Record",
                                                  "Zeigt die Auswertung aller Aufzeichnungen im Ordner und seinen "
                                     "Unterordnern, je Kind, und endet."),
                      QCoreApplication::translate("Record", "Ordner")});
    parser.addOption({Html,
                      QCoreApplication::translate("Record",
                                                  "Schreibt die Auswertung zusätzlich als Seite für den Browser in "
                                     "die Datei (nur mit --auswertung)."),
                      QCoreApplication::translate("Record", "Datei")});
}

RecordOptions readReportOptions(const QCommandLineParser &parser)
{
    RecordOptions options{.auswertung = parser.value(Auswertung), .html = parser.value(Html)};
    for (const QString &name : {Auswertung, Html}) {
        if (parser.isSet(name) && parser.value(name).isEmpty())
            options.error = QCoreApplication::translate("Record",
                                                        "Nach „--%1“ fehlt ein Name.").arg(name);
    }
    if (parser.isSet(Html) && !parser.isSet(Auswertung))
        options.error = QCoreApplication::translate("Record",
                                                    "--html geht nur zusammen mit --auswertung.");
    return options;
}

} // namespace app
