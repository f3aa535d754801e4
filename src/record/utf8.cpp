// SPDX-License-Identifier: GPL-3.0-or-later
#include "utf8.h"

namespace record {

namespace {

// Decodes UTF-8 one code point at a time and builds the text repair of the record on it. validUtf8
// walks the bytes with nextCodePoint, which moves the shared position on by at least one byte, and
// writes replacements with append. Trimming and escaping work on single bytes without decoding,
// since the ASCII signs they look for cannot occur inside a longer UTF-8 sequence. No state is
// kept between calls.
constexpr char32_t Replacement = 0xFFFD;

void append(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace

// `pos` must lie inside the text, as its byte is read unchecked. It moves past the lead byte first
// and past the rest only once every check has passed, so after a broken sequence the next call
// looks again at the bytes behind the lead.
char32_t nextCodePoint(std::string_view text, std::size_t &pos)
{
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80)
        return lead;
    // C0 and C1 could begin only overlong forms and F5 upwards only code points beyond Unicode, so
    // they count as no lead; nor do the continuation bytes 80 to BF.
    const int extra = lead >= 0xF0 && lead <= 0xF4 ? 3 : lead >= 0xE0 ? (lead <= 0xEF ? 2 : -1) : lead >= 0xC2 ? 1 : -1;
    if (extra < 0 || pos + std::size_t(extra) > text.size())
        return Replacement;
    // The mask keeps the lead's own bits of the code point: C3 A4 gives 3, then 3 * 64 + 0x24 =
    // 0xE4, the letter ä.
    char32_t c = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + std::size_t(i)]);
        if ((next & 0xC0) != 0x80)
            return Replacement;
        c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond Unicode are none.
    static constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
    if (c < Least[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return Replacement;
    pos += std::size_t(extra);
    return c;
}

std::string validUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t from = pos;
        const char32_t c = nextCodePoint(bytes, pos);
        if (c == Replacement && bytes.substr(from, 3) != "\xEF\xBF\xBD")
            append(out, Replacement);
        else
            out += bytes.substr(from, pos - from);
    }
    return out;
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\n\r\v\f";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string joined(const std::vector<std::string> &parts, std::string_view separator)
{
    std::string text;
    for (const std::string &part : parts) {
        // Compares addresses, not texts, so a later part equal to the first still gets its
        // separator.
        if (&part != &parts.front())
            text += separator;
        text += part;
    }
    return text;
}

std::string htmlEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

bool isLetterOrNumber(char32_t c)
{
    if (c < 0x80)
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (c < 0xC0)
        return c == 0xAA || c == 0xB2 || c == 0xB3 || c == 0xB5 || c == 0xB9 || c == 0xBA
            || (c >= 0xBC && c <= 0xBE);
    // Leaves out only × and ÷, which stand among the Latin letters.
    if (c <= 0x24F)
        return c != 0xD7 && c != 0xF7;
    if (c < 0x370)
        return c >= 0x250 && c <= 0x2AF; // the phonetic letters; the modifiers are none
    if (c <= 0x52F)
        return c != 0x375 && c != 0x37E && c != 0x384 && c != 0x385 && c != 0x387 && c != 0x3F6
            && c != 0x482 && !(c >= 0x483 && c <= 0x489);
    // Punctuation, symbols and spaces of the general blocks are none; other scripts' signs are
    // taken for letters.
    return !(c >= 0x2000 && c <= 0x2BFF) && !(c >= 0x3000 && c <= 0x303F) && !(c >= 0xFE30 && c <= 0xFE6F)
        && !(c >= 0xFF00 && c <= 0xFF0F) && c != 0xFFFD && !(c >= 0xE000 && c <= 0xF8FF);
}

} // namespace record
