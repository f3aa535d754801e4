// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's layout, the page's own texts in the language in use and what its address asked
// for, as the JSON the page builds its elements from.

#include "parameters.h"

#include <string>
#include <string_view>

namespace web {

// A text as a JSON string, any byte below a blank escaped.
std::string quoted(std::string_view s);

std::string layoutJson(const Parameters &parameters);

} // namespace web
