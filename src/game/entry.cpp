// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry.h"

#include "text/text.h"

namespace game {

std::optional<std::int32_t> StrToInt(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    int base = 10;
    if (i < end && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < end && (text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < end && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }

    // A sign or prefix with no digit after it is no number, and neither is an empty text.
    if (i == end)
        return std::nullopt;

    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t value = 0;
    for (; i < end; ++i) {
        const int digit = text::hexDigit(text[i]);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * base + digit;
        // Checking after each digit keeps value below 2^32 before the next multiplication, so 64
        // bits cannot overflow however long the text is.
        if (value > limit)
            return std::nullopt;
    }

    const auto pattern = static_cast<std::uint32_t>(value);
    // Unsigned negation wraps, so -2147483648 works without signed overflow, and "-$FFFFFFFF"
    // reads as 1.
    const std::uint32_t signedPattern = negative ? 0u - pattern : pattern;
    return static_cast<std::int32_t>(signedPattern);
}

std::optional<std::uint16_t> EintragLesen(std::string_view text)
{
    const auto value = StrToInt(text);
    if (!value)
        return std::nullopt;
    // "65536" becomes 0 here, so a test for a zero denominator has to look at this result and not
    // at the typed text.
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(*value) & 0xFFFFu);
}

} // namespace game
