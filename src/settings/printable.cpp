// SPDX-License-Identifier: GPL-3.0-or-later
#include "printable.h"

#include <array>
#include <cstdio>
#include <optional>
#include <utility>

namespace settings {

namespace {

// Characters that are acted on rather than shown: controls, the format characters (the
// bidirectional overrides turn a line around), line and paragraph separators, private use
// and the non-characters.
constexpr std::array<std::pair<char32_t, char32_t>, 26> ActedOn{{
    {0x00, 0x1F},       {0x7F, 0x9F},       {0xAD, 0xAD},       {0x600, 0x605},   {0x61C, 0x61C},
    {0x6DD, 0x6DD},     {0x70F, 0x70F},     {0x890, 0x891},     {0x8E2, 0x8E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F}, {0xE000, 0xF8FF},
    {0xFDD0, 0xFDEF},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0xFFFE, 0xFFFF}, {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE007F},
    {0xF0000, 0x10FFFF},
}};

bool actedOn(char32_t c)
{
    // A plain scan is enough for these 26 ranges. Both ends belong to a range, so a single
    // character is written as a pair of equal numbers.
    for (const auto &[first, last] : ActedOn) {
        if (c >= first && c <= last)
            return true;
    }
    // The mask drops the lowest bit and the plane, so U+1FFFE and U+1FFFF both give 0xFFFE.
    return (c & 0xFFFE) == 0xFFFE; // the non-characters at the end of every plane
}

// The character that starts at `at`, and its length; nothing for a byte that starts none.
std::optional<std::pair<char32_t, std::size_t>> decode(std::string_view s, std::size_t at)
{
    // Plain char may be signed; without the cast, bytes from 0x80 up could compare as negative
    // numbers.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return std::pair{char32_t(lead), std::size_t(1)};
    // Length 0 marks a continuation byte (0x80 to 0xBF), which cannot start a character. A
    // sequence cut off by the end of the text is refused before its missing bytes are read.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > s.size())
        return std::nullopt;
    // Keeps the payload bits of the lead byte: 0xC3 with length 2 is masked by 0x1F and leaves 3;
    // a following 0xBC then makes 3 * 64 + 0x3C = 0xFC, "ü".
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    // Indexed by length: the smallest character that needs so many bytes. C0 80 decodes to 0,
    // below 0x80, and is refused as overlong.
    constexpr std::array<char32_t, 5> Smallest{0, 0, 0x80, 0x800, 0x10000};
    if (c < Smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return std::pair{c, length};
}

std::string escape(char32_t c, bool asByte)
{
    char buffer[16];
    if (asByte || c < 0x100)
        std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned>(c));
    else
        std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
    return buffer;
}

} // namespace

std::string printable(std::string_view utf8)
{
    std::string shown;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto character = decode(utf8, at);
        if (!character) {
            // Only this one byte is given up; decoding starts again at the next, so intact
            // characters after a broken sequence still show.
            shown += escape(static_cast<unsigned char>(utf8[at]), true);
            ++at;
            continue;
        }
        const auto [c, length] = *character;
        shown += actedOn(c) ? escape(c, false) : std::string(utf8.substr(at, length));
        at += length;
    }
    return shown;
}

bool isUtf8(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const auto character = decode(bytes, at);
        if (!character)
            return false;
        at += character->second;
    }
    return true;
}

} // namespace settings
