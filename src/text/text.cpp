// SPDX-License-Identifier: GPL-3.0-or-later
#include "text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace text {

namespace {

// Keeps the lookup and the language code in use, and builds the text helpers on them. translate
// goes through the installed lookup, or returns the source text while there is none. The language
// code is held apart from the lookup and read here only by upper, for the Turkish i, so a front
// end has to set both, as useCatalogue does.
Lookup currentLookup = nullptr;

std::string &languageCode()
{
    static std::string code = "de";
    return code;
}

// Decodes one UTF-8 sequence at `pos`, advancing it; malformed bytes pass as themselves.
char32_t decode(std::string_view s, std::size_t &pos)
{
    const auto lead = static_cast<unsigned char>(s[pos++]);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // A stray continuation byte has no followers to read, and a sequence cut off by the end of the
    // text must not be read past it; in both cases only the one byte is consumed.
    if (extra == 0 || pos + extra > s.size())
        return lead;
    // The mask keeps the payload bits of the lead byte. For "ä", bytes C3 A4, 0xC3 & 0x1F is 3,
    // and 3 << 6 | 0x24 gives 0xE4.
    char32_t c = lead & (0x3F >> extra);
    for (; extra > 0; --extra)
        c = (c << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
    return c;
}

void encode(char32_t c, std::string &out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+0130 becomes C4 B0: 0x130 >> 6 is 4, and the low six bits are 0x30.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Upper case of the letters the game's four languages write.
char32_t upperLetter(char32_t c, bool turkish)
{
    // Has to come before the a to z range, which would give the Turkish i a plain I.
    if (c == U'i')
        return turkish ? U'İ' : U'I';
    if (c == U'ı')
        return U'I';
    if (c >= U'a' && c <= U'z')
        return c - 0x20;
    // 0xF7 is the division sign, not a letter; 0xFF has its capital outside this block, hence the
    // case below.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 0x20;
    if (c == 0xFF)
        return 0x178;
    if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // In this block a capital stands just before its small letter. Most capitals are even, so
        // ğ (0x11F) goes to 0x11E; in these two stretches they are odd, so ž (0x17E) goes to
        // 0x17D.
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddUpper ? (c % 2 == 0) : (c % 2 == 1))
            return c - 1;
        return c;
    }
    if (c >= 0x430 && c <= 0x44F)
        return c - 0x20;
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    if (c == 0x491)
        return 0x490;
    return c;
}

} // namespace

void installLookup(Lookup lookup)
{
    currentLookup = lookup;
}

std::string translate(const char *context, const char *source)
{
    return currentLookup ? currentLookup(context, source) : std::string(source);
}

void setLanguage(std::string_view code)
{
    languageCode() = std::string(code);
}

const std::string &language()
{
    return languageCode();
}

std::string format(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    // The placeholder numbers present, lowest first, each paired with its value.
    std::array<int, 10> valueOf{};
    // -1 marks a placeholder without a value; it stays in the text as written.
    valueOf.fill(-1);
    std::array<bool, 10> present{};
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] == '%' && pattern[i + 1] >= '1' && pattern[i + 1] <= '9')
            present[static_cast<std::size_t>(pattern[i + 1] - '0')] = true;
    }
    int next = 0;
    for (std::size_t n = 1; n < present.size(); ++n) {
        // Numbers may have gaps: "%3 of %1" with the values "a" and "b" gives %1 the "a" and %3
        // the "b", so the result is "b of a".
        if (present[n] && next < static_cast<int>(values.size()))
            valueOf[n] = next++;
    }

    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only one digit counts, so "%10" is %1 followed by a 0.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const int v = valueOf[static_cast<std::size_t>(pattern[i + 1] - '0')];
            if (v >= 0) {
                out += *(values.begin() + v);
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string number(long long value)
{
    return std::to_string(value);
}

std::string upper(std::string_view utf8)
{
    const bool turkish = language() == "tr";
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = decode(utf8, pos);
        // Handled here because upperLetter returns a single letter: "Straße" becomes "STRASSE".
        if (c == U'ß')
            out += "SS";
        else
            encode(upperLetter(c, turkish), out);
    }
    return out;
}

} // namespace text
