// SPDX-License-Identifier: GPL-3.0-or-later
// Grabs the window to a PNG, as a player would see it: at the start, or with a board of the
// given level posed (the first question open), from a fixed seed.
//   mosaika_screenshot OUT.png [LEVEL [SEED]]

#include "mosaikaf.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: mosaika_screenshot OUT.png [LEVEL [SEED]]");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const int level = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    const auto seed = argc > 3 ? QString::fromLocal8Bit(argv[3]).toUInt() : 1u;

    TMosaikaF w;
    w.show();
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
