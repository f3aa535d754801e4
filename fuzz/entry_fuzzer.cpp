// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any text to the entry reader. Besides the sanitizers' own findings it stops on a
// reading that breaks the reader's promises: the entry is the number's low 16 bits, a
// number written back in decimal reads as the same number, and a number's text ends in a
// digit.

#include "game/entry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <string>
#include <string_view>

namespace {

void check(std::string_view text)
{
    const std::optional<std::int32_t> value = game::StrToInt(text);
    const std::optional<std::uint16_t> entry = game::EintragLesen(text);
    if (value.has_value() != entry.has_value())
        std::abort();
    if (!value)
        return;
    if (*entry != static_cast<std::uint16_t>(static_cast<std::uint32_t>(*value) & 0xFFFFu))
        std::abort();
    if (game::StrToInt(std::to_string(*value)) != value)
        std::abort();
    const char last = text.back();
    const bool digit = (last >= '0' && last <= '9') || (last >= 'a' && last <= 'f')
        || (last >= 'A' && last <= 'F');
    if (!digit)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The entries hand the reader their text as UTF-8: any byte sequence may arrive.
    check(std::string_view(reinterpret_cast<const char *>(data), size));
    return 0;
}
