// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom.h"

#include "game/levels.h"

namespace settings {

// Turns the settings into the game's classroom values; points to resume with win over the start
// level's, and the idle time goes from seconds to whole ticks.
window::Classroom classroomOf(const Settings &settings, int tickMs, std::optional<std::uint16_t> fortsetzung)
{
    window::Classroom classroom;
    classroom.startpunkte = fortsetzung.value_or(
        game::Startpunkte(static_cast<std::uint8_t>(wholeNumber(settings, keys::Startniveau))));
    const int seconds = wholeNumber(settings, keys::Ruhezeit);
    // Zero stands for "aus" and leaves no idle limit; 180 seconds at a tick of 100 ms give 1800.
    if (seconds > 0)
        classroom.idleTicks = static_cast<std::uint16_t>(seconds * 1000 / tickMs);
    else
        classroom.idleTicks.reset();
    classroom.tippenZaehlt = isOn(settings, keys::TippenZaehlt);
    classroom.kiosk = isOn(settings, keys::Kiosk);
    return classroom;
}

} // namespace settings
