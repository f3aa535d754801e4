// SPDX-License-Identifier: GPL-3.0-or-later
// The game as the benchmark measures it: started as the program starts it, then waiting
// for the answer to the first question of a level-1 board.

#include "mosaikaf.h"
#include "probe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TMosaikaF MosaikaF;
    return bench::runProbe({&MosaikaF, MosaikaF.Timer1, [&MosaikaF] { MosaikaF.StartBClick(); },
                            [&MosaikaF] { MosaikaF.EndePClick(); }});
}
