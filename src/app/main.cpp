// SPDX-License-Identifier: GPL-3.0-or-later
// MosaikaIIP: the program's entry. It reads its settings from the system-wide file, the
// user's file and the command line, then prints the report on a class record or opens the
// window in the language they choose; without a record folder set it writes no files.

#include "command_line.h"
#include "language/language.h"
#include "mosaikaf.h"
#include "program.h"
#include "record_commands.h"
#include "window_setup.h"
#include "zoom.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    app::nameProgram();
    app::CommandLine commandLine;
    {
        // Read without a window's application, so that help, version, the settings and a
        // wrong option are answered also where no display is at hand.
        QCoreApplication reader(argc, argv);
        commandLine = app::readCommandLine(QCoreApplication::arguments(), app::SettingsFiles::find());
    }
    app::printWarnings(commandLine.warnings);
    if (commandLine.exitCode) {
        app::printCommandLineText(commandLine);
        return *commandLine.exitCode;
    }

    // Qt fixes the zoom when the window's application is built.
    app::prepareZoom(commandLine.aids, argc, argv);
    QApplication app(argc, argv);
    language::use(commandLine.sprache);
    app::setProgramIcon();
    TMosaikaF MosaikaF;
    app::setUpWindow(MosaikaF, commandLine.settings, commandLine.fortsetzung);
    if (app::hasSettingsProblems(commandLine))
        app::markSettingsProblems(MosaikaF);
    if (!commandLine.record.protokoll.isEmpty())
        app::startRecord(MosaikaF, commandLine.record.protokoll);
    app::showWindow(MosaikaF, commandLine.aids);
    return app.exec();
}
