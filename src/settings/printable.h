// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text from outside (a settings file, an option, the page's address) as it may be shown in a
// message: control and formatting characters, which a terminal, a window title or a page
// would act on rather than show, are written as escapes, and so is every byte that is not
// UTF-8. No Qt.

#include <string>
#include <string_view>

namespace settings {

// "Kiosk\x1B[2J" for a key holding an escape sequence; other text as it is.
std::string printable(std::string_view utf8);

// Whether the bytes are UTF-8 text: no stray or overlong sequence, no surrogate.
bool isUtf8(std::string_view bytes);

} // namespace settings
