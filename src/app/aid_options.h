// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The aids and the window's size as the settings ask: patterns, a zoom factor, filling the
// screen.

#include <optional>

namespace app {

class Settings;

struct AidOptions {
    bool muster = false;        // patterns on from the start
    std::optional<double> zoom; // scale the window by this factor
    bool vollbild = false;      // choose the factor that fills the screen
    bool kiosk = false;         // fill the screen whatever the factor, locked
};

AidOptions aidOptions(const Settings &settings);

} // namespace app
