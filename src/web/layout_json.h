// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's layout, and the page's own texts in the language in use, as the JSON the page
// builds its elements from.

#include <string>

namespace web {

std::string layoutJson();

} // namespace web
