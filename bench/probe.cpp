// SPDX-License-Identifier: GPL-3.0-or-later
#include "probe.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QWindow>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

namespace bench {

namespace {

constexpr int SettleMs = 500;  // from the window shown to the wait begun
constexpr int LeadInMs = 1000; // from the wait begun to the measurement begun
constexpr int TicksPerSecond = 10;
constexpr int SpareMs = 5000;  // a tick that never comes does not hang the probe

double secondsSinceLaunch()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double nowNs = double(now.tv_sec) * 1e9 + double(now.tv_nsec);
    return (nowNs - qEnvironmentVariable(LaunchVariable).toDouble()) / 1e9;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Calls back once: the first time the application runs out of work after its window was
// exposed, that is when the window stands on the screen with everything its start set up.
class ShownWatch : public QObject {
public:
    ShownWatch(QWindow *window, std::function<void()> shown) : window_(window), shown_(std::move(shown))
    {
        window_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !exposed_) {
            exposed_ = true;
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
                if (!shown_)
                    return;
                const auto shown = std::move(shown_);
                shown_ = nullptr;
                shown();
            });
        }
        return false;
    }

private:
    QWindow *window_;
    std::function<void()> shown_;
    bool exposed_ = false;
};

struct Figures {
    double shownSeconds = 0;
    double cpuSeconds = 0;
    int ticks = 0;
    double tickSpanSeconds = 0;
    bool active = false;
    bool entryFocused = false;
    double boardSeconds = 0;
};

// Measures the wait: processor time over the given seconds, and the time the timer takes
// for ten ticks a second of them.
class WaitMeasurement : public QObject {
public:
    WaitMeasurement(const Subject &subject, int seconds, Figures &figures)
        : subject_(subject), seconds_(seconds), figures_(figures)
    {
        // Queued like the game's own tick handler, so that a tick counts once handled.
        connect(subject.tick, &QTimer::timeout, this, [this] { onTick(); }, Qt::QueuedConnection);
    }

    void begin()
    {
        figures_.active = subject_.window->isActiveWindow();
        figures_.entryFocused = qobject_cast<QLineEdit *>(QApplication::focusWidget()) != nullptr;
        measuring_ = true;
        cpuAtBegin_ = cpuSeconds();
        QTimer::singleShot(seconds_ * 1000, Qt::PreciseTimer, this, [this] {
            figures_.cpuSeconds = cpuSeconds() - cpuAtBegin_;
            cpuDone_ = true;
            finishWhenDone();
        });
        QTimer::singleShot(seconds_ * 1000 + SpareMs, this, [this] {
            ticksDone_ = true;
            finishWhenDone();
        });
    }

private:
    void onTick()
    {
        if (!measuring_ || ticksDone_)
            return;
        if (figures_.ticks == 0)
            clock_.start();
        else if (figures_.ticks == seconds_ * TicksPerSecond) {
            figures_.tickSpanSeconds = double(clock_.nsecsElapsed()) / 1e9;
            ticksDone_ = true;
            finishWhenDone();
            return;
        }
        ++figures_.ticks;
    }

    void finishWhenDone()
    {
        if (cpuDone_ && ticksDone_ && !finished_) {
            finished_ = true;
            subject_.endWaiting();
        }
    }

    const Subject &subject_;
    int seconds_;
    Figures &figures_;
    QElapsedTimer clock_;
    double cpuAtBegin_ = 0;
    bool measuring_ = false;
    bool cpuDone_ = false;
    bool ticksDone_ = false;
    bool finished_ = false;
};

// Measures a board's start: from the call of the click's handler until the application
// first runs out of work with the board's first question shown. The handler may run the
// whole board inside it, so the end is seen from inside, where the application waits.
class BoardMeasurement : public QObject {
public:
    BoardMeasurement(const Subject &subject, Figures &figures) : subject_(subject), figures_(figures) {}

    void begin()
    {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (finished_ || !clock_.isValid() || !subject_.boardStands())
                return;
            finished_ = true;
            figures_.boardSeconds = double(clock_.nsecsElapsed()) / 1e9;
            figures_.cpuSeconds = cpuSeconds() - cpuAtBegin_;
            subject_.endWaiting();
        });
        cpuAtBegin_ = cpuSeconds();
        clock_.start();
        subject_.startBoard();
    }

private:
    const Subject &subject_;
    Figures &figures_;
    QElapsedTimer clock_;
    double cpuAtBegin_ = 0;
    bool finished_ = false;
};

} // namespace

long peakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int runProbe(const Subject &subject)
{
    const QStringList args = QCoreApplication::arguments();
    const bool waiting = args.size() > 2 && args[1] == QLatin1String("wait");
    const bool board = args.size() > 1 && args[1] == QLatin1String("board") && subject.startBoard;
    const int seconds = waiting ? std::max(1, args[2].toInt()) : 0;

    Figures figures;
    WaitMeasurement measurement(subject, seconds, figures);
    BoardMeasurement boardMeasurement(subject, figures);
    subject.window->winId(); // the watch must be on the window before its first exposure
    ShownWatch watch(subject.window->windowHandle(), [&] {
        figures.shownSeconds = secondsSinceLaunch();
        if (board) {
            // Queued, so that the click comes from the event loop, as a player's does.
            QTimer::singleShot(SettleMs, subject.window, [&] { boardMeasurement.begin(); });
            return;
        }
        if (!waiting) {
            QCoreApplication::exit(0);
            return;
        }
        QTimer::singleShot(SettleMs, subject.window, [&] {
            subject.window->activateWindow();
            QTimer::singleShot(LeadInMs, &measurement, [&] { measurement.begin(); });
            subject.beginWaiting();
        });
    });
    subject.window->show();
    const int code = QCoreApplication::exec();

    std::printf("shown_s=%.4f cpu_s=%.4f rss_kb=%ld ticks=%d tick_span_s=%.4f active=%d focus=%d board_s=%.4f %s\n",
                figures.shownSeconds, figures.cpuSeconds, peakResidentKb(), figures.ticks,
                figures.tickSpanSeconds, int(figures.active), int(figures.entryFocused), figures.boardSeconds,
                subject.describe ? qPrintable(subject.describe()) : "");
    return code;
}

} // namespace bench
