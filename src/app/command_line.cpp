// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "record_commands.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>
#include <QScopeGuard>
#include <QTranslator>

#include <cstdio>

namespace app {

namespace {

// The parser's own words (the usage line, the headings, its error messages) in German,
// whatever the system's language: every text of the program is German.
class ParserInGerman : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        static const QHash<QByteArray, QString> german = {
            {"Usage: %1", QStringLiteral("Aufruf: %1")},
            {"[options]", QStringLiteral("[Optionen]")},
            {"Options:", QStringLiteral("Optionen:")},
            {"Unknown option '%1'.", QStringLiteral("Unbekannte Option „%1“.")},
            {"Unknown options: %1.", QStringLiteral("Unbekannte Optionen: %1.")},
            {"Missing value after '%1'.", QStringLiteral("Nach „%1“ fehlt ein Wert.")},
            {"Unexpected value after '%1'.", QStringLiteral("Nach „%1“ ist kein Wert erlaubt.")},
        };
        if (qstrcmp(context, "QCommandLineParser") != 0)
            return {};
        return german.value(source);
    }

    bool isEmpty() const override { return false; }
};

CommandLine finish(QString text)
{
    return {.exitCode = 0, .text = std::move(text)};
}

CommandLine refuse(const QString &reason)
{
    const QString program = QCoreApplication::applicationName();
    return {.exitCode = 1,
            .text = QStringLiteral("%1: %2\nAlle Optionen zeigt „%1 --help“.").arg(program, reason)};
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments)
{
    ParserInGerman german;
    QCoreApplication::installTranslator(&german);
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Mosaika II – ein Lernspiel für die ersten Stunden der Bruchrechnung."));
    // The options of the program, all of them.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Zeigt diese Hilfe an und endet."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Zeigt die Version an und endet."));
    parser.addOptions({help, version});
    addAidOptions(parser);
    addRecordOptions(parser);

    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return refuse(QStringLiteral("Unerwartetes Argument „%1“.").arg(extra.first()));
    if (parser.isSet(help))
        return finish(parser.helpText().trimmed());
    if (parser.isSet(version))
        return finish(QStringLiteral("Mosaika II, Version %1\n"
                                     "Freie Software unter der GNU General Public License, "
                                     "Version 3 oder später (GPL-3.0-or-later).")
                          .arg(QCoreApplication::applicationVersion()));
    const AidOptions aids = readAidOptions(parser);
    if (!aids.error.isEmpty())
        return refuse(aids.error);
    const RecordOptions record = readRecordOptions(parser);
    if (!record.error.isEmpty())
        return refuse(record.error);
    if (!record.auswertung.isEmpty()) {
        const Printout report = reportOn(record.auswertung, record.html);
        return {.exitCode = report.exitCode, .text = report.text};
    }
    return {.aids = aids, .record = record};
}

void printCommandLineText(const CommandLine &commandLine)
{
    std::FILE *stream = commandLine.exitCode == 0 ? stdout : stderr;
    std::fputs(qPrintable(commandLine.text + QLatin1Char('\n')), stream);
    std::fflush(stream);
}

} // namespace app
