// SPDX-License-Identifier: GPL-3.0-or-later
// The reference the game is measured against: a bare window of the game's size with the
// same precise 100 ms timer and one entry, focused, whose caret blinks.

#include "probe.h"

#include <QApplication>
#include <QLineEdit>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Reference"));
    window.resize(922, 719);
    QLineEdit entry(&window);
    entry.setGeometry(632, 288, 73, 45); // where the game's numerator entry lies
    QTimer tick;
    int ticks = 0;
    QObject::connect(&tick, &QTimer::timeout, &window, [&ticks] { ++ticks; });
    tick.setTimerType(Qt::PreciseTimer);
    tick.start(100);
    return bench::runProbe({&window, &tick, [&entry] { entry.setFocus(); }, [&window] { window.close(); }});
}
