// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any text to the entry reader. Besides the sanitizers' own findings it stops on a
// reading that breaks the reader's promises: the entry is the number's low 16 bits, a
// number written back in decimal reads as the same number, and a number's text ends in a
// digit.

#include "game/entry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void check(const QString &text)
{
    const std::optional<std::int32_t> value = game::StrToInt(text);
    const std::optional<std::uint16_t> entry = game::EintragLesen(text);
    if (value.has_value() != entry.has_value())
        std::abort();
    if (!value)
        return;
    if (*entry != static_cast<std::uint16_t>(static_cast<std::uint32_t>(*value) & 0xFFFFu))
        std::abort();
    if (game::StrToInt(QString::number(*value)) != value)
        std::abort();
    const char16_t last = text.back().unicode();
    const bool digit = (last >= u'0' && last <= u'9') || (last >= u'a' && last <= u'f')
        || (last >= u'A' && last <= u'F');
    if (!digit)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The bytes as UTF-8, and as UTF-16 code units, so that any character reaches the reader.
    check(QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    QString units(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, size / 2 * sizeof(char16_t));
    check(units);
    return 0;
}
