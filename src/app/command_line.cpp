// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "language/language.h"
#include "printable.h"
#include "record/writer.h"
#include "report_command.h"
#include "resume.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>
#include <QScopeGuard>
#include <QTranslator>

#include <algorithm>
#include <cstdio>

namespace app {

namespace {

// The parser's own words (the usage line, the headings, its error messages) in the game's
// German, with quotes as German prints them, also where Qt's German catalogue is missing.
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

QString said(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

// The language the command line asks for, read before any text is chosen; empty when it
// asks for none or for one the game does not speak (the full reading says so).
QString askedLanguage(const QStringList &arguments)
{
    const Key &key = *findKey(keys::Sprache);
    QCommandLineParser probe;
    probe.addOption({key.option, {}, QStringLiteral("CODE")});
    probe.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    probe.parse(arguments);
    return key.kind->read(probe.value(key.option)).value_or(QVariant()).toString();
}

// The language to speak: the one asked for on the command line, unless the system's file
// fixes another; else the files'; else the system's.
QString chooseLanguage(const QStringList &arguments, const SettingsFiles &files)
{
    const Settings fromFiles = loadSettings(files, {});
    const Setting &inFiles = fromFiles.setting(keys::Sprache);
    const QString asked = askedLanguage(arguments);
    if (!asked.isEmpty() && !inFiles.fixed)
        return asked;
    return inFiles.value.isValid() ? inFiles.value.toString() : language::systemChoice();
}

// What Fortsetzen does for this login, for --einstellungen.
QString resumeStatus(std::optional<std::uint16_t> score, const QString &login)
{
    if (score)
        //: %1: the login, %2: the points.
        return said(QT_TRANSLATE_NOOP("CommandLine", "%1 spielt weiter mit %2 Punkten aus dem letzten Spiel."))
            .arg(printable(login))
            .arg(*score);
    //: %1: the login.
    return said(QT_TRANSLATE_NOOP("CommandLine", "Für %1 gibt es kein Spiel fortzusetzen; es beginnt auf dem "
                                                 "Startniveau."))
        .arg(printable(login));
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
            .text = said(QT_TRANSLATE_NOOP("CommandLine", "%1: %2\nAlle Optionen zeigt „%1 --help“."))
                        .arg(program, reason)};
}

// How the key is written in a file, for the help.
QString inFile(const Key &key)
{
    // The file's words stay German in every language: "ja", the keys, the defaults.
    const QString value = key.kind->isSwitch() ? QStringLiteral("ja")
                                               : QStringLiteral("<%1>").arg(key.kind->valueName());
    if (key.fallback.isEmpty())
        //: How a key is written in a settings file. %1: the key, %2: its value.
        return said(QT_TRANSLATE_NOOP("CommandLine", "Datei: %1=%2.")).arg(key.name, value);
    //: How a key is written in a settings file. %1: the key, %2: its value, %3: its default.
    return said(QT_TRANSLATE_NOOP("CommandLine", "Datei: %1=%2, Vorgabe %3.")).arg(key.name, value, key.fallback);
}

// The text in lines of at most 79 characters, each after the indent.
QString wrapped(const QString &text, int indent)
{
    constexpr qsizetype Width = 79;
    const QString margin(indent, QLatin1Char(' '));
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && margin.size() + line.size() + 1 + word.size() > Width) {
            lines << margin + line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines << margin + line;
    return lines.join(QLatin1Char('\n'));
}

// Where the settings files are and how they meet the options, after the options.
QString filesHelp()
{
    //: After the options in --help. „Datei:“ as in the options' texts above it.
    QStringList text = {wrapped(said(QT_TRANSLATE_NOOP(
        "CommandLine",
        "Einstellungsdateien: /etc/xdg/mosaika/mosaika.conf für alle Anmeldungen (von der IT "
        "eingerichtet) und ~/.config/mosaika/mosaika.conf für die eigene, im INI-Format, mit "
        "den Schlüsseln, die oben nach „Datei:“ stehen. Die eigene Datei geht der des Systems "
        "vor, eine Option beiden. Nur in der Datei des Systems gilt:")), 0)};
    for (const Key &key : settingKeys()) {
        if (key.option.isEmpty())
            text << QStringLiteral("  %1=<%2>").arg(key.name, key.kind->allowed())
                 << wrapped(key.help(), 6);
    }
    return text.join(QLatin1Char('\n'));
}

const QString ShowSettings = QStringLiteral("einstellungen");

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
        written << printable(asWritten(arguments, name));
    written.removeDuplicates();
    QString text = written.size() == 1
        ? said(QT_TRANSLATE_NOOP("CommandLine", "Unbekannte Option „%1“.")).arg(written.first())
        : said(QT_TRANSLATE_NOOP("CommandLine", "Unbekannte Optionen: %1.")).arg(written.join(QStringLiteral(", ")));
    if (parser.unknownOptionNames().contains(QLatin1String("platform")))
        //: %1: the program's name.
        text += QLatin1Char('\n')
            + said(QT_TRANSLATE_NOOP("CommandLine", "Die Plattform wählt die Umgebungsvariable QT_QPA_PLATFORM, "
                                                    "zum Beispiel: QT_QPA_PLATFORM=offscreen %1"))
                  .arg(QCoreApplication::applicationName());
    return text;
}

} // namespace

void addSettingOptions(QCommandLineParser &parser)
{
    for (const Key &key : settingKeys()) {
        if (key.option.isEmpty())
            continue;
        parser.addOption({key.option, key.help() + QLatin1Char(' ') + inFile(key),
                          key.kind->isSwitch() ? QString() : key.kind->valueName()});
    }
}

bool readSettingOptions(const QCommandLineParser &parser, OptionValues &values, QString &error)
{
    for (const Key &key : settingKeys()) {
        if (key.option.isEmpty() || !parser.isSet(key.option))
            continue;
        const QString text = key.kind->isSwitch() ? QStringLiteral("ja") : parser.value(key.option);
        if (text.trimmed().isEmpty()) {
            error = said(QT_TRANSLATE_NOOP("CommandLine", "Nach „--%1“ fehlt ein Wert.")).arg(key.option);
            return false;
        }
        const std::optional<QVariant> value = key.kind->read(text);
        if (!value) {
            //: %1: the option, %2: the value given, %3: what is allowed.
            error = said(QT_TRANSLATE_NOOP("CommandLine", "--%1 „%2“ geht nicht, erlaubt ist %3."))
                        .arg(key.option, printable(text), key.kind->allowed());
            return false;
        }
        values.append({key.name, *value});
    }
    const auto given = [&](const QString &name) {
        return std::any_of(values.begin(), values.end(), [&](const auto &v) {
            return v.first == name && v.second != defaultValue(*findKey(name));
        });
    };
    if (given(keys::Zoom) && given(keys::Vollbild)) {
        error = said(QT_TRANSLATE_NOOP("CommandLine", "--zoom und --vollbild gehen nicht zusammen: "
                                                      "--vollbild wählt den Faktor selbst."));
        return false;
    }
    return true;
}

CommandLine readCommandLine(const QStringList &arguments, const SettingsFiles &files)
{
    // The language comes first: every text below is in it.
    const QString sprache = chooseLanguage(arguments, files);
    language::use(sprache);
    ParserInGerman german;
    if (language::current() == QLatin1String(language::Source))
        QCoreApplication::installTranslator(&german);
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });

    QCommandLineParser parser;
    parser.setApplicationDescription(
        said(QT_TRANSLATE_NOOP("CommandLine", "Mosaika II – ein Lernspiel für die ersten Stunden der Bruchrechnung.")));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  said(QT_TRANSLATE_NOOP("CommandLine", "Zeigt diese Hilfe an und endet.")));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     said(QT_TRANSLATE_NOOP("CommandLine", "Zeigt die Version an und endet.")));
    const QCommandLineOption showSettings(
        ShowSettings, said(QT_TRANSLATE_NOOP("CommandLine", "Zeigt jede Einstellung, die gilt, und woher sie kommt, "
                                                            "und endet.")));
    parser.addOptions({help, version, showSettings});
    addSettingOptions(parser);
    addReportOptions(parser);

    // "-platform" is one option, not the letters p, l, a, t, f, o, r, m.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(arguments))
        return refuse(parser.unknownOptionNames().isEmpty() ? parser.errorText()
                                                            : unknownOptions(parser, arguments));
    if (const QString extra = unexpectedArgument(parser); !extra.isNull())
        return refuse(said(QT_TRANSLATE_NOOP("CommandLine", "Unerwartetes Argument „%1“.")).arg(printable(extra)));
    if (parser.isSet(help))
        return finish(parser.helpText().trimmed() + QStringLiteral("\n\n") + filesHelp());
    if (parser.isSet(version))
        //: %1: the version number.
        return finish(said(QT_TRANSLATE_NOOP("CommandLine",
                                             "Mosaika II, Version %1\n"
                                             "Freie Software unter der GNU General Public "
                                             "License, Version 3 oder später "
                                             "(GPL-3.0-or-later)."))
                          .arg(QCoreApplication::applicationVersion()));
    OptionValues values;
    QString error;
    if (!readSettingOptions(parser, values, error))
        return refuse(error);
    CommandLine line{.settings = loadSettings(files, values), .sprache = sprache};
    line.warnings = line.settings.warnings;
    line.record = readReportOptions(parser);
    if (!line.record.error.isEmpty())
        return refuse(line.record.error);
    if (line.record.reports()) {
        const Printout report = runReport(line.record, line.settings.value(keys::Protokoll).toString());
        line.exitCode = report.exitCode;
        line.text = report.text;
        return line;
    }
    line.record.protokoll = line.settings.value(keys::Protokoll).toString();
    line.aids = aidOptions(line.settings);
    const bool fortsetzen = line.settings.value(keys::Fortsetzen).toBool() && !line.record.protokoll.isEmpty();
    if (fortsetzen)
        line.fortsetzung = lastScore(line.record.protokoll, QString::fromStdString(record::thisPlayer().login));
    if (!parser.isSet(showSettings))
        return line;
    // The printout lists the warnings itself.
    line.warnings.clear();
    line.exitCode = 0;
    QStringList parts = {describeSettings(line.settings), record::recordStatus(line.record.protokoll)};
    if (fortsetzen)
        parts.last() += QLatin1Char(' ') + resumeStatus(line.fortsetzung, QString::fromStdString(record::thisPlayer().login));
    if (!line.settings.warnings.isEmpty())
        parts << said(QT_TRANSLATE_NOOP("CommandLine", "Nicht alles gilt, wie es dasteht:")) + QLatin1Char('\n')
                + line.settings.warnings.join(QLatin1Char('\n'));
    line.text = parts.join(QStringLiteral("\n\n"));
    return line;
}

bool hasSettingsProblems(const CommandLine &commandLine)
{
    const QString &folder = commandLine.record.protokoll;
    return !commandLine.settings.warnings.isEmpty() || (!folder.isEmpty() && !record::folderProblem(folder).isEmpty());
}

void printCommandLineText(const CommandLine &commandLine)
{
    std::FILE *stream = commandLine.exitCode == 0 ? stdout : stderr;
    std::fputs(qPrintable(commandLine.text + QLatin1Char('\n')), stream);
    std::fflush(stream);
}

void printWarnings(const QStringList &lines)
{
    for (const QString &line : lines)
        std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
}

} // namespace app
