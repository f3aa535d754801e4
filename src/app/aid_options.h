// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command-line options of the aids: patterns, a zoom factor, filling the screen.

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
    QString error;              // why the options cannot be used; empty if they can
};

// Declares --muster, --zoom FAKTOR and --vollbild, with their German help texts.
void addAidOptions(QCommandLineParser &parser);

// Reads the aids' options from a parser that has parsed the command line.
AidOptions readAidOptions(const QCommandLineParser &parser);

} // namespace app
