// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys the window answers besides typing, Enter and Tab: named once, for the window
// that listens for them and for the help texts that name them.

#include "text/noop.h"

namespace flow {

// Switches the patterns on and off at any time.
inline constexpr const char *PatternKeyName = "F9";

// Ends a locked game: the teacher's combination, hard to hit by chance. First as a key
// sequence reads it, then as a German keyboard labels the keys (each language labels them
// its own way).
inline constexpr const char *TeacherKeys = "Ctrl+Alt+Shift+E";
//: The teacher's keys as a keyboard in this language labels them.
inline constexpr const char *TeacherKeysGerman = QT_TRANSLATE_NOOP("Settings", "Strg+Alt+Umschalt+E");

} // namespace flow
