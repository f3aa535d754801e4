// SPDX-License-Identifier: GPL-3.0-or-later
#include "aid_options.h"

#include "patterns_view.h"

#include <QCommandLineParser>
#include <QLocale>

#include <cmath>

namespace app {

namespace {

const QString Muster = QStringLiteral("muster");
const QString Zoom = QStringLiteral("zoom");
const QString Vollbild = QStringLiteral("vollbild");
const QString Vorlesen = QStringLiteral("vorlesen");

// A factor as a teacher writes it: "2", "1.5" or "1,5".
std::optional<double> readFactor(QString text)
{
    bool ok = false;
    const double factor = text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // "nan" and "inf" read as numbers, but are none to scale by.
    if (!ok || !std::isfinite(factor) || factor < SmallestZoom || factor > LargestZoom)
        return std::nullopt;
    return factor;
}

QString german(double number)
{
    return QLocale(QLocale::German).toString(number);
}

} // namespace

void addAidOptions(QCommandLineParser &parser)
{
    parser.addOption({Muster,
                      QStringLiteral("Muster auf den Farben, für farbenblinde Kinder. Die Taste %1 "
                                     "schaltet sie jederzeit ein und aus.")
                          .arg(QLatin1String(ui::PatternKeyName))});
    parser.addOption({Zoom,
                      QStringLiteral("Vergrößert das ganze Fenster um den Faktor (%1 bis %2), "
                                     "zum Beispiel 2 oder 1,5 für den Beamer.")
                          .arg(german(SmallestZoom))
                          .arg(german(LargestZoom)),
                      QStringLiteral("Faktor")});
    parser.addOption({Vollbild,
                      QStringLiteral("Füllt den ganzen Bildschirm, so groß es in gleichen "
                                     "Verhältnissen geht.")});
    parser.addOption({Vorlesen,
                      QStringLiteral("Das Spielfeld wird für Screenreader zu einer Tabelle, die "
                                     "man mit Tab erreicht und mit den Pfeiltasten Quadrat für "
                                     "Quadrat abgeht, auch wenn kein Screenreader erkannt wird.")});
}

AidOptions readAidOptions(const QCommandLineParser &parser)
{
    AidOptions options;
    options.muster = parser.isSet(Muster);
    options.vollbild = parser.isSet(Vollbild);
    options.vorlesen = parser.isSet(Vorlesen);
    if (parser.isSet(Zoom)) {
        options.zoom = readFactor(parser.value(Zoom));
        if (!options.zoom)
            options.error = QStringLiteral("Der Zoom-Faktor muss eine Zahl von %1 bis %2 sein, "
                                           "nicht \"%3\".")
                                .arg(german(SmallestZoom))
                                .arg(german(LargestZoom))
                                .arg(parser.value(Zoom));
    }
    if (options.zoom && options.vollbild)
        options.error = QStringLiteral("--zoom und --vollbild gehen nicht zusammen: "
                                       "--vollbild wählt den Faktor selbst.");
    return options;
}

} // namespace app
