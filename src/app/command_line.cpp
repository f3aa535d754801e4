// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "language/language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>
#include <QScopeGuard>
#include <QTranslator>

#include <cstdio>

namespace app {

namespace {

const QString Sprache = QStringLiteral("sprache");

// Where Qt's German catalogue words the parser's messages otherwise, the game keeps its own
// German: quotes as German prints them.
class ParserInGerman : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        static const QHash<QByteArray, QString> german = {
            {"Unknown option '%1'.", QStringLiteral("Unbekannte Option „%1“.")},
            {"Missing value after '%1'.", QStringLiteral("Nach „%1“ fehlt ein Wert.")},
            {"Unexpected value after '%1'.", QStringLiteral("Nach „%1“ ist kein Wert erlaubt.")},
        };
        if (qstrcmp(context, "QCommandLineParser") != 0)
            return {};
        return german.value(source);
    }

    bool isEmpty() const override { return false; }
};

QCommandLineOption languageOption()
{
    return {Sprache,
            //: The option --sprache. %1: the codes to choose from, "de, en, tr, uk".
            QCoreApplication::translate("CommandLine",
                                        "Spricht die Sprache CODE (%1). Ohne die Option spricht "
                                        "das Spiel die Sprache des Systems, sonst Deutsch.")
                .arg(language::available().join(QStringLiteral(", "))),
            QCoreApplication::translate("CommandLine", "CODE")};
}

// The language the command line asks for, read before the texts are chosen. Empty when it
// asks for none.
QString askedLanguage(const QStringList &arguments)
{
    QCommandLineParser probe;
    probe.addOption(languageOption());
    probe.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    probe.parse(arguments);
    return probe.isSet(Sprache) ? probe.value(Sprache) : QString();
}

QString languageList()
{
    QStringList entries;
    for (const QString &code : language::available())
        //: One language in the list of languages. %1: its code, %2: its name in itself.
        entries << QCoreApplication::translate("CommandLine", "%1 (%2)")
                       .arg(code, language::nativeName(code));
    return entries.join(QStringLiteral(", "));
}

CommandLine finish(QString text)
{
    return {.exitCode = 0, .text = std::move(text)};
}

CommandLine refuse(const QString &reason)
{
    const QString program = QCoreApplication::applicationName();
    return {.exitCode = 1,
            //: A wrong command line. %1: the program's name, %2: what is wrong.
            .text = QCoreApplication::translate("CommandLine",
                                                "%1: %2\nAlle Optionen zeigt „%1 --help“.")
                        .arg(program, reason)};
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments)
{
    // The language comes first: every text below is in it.
    const QString asked = askedLanguage(arguments);
    const bool known = language::isAvailable(asked);
    language::use(known ? asked : language::systemChoice());
    ParserInGerman german;
    if (language::current() == QLatin1String(language::Source))
        QCoreApplication::installTranslator(&german);
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });
    if (!asked.isNull() && !known)
        //: An unknown language code. %1: the code given, %2: the list of languages.
        return refuse(QCoreApplication::translate("CommandLine",
                                                  "Die Sprache „%1“ gibt es nicht. Zur Wahl "
                                                  "stehen: %2.")
                          .arg(asked, languageList()));

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Mosaika II – ein Lernspiel für die ersten Stunden der Bruchrechnung."));
    // The options of the program, all of them.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Zeigt diese Hilfe an und endet."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Zeigt die Version an und endet."));
    parser.addOptions({help, version});
    addAidOptions(parser);
    addRecordOptions(parser);
    parser.addOption(languageOption());

    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return refuse(QCoreApplication::translate("CommandLine", "Unerwartetes Argument „%1“.")
                          .arg(extra.first()));
    if (parser.isSet(help))
        return finish(parser.helpText().trimmed());
    if (parser.isSet(version))
        //: %1: the version number.
        return finish(QCoreApplication::translate("CommandLine",
                                                  "Mosaika II, Version %1\n"
                                                  "Freie Software unter der GNU General Public "
                                                  "License, Version 3 oder später "
                                                  "(GPL-3.0-or-later).")
                          .arg(QCoreApplication::applicationVersion()));
    const AidOptions aids = readAidOptions(parser);
    if (!aids.error.isEmpty())
        return refuse(aids.error);
    const RecordOptions record = readRecordOptions(parser);
    if (!record.error.isEmpty())
        return refuse(record.error);
    return {.aids = aids, .sprache = language::current(), .record = record};
}

void printCommandLineText(const CommandLine &commandLine)
{
    std::FILE *stream = commandLine.exitCode == 0 ? stdout : stderr;
    std::fputs(qPrintable(commandLine.text + QLatin1Char('\n')), stream);
    std::fflush(stream);
}

} // namespace app
