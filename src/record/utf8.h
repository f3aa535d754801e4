// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few things the record does with UTF-8 text beyond copying it.

#include <string>
#include <string_view>
#include <vector>

namespace record {

// The code point at `pos`, advancing `pos` past it; a byte that begins no valid sequence is
// U+FFFD and one byte long.
char32_t nextCodePoint(std::string_view text, std::size_t &pos);

// The text with every byte that is no part of valid UTF-8 replaced by U+FFFD, as a reader
// that decodes a file sees it.
std::string validUtf8(std::string_view bytes);

// Without blanks, tabs and line ends at either end.
std::string_view trimmed(std::string_view text);

// The parts with the separator between them.
std::string joined(const std::vector<std::string> &parts, std::string_view separator);

// Safe to stand in HTML text and attribute values: & < > and " as entities.
std::string htmlEscaped(std::string_view text);

// Whether a code point is a letter or a digit of the alphabets a class's names are written in
// (Latin, Greek, Cyrillic) or of any script beyond them.
bool isLetterOrNumber(char32_t c);

} // namespace record
