// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon from pictures prepared when it was built: one per size, raw pixels in
// a resource folder, named by their size (tools/icon_sizes.cpp). A picture is read only
// when a window system asks for it; the offscreen platform never does.

#include <QIcon>

namespace app {

// The icon of the pictures in the resource folder, e.g. ":/icons".
QIcon preparedIcon(const QString &folder);

} // namespace app
