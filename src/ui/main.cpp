// SPDX-License-Identifier: GPL-3.0-or-later
// MosaikaIIP: the program's entry. It reads no files; its options switch on the aids.

#include "aid_options.h"
#include "aids.h"
#include "mosaikaf.h"
#include "patterns_view.h"
#include "zoom.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Qt fixes the zoom when the application object is built, so it is read before.
    const ui::AidOptions aids = ui::scanAidOptions(arguments);
    if (!aids.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(aids.error));
        return 1;
    }
    ui::prepareZoom(aids, argc, argv);

    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    ui::addAidOptions(parser);
    parser.process(app);

    TMosaikaF MosaikaF;
    MosaikaF.aids->patterns().setEnabled(aids.muster);
    ui::showWindow(MosaikaF, aids);
    return app.exec();
}
