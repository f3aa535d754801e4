// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One measured process: a window that is shown, then either closed at once ("start": how
// long the process took to show it), left waiting for input for a number of seconds
// ("wait": processor time, peak memory and the pace of its timer), or given a board
// ("board": the time from the click that starts it until the window stands still with it).
// Prints one line of key=value pairs for the benchmark table.
//   <probe> start
//   <probe> wait SECONDS
//   <probe> board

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
    std::function<void()> startBoard;     // what a click on the start panel does
    std::function<bool()> boardStands;    // whether the board's first question is shown
    std::function<QString()> describe;    // more key=value pairs for the output line
};

// Runs the probe on the application's arguments and returns the exit code.
int runProbe(const Subject &subject);

// The process's peak resident memory so far, in KiB.
long peakResidentKb();

} // namespace bench
