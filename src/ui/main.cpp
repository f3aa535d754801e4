// SPDX-License-Identifier: GPL-3.0-or-later
// MosaikaIIP: the program's entry. It takes no arguments and reads no files.

#include "mosaikaf.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TMosaikaF MosaikaF;
    MosaikaF.show();
    return app.exec();
}
