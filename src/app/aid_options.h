// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command-line options of the aids: patterns, a zoom factor, filling the screen, the
// board for screen readers.

#include <QString>

#include <optional>

class QCommandLineParser;

namespace app {

inline constexpr double SmallestZoom = 0.5;
inline constexpr double LargestZoom = 5.0;

struct AidOptions {
    bool muster = false;        // patterns on from the start
    std::optional<double> zoom; // scale the window by this factor
    bool vollbild = false;      // fill the screen
    bool vorlesen = false;      // the board a table for screen readers, detected or not
    QString error;              // why the options cannot be used; empty if they can
};

// Declares --muster, --zoom FAKTOR, --vollbild and --vorlesen, with their German help texts.
void addAidOptions(QCommandLineParser &parser);

// Reads the aids' options from a parser that has parsed the command line.
AidOptions readAidOptions(const QCommandLineParser &parser);

} // namespace app
