// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: the settings it starts with, or the text to print and the
// code to end with at once. Every option comes from the table of settings keys, apart from
// help, version and --einstellungen. Qt Core only.

#include "aid_options.h"
#include "record_options.h"
#include "settings.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QCommandLineParser;

namespace app {

struct CommandLine {
    // Set when the program ends without a window: 0 after help, version, the settings or a
    // report, 1 after a wrong command line or a report that cannot be made.
    std::optional<int> exitCode{};
    // What to print before ending: help, version, the settings or a report for standard
    // output, an error for standard error.
    QString text{};
    // The settings from all sources, the command line last.
    Settings settings{};
    // The language the game speaks: the settings', else the system's if the game speaks it,
    // else German.
    QString sprache{};
    // The aids the window starts with, as the settings ask.
    AidOptions aids{};
    // Where the game is recorded.
    RecordOptions record{};
    // With Fortsetzen: the score this child's last recorded game ended with, if any.
    std::optional<std::uint16_t> fortsetzung{};
    // Lines for standard error before anything else: the settings' warnings, unless the
    // text shows them.
    QStringList warnings{};
};

// Whether anything the teacher set up does not work as set: a warning about the settings,
// or a record folder that cannot take the record.
bool hasSettingsProblems(const CommandLine &commandLine);

// Reads the arguments as the application holds them, the program's name first, and lays
// them over the settings files given (none by default). Speaks the language they choose
// (language::use) from then on, in its own answers too. Needs the application object for
// the program's name and version; the window's application must not exist yet, as the
// zoom is fixed with it. So Qt's window options (-platform, -style) are not taken out
// beforehand and count as unknown; their environment variables serve instead.
CommandLine readCommandLine(const QStringList &arguments, const SettingsFiles &files = {});

// Declares an option for every key that has one, with its help text.
void addSettingOptions(QCommandLineParser &parser);

// The values of the options given to a parser that has parsed the command line; false, with
// the reason, when one is not allowed.
bool readSettingOptions(const QCommandLineParser &parser, OptionValues &values, QString &error);

// Prints a command line's text where it belongs, followed by a line break.
void printCommandLineText(const CommandLine &commandLine);

// Prints each line for standard error, as it is.
void printWarnings(const QStringList &lines);

} // namespace app
