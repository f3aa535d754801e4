// SPDX-License-Identifier: GPL-3.0-or-later
#include "aid_options.h"

#include "patterns_view.h"

#include "language/language.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace app {

namespace {

const QString Muster = QStringLiteral("muster");
const QString Zoom = QStringLiteral("zoom");
const QString Vollbild = QStringLiteral("vollbild");

// A factor as a teacher writes it: "2", "1.5" or "1,5".
std::optional<double> readFactor(QString text)
{
    bool ok = false;
    const double factor = text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || factor < SmallestZoom || factor > LargestZoom)
        return std::nullopt;
    return factor;
}

// A number as the language in use writes it: "1,5" in German.
QString written(double number)
{
    return language::locale().toString(number);
}

} // namespace

void addAidOptions(QCommandLineParser &parser)
{
    parser.addOption({Muster,
                      //: %1: the key that switches the patterns, "F9".
                      QCoreApplication::translate("AidOptions",
                                                  "Muster auf den Farben, für farbenblinde "
                                                  "Kinder. Die Taste %1 schaltet sie jederzeit "
                                                  "ein und aus.")
                          .arg(QLatin1String(ui::PatternKeyName))});
    parser.addOption({Zoom,
                      //: %1 and %2: the smallest and the largest factor.
                      QCoreApplication::translate("AidOptions",
                                                  "Vergrößert das ganze Fenster um den Faktor "
                                                  "(%1 bis %2), zum Beispiel 2 oder 1,5 für den "
                                                  "Beamer.")
                          .arg(written(SmallestZoom))
                          .arg(written(LargestZoom)),
                      QCoreApplication::translate("AidOptions", "Faktor")});
    parser.addOption({Vollbild,
                      QCoreApplication::translate("AidOptions",
                                                  "Füllt den ganzen Bildschirm, so groß es in "
                                                  "gleichen Verhältnissen geht.")});
}

AidOptions readAidOptions(const QCommandLineParser &parser)
{
    AidOptions options;
    options.muster = parser.isSet(Muster);
    options.vollbild = parser.isSet(Vollbild);
    if (parser.isSet(Zoom)) {
        options.zoom = readFactor(parser.value(Zoom));
        if (!options.zoom)
            //: %1 and %2: the smallest and the largest factor, %3: what was given.
            options.error = QCoreApplication::translate("AidOptions",
                                                        "Der Zoom-Faktor muss eine Zahl von %1 "
                                                        "bis %2 sein, nicht \"%3\".")
                                .arg(written(SmallestZoom))
                                .arg(written(LargestZoom))
                                .arg(parser.value(Zoom));
    }
    if (options.zoom && options.vollbild)
        options.error = QCoreApplication::translate("AidOptions",
                                                    "--zoom und --vollbild gehen nicht zusammen: "
                                                    "--vollbild wählt den Faktor selbst.");
    return options;
}

} // namespace app
