// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command-line options of the aids: patterns, a zoom factor, filling the screen, the
// number pad and the hidden mouse pointer for a touch screen.

#include <QString>

#include <optional>

class QCommandLineParser;
class TMosaikaF;

namespace app {

inline constexpr double SmallestZoom = 0.5;
inline constexpr double LargestZoom = 5.0;

struct AidOptions {
    bool muster = false;        // patterns on from the start
    std::optional<double> zoom; // scale the window by this factor
    bool vollbild = false;      // fill the screen
    bool ziffernblock = false;  // the number pad, touch screen or not
    bool ohneMauszeiger = false; // no mouse pointer over the window
    QString error;              // why the options cannot be used; empty if they can
};

// Declares --muster, --zoom FAKTOR, --vollbild, --ziffernblock and --ohne-mauszeiger, with
// their German help texts.
void addAidOptions(QCommandLineParser &parser);

// Reads the aids' options from a parser that has parsed the command line.
AidOptions readAidOptions(const QCommandLineParser &parser);

// Whether the window shows the number pad: when asked for, or when a touch screen is
// connected. Needs the application object.
bool numberPadWanted(const AidOptions &options);

// Gives the window the aids that the options ask for; before it is shown.
void applyAids(TMosaikaF &window, const AidOptions &options);

} // namespace app
