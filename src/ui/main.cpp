// SPDX-License-Identifier: GPL-3.0-or-later
// MosaikaIIP: the program's entry. It reads no files; its command line offers help and the
// version.

#include "command_line.h"
#include "mosaikaf.h"
#include "program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ui::nameProgram();
    ui::CommandLine commandLine;
    {
        // Read without a window's application, so that help, version and a wrong option are
        // answered also where no display is at hand.
        QCoreApplication reader(argc, argv);
        commandLine = ui::readCommandLine(QCoreApplication::arguments());
    }
    if (commandLine.exitCode) {
        ui::printCommandLineText(commandLine);
        return *commandLine.exitCode;
    }

    QApplication app(argc, argv);
    ui::setProgramIcon();
    TMosaikaF MosaikaF;
    MosaikaF.show();
    return app.exec();
}
