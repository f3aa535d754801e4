// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The zoom for the projector. Qt scales every window by a factor that it fixes when the
// application object is built: all sizes and positions stay as the layout gives them, and
// text and lines are drawn at the screen's full resolution. To fill the screen, the
// screen is measured first by a short-lived application object.

#include "aid_options.h"

#include <QSizeF>

class TMosaikaF;

namespace app {

// The largest factor by which a window of the given size fits the screen, both in the
// same units.
double fillFactor(QSizeF screen, QSizeF window);

// The factor a window is shown at when the asked one is too large for the screen's
// available area: the largest that fits; otherwise the asked one.
double fittingFactor(double asked, QSizeF available, QSizeF window);

// Sets Qt's scale factor as the options ask, and no larger than the screen's available area
// allows (saying so on standard error); must run before the application object is built.
// argc and argv are those the application object will get. The window's width counts the
// number pad where it will show.
void prepareZoom(const AidOptions &options, int argc, char **argv);

// Shows the window: filling its screen with the layout centred (full screen or locked), or
// as designed.
void showWindow(TMosaikaF &window, const AidOptions &options);

} // namespace app
