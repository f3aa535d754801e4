// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys the window answers besides typing, Enter and Tab: named once, for the window
// that listens for them and for the help texts that name them.

namespace flow {

// Switches the patterns on and off at any time.
inline constexpr const char *PatternKeyName = "F9";

// Ends a locked game: the teacher's combination, hard to hit by chance. First as a key
// sequence reads it, then as a German keyboard labels the keys.
inline constexpr const char *TeacherKeys = "Ctrl+Alt+Shift+E";
inline constexpr const char *TeacherKeysGerman = "Strg+Alt+Umschalt+E";

} // namespace flow
