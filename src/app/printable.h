// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text from outside (a settings file, the command line) as it may be shown in a message:
// control and formatting characters, which a terminal or a window title would act on
// rather than show, are written as escapes. Qt Core only.

#include <QString>

namespace app {

// "Kiosk\x1B[2J" for a key holding an escape sequence; other text as it is.
QString printable(const QString &text);

} // namespace app
