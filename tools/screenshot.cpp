// SPDX-License-Identifier: GPL-3.0-or-later
// Grabs the window to a PNG, as a player would see it: at the start, or with a board of the
// given level posed (the first question open), from a fixed seed. The aids' options work as
// in the game; with --vollbild the grab is the whole screen.
//   mosaika_screenshot [--muster] [--zoom FAKTOR | --vollbild] OUT.png [LEVEL [SEED]]

#include "aid_options.h"
#include "aids.h"
#include "mosaikaf.h"
#include "patterns_view.h"
#include "zoom.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const ui::AidOptions aids = ui::scanAidOptions(arguments);
    if (!aids.error.isEmpty()) {
        qWarning("%s", qPrintable(aids.error));
        return 2;
    }
    ui::prepareZoom(aids, argc, argv);

    QApplication app(argc, argv);
    QCommandLineParser parser;
    ui::addAidOptions(parser);
    parser.process(app);
    const QStringList rest = parser.positionalArguments();
    if (rest.isEmpty()) {
        qWarning("usage: mosaika_screenshot [--muster] [--zoom FAKTOR | --vollbild] OUT.png "
                 "[LEVEL [SEED]]");
        return 2;
    }
    const QString out = rest.at(0);
    const int level = rest.size() > 1 ? rest.at(1).toInt() : 0;
    const auto seed = rest.size() > 2 ? rest.at(2).toUInt() : 1u;

    TMosaikaF w;
    w.aids->patterns().setEnabled(aids.muster);
    ui::showWindow(w, aids);
    QCoreApplication::processEvents(); // the first activation

    int status = 0;
    const auto save = [&] {
        if (!w.grab().save(out))
            status = 1;
        w.EndePClick();
    };
    if (level == 0) {
        save();
        return status;
    }

    w.zufall.seed(seed);
    w.stand.Niveau = static_cast<std::uint8_t>(level);
    QTimer::singleShot(300, &w, save);
    QTimer::singleShot(0, &w, &TMosaikaF::StartBClick);
    app.exec();
    return status;
}
