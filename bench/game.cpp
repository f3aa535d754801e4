// SPDX-License-Identifier: GPL-3.0-or-later
// The game as the benchmark measures it: started as the program starts it (its name, its
// icon, its window), then waiting for the answer to the first question of a level-1 board.

#include "mosaikaf.h"
#include "probe.h"
#include "program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    app::nameProgram();
    QApplication app(argc, argv);
    app::setProgramIcon();
    TMosaikaF MosaikaF;
    return bench::runProbe({&MosaikaF, MosaikaF.Timer1, [&MosaikaF] { MosaikaF.StartBClick(); },
                            [&MosaikaF] { MosaikaF.EndePClick(); }});
}
