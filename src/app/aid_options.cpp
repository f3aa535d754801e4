// SPDX-License-Identifier: GPL-3.0-or-later
#include "aid_options.h"

#include "aids.h"
#include "mosaikaf.h"
#include "patterns_view.h"
#include "touch_input.h"

#include <QCommandLineParser>
#include <QLocale>

namespace app {

namespace {

const QString Muster = QStringLiteral("muster");
const QString Zoom = QStringLiteral("zoom");
const QString Vollbild = QStringLiteral("vollbild");
const QString Ziffernblock = QStringLiteral("ziffernblock");
const QString OhneMauszeiger = QStringLiteral("ohne-mauszeiger");

// A factor as a teacher writes it: "2", "1.5" or "1,5".
std::optional<double> readFactor(QString text)
{
    bool ok = false;
    const double factor = text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || factor < SmallestZoom || factor > LargestZoom)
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
    parser.addOption({Ziffernblock,
                      QStringLiteral("Zeigt neben dem Spiel einen Ziffernblock zum Tippen mit dem "
                                     "Finger, auch ohne Touchscreen. Mit Touchscreen erscheint er "
                                     "von selbst.")});
    parser.addOption({OhneMauszeiger,
                      QStringLiteral("Blendet den Mauszeiger über dem Fenster aus, etwa an der "
                                     "interaktiven Tafel.")});
}

AidOptions readAidOptions(const QCommandLineParser &parser)
{
    AidOptions options;
    options.muster = parser.isSet(Muster);
    options.vollbild = parser.isSet(Vollbild);
    options.ziffernblock = parser.isSet(Ziffernblock);
    options.ohneMauszeiger = parser.isSet(OhneMauszeiger);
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

bool numberPadWanted(const AidOptions &options)
{
    return options.ziffernblock || ui::touchScreenPresent();
}

void applyAids(TMosaikaF &window, const AidOptions &options)
{
    window.aids->patterns().setEnabled(options.muster);
    if (numberPadWanted(options))
        window.showNumberPad();
    if (options.ohneMauszeiger)
        ui::hideMousePointer();
}

} // namespace app
