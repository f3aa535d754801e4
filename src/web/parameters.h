// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page is set up for: the keys of the settings file (settings/keys.h) in the
// page's address (?startniveau=3&ruhezeit=600&muster=ja, names in any case, a switch alone
// meaning "ja") and in a mosaika.conf next to the page, whose Gesperrt= fixes keys against
// the address; ?takt=MS, the clock's tick in milliseconds (for tests: a two-second wait in a
// few milliseconds); ?einstellungen, every setting and where it came from; ?name=, the child
// the record names; ?lehrer, the teacher's panel open at the start (a teacher's bookmark).
// Whatever the game cannot use is named in one line each, and the default holds.

#include "window/classroom.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace web {

// The game's tick: the idle time is counted in it, whatever ?takt makes of it.
inline constexpr int GameTickMs = 100;

// How long the teacher holds the title to open the teacher's panel by touch: longer than any
// child's tap or resting hand, counted in the game's ticks as the idle time is.
inline constexpr int TeacherHoldTicks = 30;

// More than any real settings file holds: a larger one is refused whole, before it is read.
inline constexpr std::size_t LargestSettingsFile = 64 * 1024;

// The problems shown one by one, at most: what a screen holds. The rest are counted.
inline constexpr std::size_t MostProblemsShown = 20;

struct Parameters {
    std::string sprache = "de";
    int taktMs = GameTickMs;
    // The start score, the idle time, typing as activity, the classroom lock.
    window::Classroom classroom{};
    bool muster = false;
    bool ziffernblock = false;
    bool protokoll = false;
    // ?name=: who plays, as the record names the child (a login on the desktop).
    std::string name;
    // Full screen at the first tap (Vollbild, and the classroom lock).
    bool vollbild = false;
    bool ohneMauszeiger = false;
    // ?einstellungen: every setting and where it came from, to show; empty: not asked for.
    std::string einstellungen;
    // Inside a learning platform: the child goes on from the score the platform kept, unless
    // the settings say Fortsetzen=nein.
    bool fortsetzen = false;
    // What the file and the address set, as a settings file writes it: the class's settings
    // that the teacher takes along into a package for the learning platform.
    std::string klassenEinstellungen;
    // ?lehrer: the teacher's panel opens at the start.
    bool lehrer = false;
    // One line per parameter or file line the game does not know or cannot use, in the
    // language chosen, in the order of the file and the address; past MostProblemsShown,
    // one line counts the rest.
    std::vector<std::string> problems;
    // The one short line over the window that tells the teacher of them: the problem itself,
    // or how many there are; empty without any.
    std::string problemsLine;
};

// The name mosaika.conf has in the lines that name it.
inline constexpr std::string_view SettingsFileName = "mosaika.conf";

// The school's settings file as the page could get it.
struct SettingsFile {
    // Its text; none: there is no file (the server says so), or none could be had.
    std::optional<std::string_view> text = std::nullopt;
    // Why the server's file could not be had: its answer's status (500, 503, ...), or 0 for
    // no answer at all; none: it could. With a text, the text is the copy the offline copy
    // of the game kept from the last start.
    std::optional<int> failure = std::nullopt;
};

// Reads a query string as the address has it ("?sprache=en&takt=5", percent-escapes and
// all) and the settings file. Without a language set there the game speaks the first of the
// browser's languages (as navigator.languages lists them, joined by commas) that it speaks,
// else German. Sets the language of the texts (text::useCatalogue) before it words the
// problems. A failed request never unlocks the game or stops its record: without a copy of
// the file, the game is locked for the class and keeps its record, as the file may ask.
// `inPlatform`: the page runs inside a learning platform, which keeps the score to go on from.
Parameters readParameters(std::string_view query, const SettingsFile &settingsFile = {},
                          std::string_view browserLanguages = {}, bool inPlatform = false);

} // namespace web
