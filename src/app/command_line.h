// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: what it asks of the window, or the text to print and the code
// to end with at once. Every option is declared in readCommandLine, in one place.

#include "aid_options.h"
#include "record_options.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace app {

struct CommandLine {
    // Set when the program ends without a window: 0 after help or version, 1 after a wrong
    // command line.
    std::optional<int> exitCode{};
    // What to print before ending: help or version for standard output, an error for
    // standard error.
    QString text{};
    // The aids the window starts with.
    AidOptions aids{};
    // The language the game speaks: the one asked for, else the system's, else German.
    QString sprache{};
    // Where the game is recorded, or the report to print instead of a game.
    RecordOptions record{};
};

// Reads the arguments as the application holds them, the program's name first, and speaks
// the language they ask for (language::use) from then on, also in its answers. Needs the
// application object for the program's name and version; the window's application must not
// exist yet, as the zoom is fixed with it. So Qt's window options (-platform, -style) are not
// taken out beforehand and count as unknown; their environment variables serve instead.
CommandLine readCommandLine(const QStringList &arguments);

// Prints a command line's text where it belongs, followed by a line break.
void printCommandLineText(const CommandLine &commandLine);

} // namespace app
