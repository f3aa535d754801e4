// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page's address asks for: ?sprache=de|en|tr|uk, and ?takt=MS, the clock's tick
// in milliseconds (for tests: a two-second wait in a few milliseconds). Whatever the game
// cannot use is named in one line each, and the default holds.

#include <string>
#include <string_view>
#include <vector>

namespace web {

struct Parameters {
    std::string sprache = "de";
    int taktMs = 100;
    // One line per parameter the game does not know or cannot use, in the language chosen.
    std::vector<std::string> problems;
};

// Reads a query string as the address has it ("?sprache=en&takt=5", percent-escapes and
// all). Sets the language of the texts (text::useCatalogue) before it words the problems.
Parameters readParameters(std::string_view query);

} // namespace web
