// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's texts without Qt: what the rules, the sequence and the window say, in the
// language in use, as UTF-8. German is the language the texts are written in; each front end
// installs the lookup that finds a text in its catalogue of the language chosen.

#include <initializer_list>
#include <string>
#include <string_view>

namespace text {

// Finds a text of the catalogue in use; the source text when the catalogue lacks it.
using Lookup = std::string (*)(const char *context, const char *source);

// From now on texts are found through `lookup`; nullptr: the source texts themselves.
void installLookup(Lookup lookup);

// A text in the language in use. Mark the text with QT_TRANSLATE_NOOP (from
// text/noop.h) where it is not passed to this function directly, so that the
// translators' tool finds it.
std::string translate(const char *context, const char *source);

// The code of the language in use ("de" until a front end says otherwise), for the few
// rules that differ by language (capitals).
void setLanguage(std::string_view code);
const std::string &language();

// Fills the placeholders %1 … %9 of a pattern: the lowest number present takes the first
// value, the next the second, and so on; a value is never searched for placeholders itself.
std::string format(std::string_view pattern, std::initializer_list<std::string_view> values);

// The value of a hexadecimal digit (either case); -1 for any other byte.
int hexDigit(char c);

// A number as the texts show it: decimal digits, a minus sign where negative.
std::string number(long long value);

// The text in capitals as the language in use writes them: umlauts and Cyrillic letters too,
// a Turkish dotted i as "İ".
std::string upper(std::string_view utf8);

} // namespace text
