// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a teacher set up for the class. The defaults are the game as it always was.

#include <cstdint>
#include <optional>

namespace window {

struct Classroom {
    // The points the game starts with; the first board is played at their level.
    std::uint16_t startpunkte = 0;
    // Ticks without a check before the clock acts for the child; none: it never does.
    std::optional<std::uint16_t> idleTicks = 1800;
    // Typing into an entry starts the idle count afresh.
    bool tippenZaehlt = false;
    // Locked for the classroom: only the teacher's keys end the game.
    bool kiosk = false;
};

} // namespace window
