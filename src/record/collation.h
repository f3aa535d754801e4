// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order a German class list has: letters alike whatever their case and accents ("ömer"
// beside "Olga"), numbers by their value ("anna9" before "anna10"); accents and then capitals
// only decide between names otherwise alike.

#include <string_view>

namespace record {

bool collatesBefore(std::string_view a, std::string_view b);

} // namespace record
