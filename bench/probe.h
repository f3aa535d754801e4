// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One measured process: a window that is shown, then either closed at once ("start": how
// long the process took to show it) or left waiting for input for a number of seconds
// ("wait": processor time, peak memory and the pace of its timer). Prints one line of
// key=value pairs for the benchmark table.
//   <probe> start
//   <probe> wait SECONDS

#include "launch.h"

#include <QTimer>
#include <QWidget>

#include <functional>

namespace bench {

struct Subject {
    QWidget *window = nullptr;
    QTimer *tick = nullptr;               // the 100 ms timer whose pace is measured
    std::function<void()> beginWaiting;   // brings the window into its waiting state
    std::function<void()> endWaiting;     // ends the wait and closes the window
};

// Runs the probe on the application's arguments and returns the exit code.
int runProbe(const Subject &subject);

} // namespace bench
