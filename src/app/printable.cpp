// SPDX-License-Identifier: GPL-3.0-or-later
#include "printable.h"

#include "settings/printable.h"

namespace app {

// Passes the text as UTF-8 to settings::printable, which does the escaping.
QString printable(const QString &text)
{
    return QString::fromStdString(settings::printable(text.toStdString()));
}

} // namespace app
