// SPDX-License-Identifier: GPL-3.0-or-later
// MosaikaIIP: the program's entry. Its command line offers help, the version, the aids
// (patterns, a zoom, the full screen), the language, and the class record with its report;
// without them it reads and writes no files.

#include "aids.h"
#include "language/language.h"
#include "command_line.h"
#include "mosaikaf.h"
#include "patterns_view.h"
#include "program.h"
#include "record_commands.h"
#include "zoom.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    app::nameProgram();
    app::CommandLine commandLine;
    {
        // Read without a window's application, so that help, version and a wrong option are
        // answered also where no display is at hand.
        QCoreApplication reader(argc, argv);
        commandLine = app::readCommandLine(QCoreApplication::arguments());
    }
    if (commandLine.exitCode) {
        app::printCommandLineText(commandLine);
        return *commandLine.exitCode;
    }
    if (!commandLine.record.auswertung.isEmpty())
        return app::printReport(commandLine.record);

    // Qt fixes the zoom when the window's application is built.
    app::prepareZoom(commandLine.aids, argc, argv);
    QApplication app(argc, argv);
    language::use(commandLine.sprache);
    app::setProgramIcon();
    TMosaikaF MosaikaF;
    MosaikaF.aids->patterns().setEnabled(commandLine.aids.muster);
    if (!commandLine.record.protokoll.isEmpty())
        app::startRecord(MosaikaF, commandLine.record.protokoll);
    app::showWindow(MosaikaF, commandLine.aids);
    return app.exec();
}
