// SPDX-License-Identifier: GPL-3.0-or-later
#include "sum_row.h"

#include <array>

namespace flow {

const SummandLabels *Summand(std::uint8_t index)
{
    // Static storage keeps the returned pointer valid after the call. The rows stand in palette
    // order, so the index picks the colour; light red's plusAbove of 2 hides its plus up to level
    // 2.
    static constexpr std::array<SummandLabels, 5> summands{{
        {"zgbL", "ngbL", "BruchstrichGelbL", "plus1L", "gleich1L", 1},
        {"zhgnL", "nhgnL", "BruchstrichHGruenL", nullptr, nullptr, 0},
        {"zhrtL", "nhrtL", "BruchstrichHRotL", "plus2L", nullptr, 2},
        {"zdgnL", "ndgnL", "BruchstrichDGruenL", "plus3L", nullptr, 0},
        {"zdrtL", "ndrtL", "BruchstrichDRotL", "plus4L", nullptr, 0},
    }};
    return index < summands.size() ? &summands[index] : nullptr;
}

} // namespace flow
