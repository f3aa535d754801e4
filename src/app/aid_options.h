// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The aids and the window's size as the settings ask: patterns, a zoom factor, filling the
// screen, the board for screen readers, the number pad and the hidden mouse pointer.

#include <optional>

namespace app {

class Settings;

struct AidOptions {
    bool muster = false;        // patterns on from the start
    std::optional<double> zoom; // scale the window by this factor
    bool vollbild = false;      // choose the factor that fills the screen
    bool kiosk = false;         // fill the screen whatever the factor, locked
    bool vorlesen = false;      // the board a table for screen readers, detected or not
    bool ziffernblock = false;  // the number pad, touch screen or not
    bool ohneMauszeiger = false; // no mouse pointer over the window
};

AidOptions aidOptions(const Settings &settings);

} // namespace app
