// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page's address asks for: ?sprache=de|en|tr|uk, ?takt=MS, the clock's tick
// in milliseconds (for tests: a two-second wait in a few milliseconds), and the aids
// ?muster=ja|nein and ?ziffernblock=ja|nein. Whatever the game
// cannot use is named in one line each, and the default holds.

#include <string>
#include <string_view>
#include <vector>

namespace web {

struct Parameters {
    std::string sprache = "de";
    int taktMs = 100;
    bool muster = false;       // the patterns from the start
    bool ziffernblock = false; // the number pad also without a touch screen
    // One line per parameter the game does not know or cannot use, in the language chosen.
    std::vector<std::string> problems;
};

// Reads a query string as the address has it ("?sprache=en&takt=5", percent-escapes and
// all). Without ?sprache the game speaks the first of the browser's languages (as
// navigator.languages lists them, joined by commas) that it speaks, else German. Sets the
// language of the texts (text::useCatalogue) before it words the problems.
Parameters readParameters(std::string_view query, std::string_view browserLanguages = {});

} // namespace web
