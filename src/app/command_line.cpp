// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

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

// The argument as it was written for an option the parser does not know: "-platform" rather
// than the parser's "platform".
QString asWritten(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments.sliced(1)) {
        if (argument == QLatin1String("--"))
            break;
        for (const QString &dashes : {QStringLiteral("-"), QStringLiteral("--")}) {
            const QString option = dashes + name;
            if (argument == option || argument.startsWith(option + QLatin1Char('=')))
                return option;
        }
    }
    return name;
}

// Qt's own window options cannot be read from the command line here (see the header); the
// environment variable that serves instead.
QString unknownOptions(const QCommandLineParser &parser, const QStringList &arguments)
{
    QStringList written;
    for (const QString &name : parser.unknownOptionNames())
        written << asWritten(arguments, name);
    written.removeDuplicates();
    QString text = written.size() == 1
        ? QStringLiteral("Unbekannte Option „%1“.").arg(written.first())
        : QStringLiteral("Unbekannte Optionen: %1.").arg(written.join(QStringLiteral(", ")));
    if (parser.unknownOptionNames().contains(QLatin1String("platform")))
        text += QStringLiteral("\nDie Plattform wählt die Umgebungsvariable QT_QPA_PLATFORM, "
                               "zum Beispiel: QT_QPA_PLATFORM=offscreen %1")
                    .arg(QCoreApplication::applicationName());
    return text;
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

    // "-platform" is one option, not the letters p, l, a, t, f, o, r, m.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(arguments))
        return refuse(parser.unknownOptionNames().isEmpty() ? parser.errorText()
                                                            : unknownOptions(parser, arguments));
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
    return {.aids = aids, .record = record};
}

void printCommandLineText(const CommandLine &commandLine)
{
    std::FILE *stream = commandLine.exitCode == 0 ? stdout : stderr;
    std::fputs(qPrintable(commandLine.text + QLatin1Char('\n')), stream);
    std::fflush(stream);
}

} // namespace app
