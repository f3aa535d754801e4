// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classroom's settings, as the desktop window knows them.

#include "window/classroom.h"

namespace ui {

using Classroom = window::Classroom;

} // namespace ui
