// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry.h"

namespace game {

namespace {

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

std::optional<std::int32_t> StrToInt(const QString &text)
{
    qsizetype i = 0;
    const qsizetype end = text.size();
    while (i < end && text[i] == u' ')
        ++i;

    bool negative = false;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    int base = 10;
    if (i < end && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i < end && (text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < end && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }

    if (i == end)
        return std::nullopt;

    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t value = 0;
    for (; i < end; ++i) {
        const int digit = hexValue(text[i]);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }

    const auto pattern = static_cast<std::uint32_t>(value);
    const std::uint32_t signedPattern = negative ? 0u - pattern : pattern;
    return static_cast<std::int32_t>(signedPattern);
}

std::optional<std::uint16_t> EintragLesen(const QString &text)
{
    const auto value = StrToInt(text);
    if (!value)
        return std::nullopt;
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(*value) & 0xFFFFu);
}

} // namespace game
