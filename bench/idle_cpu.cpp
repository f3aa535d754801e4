// SPDX-License-Identifier: GPL-3.0-or-later
// Processor time of a game that waits for an answer at the real 100 ms tick, against a
// bare Qt window with the same timer. Prints, never asserts.
//   bench_idle_cpu [SECONDS]   (default 60)

#include "mosaikaf.h"

#include <QApplication>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the event loop for the given time and returns the processor time it took.
double measureLoop(int seconds)
{
    double begin = 0;
    double end = 0;
    QTimer::singleShot(0, [&] {
        begin = cpuSeconds();
        QTimer::singleShot(seconds * 1000, [&] {
            end = cpuSeconds();
            QCoreApplication::exit(0);
        });
    });
    QCoreApplication::exec();
    return end - begin;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 60;

    QWidget bare;
    QTimer tick;
    int ticks = 0;
    QObject::connect(&tick, &QTimer::timeout, &bare, [&ticks] { ++ticks; });
    tick.setTimerType(Qt::PreciseTimer);
    tick.start(TMosaikaF::TickMs);
    bare.resize(922, 719);
    bare.show();
    const double bareCpu = measureLoop(seconds);
    tick.stop();
    bare.hide();

    TMosaikaF game;
    game.show();
    QCoreApplication::processEvents();
    game.stand.Ruhezeit = 0;
    double gameCpu = 0;
    QTimer::singleShot(0, [&] {
        const double begin = cpuSeconds();
        QTimer::singleShot(seconds * 1000, [&] {
            gameCpu = cpuSeconds() - begin;
            game.EndePClick(); // ends the wait; the board runs through and returns
        });
        game.StartBClick(); // a level-1 board: it waits for the answer
    });
    QCoreApplication::exec();

    std::printf("idle for %d s at a %d ms tick\n", seconds, TMosaikaF::TickMs);
    std::printf("bare Qt window with the timer: %8.3f s processor time\n", bareCpu);
    std::printf("game waiting for an answer:    %8.3f s processor time\n", gameCpu);
    return 0;
}
