// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the settings ask of the game itself, the same in every front end: the start level,
// the idle time, typing as activity, the classroom lock.

#include "settings.h"
#include "window/classroom.h"

#include <cstdint>
#include <optional>

namespace settings {

// `tickMs`: the window's tick, in which the idle time is counted. `fortsetzung`: the points
// a resumed game goes on with, in place of the start level's.
window::Classroom classroomOf(const Settings &settings, int tickMs,
                              std::optional<std::uint16_t> fortsetzung = {});

} // namespace settings
