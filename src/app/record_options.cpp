// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace app {

namespace {

// Declares the report's command-line options on a parser and turns what was parsed into a
// RecordOptions. The names are constants because declaring, testing and reading an option must all
// use the same text. addReportOptions has to run before the parser parses, readReportOptions and
// unexpectedArgument after it. Nothing is printed here: options that cannot be used leave a
// sentence in `error`, for the caller to look at before the other fields.
const QString Auswertung = QStringLiteral("auswertung");
const QString Html = QStringLiteral("html");
const QString Ersetzen = QStringLiteral("ersetzen");
const QString Bericht = QStringLiteral("bericht");
const QString Von = QStringLiteral("von");
const QString Bis = QStringLiteral("bis");

// A day as ISO 8601 writes it, 2026-09-01; any other form is refused.
QDate dayFrom(const QCommandLineParser &parser, const QString &name, QString &error)
{
    // An option that was not given yields a null day and leaves `error` alone; a null day means no
    // limit on that side.
    if (!parser.isSet(name))
        return {};
    const QString text = parser.value(name);
    const QDate day = QDate::fromString(text, Qt::ISODate);
    // The ISO parse alone also takes a day with more text after it, such as 2026-09-01T10:00 with
    // its 16 characters; the length check holds the value to the ten of a plain day.
    if (!day.isValid() || text.size() != 10)
        //: %1: the option, %2: what was given.
        error = QCoreApplication::translate("Record", "Nach „--%1“ steht „%2“; erwartet wird ein Tag wie 2026-09-01.").arg(name, text);
    return day;
}

} // namespace

void addReportOptions(QCommandLineParser &parser)
{
    parser.addOption({Auswertung,
                      QCoreApplication::translate("Record", "Zeigt die Auswertung aller Aufzeichnungen im Ordner und seinen "
                         "Unterordnern, je Kind, und endet."),
                      QCoreApplication::translate("Record", "Ordner")});
    parser.addOption({Html,
                      QCoreApplication::translate("Record", "Schreibt die Auswertung zusätzlich als Seite für den Browser in "
                         "die Datei (nur mit --auswertung)."),
                      QCoreApplication::translate("Record", "Datei")});
    // Without a value name the parser treats the option as a switch that takes no argument.
    parser.addOption({Ersetzen,
                      QCoreApplication::translate("Record", "Erlaubt --html, eine Datei zu ersetzen, die keine Seite der Auswertung ist.")});
    // Also a switch, since QCommandLineParser has no options whose value may be left out: the
    // folder after it arrives as a positional argument.
    parser.addOption({Bericht,
                      QCoreApplication::translate("Record", "Öffnet die Auswertung des Ordners (ohne Ordner: des Protokoll-Ordners) als "
                         "Seite im Browser und endet.")});
    parser.addOption({Von, QCoreApplication::translate("Record", "Wertet nur Spiele aus, die an diesem Tag oder später begannen."),
                      QCoreApplication::translate("Record", "JJJJ-MM-TT")});
    parser.addOption({Bis, QCoreApplication::translate("Record", "Wertet nur Spiele aus, die an diesem Tag oder früher begannen."),
                      QCoreApplication::translate("Record", "JJJJ-MM-TT")});
}

QString unexpectedArgument(const QCommandLineParser &parser)
{
    const QStringList extra = parser.positionalArguments();
    // With "--bericht A B" one argument is taken, so B is returned; without --bericht nothing is
    // taken and "A B" gives A.
    const qsizetype taken = parser.isSet(Bericht) ? 1 : 0;
    return extra.size() > taken ? extra[taken] : QString();
}

RecordOptions readReportOptions(const QCommandLineParser &parser)
{
    // The parser gives an empty string for an option that was not given, so an empty field stands
    // for "absent".
    RecordOptions options{.auswertung = parser.value(Auswertung),
                          .html = parser.value(Html),
                          .ersetzen = parser.isSet(Ersetzen),
                          .bericht = parser.isSet(Bericht)};
    if (options.bericht && !parser.positionalArguments().isEmpty())
        options.berichtOrdner = parser.positionalArguments().front();
    // "--html=" leaves the same empty field as no --html at all; only isSet tells them apart, and
    // without this check the option would be passed over in silence.
    for (const QString &name : {Auswertung, Html}) {
        if (parser.isSet(name) && parser.value(name).isEmpty())
            options.error = QCoreApplication::translate("Record", "Nach „--%1“ fehlt ein Name.").arg(name);
    }
    // Both days share one `error`, so when both are wrong the sentence about --bis is the one that
    // stays.
    options.von = dayFrom(parser, Von, options.error);
    options.bis = dayFrom(parser, Bis, options.error);
    if (!options.error.isEmpty())
        return options;
    // Only the first rule that is broken is reported. The same day for --von and --bis passes and
    // leaves a range of one day.
    if (parser.isSet(Html) && !parser.isSet(Auswertung))
        options.error = QCoreApplication::translate("Record", "--html geht nur zusammen mit --auswertung.");
    else if (options.ersetzen && !parser.isSet(Html))
        options.error = QCoreApplication::translate("Record", "--ersetzen geht nur zusammen mit --html.");
    else if (options.bericht && parser.isSet(Auswertung))
        options.error = QCoreApplication::translate("Record", "--bericht und --auswertung gehen nicht zusammen.");
    else if ((parser.isSet(Von) || parser.isSet(Bis)) && !options.reports())
        options.error = QCoreApplication::translate("Record", "--von und --bis gehen nur zusammen mit --auswertung oder --bericht.");
    else if (options.von.isValid() && options.bis.isValid() && options.bis < options.von)
        options.error = QCoreApplication::translate("Record", "Der Tag nach --bis liegt vor dem nach --von.");
    return options;
}

} // namespace app
