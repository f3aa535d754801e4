// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fortsetzen: a child goes on with the score their last game in the class record ended
// with. Qt Core only.

#include <QString>

#include <cstdint>
#include <optional>

namespace app {

// The score after the last question, by time, that the records of this login in the folder
// hold; nothing when they hold none, or when that game was won (it ended at the last
// level's threshold or above: a new game begins anew). Subfolders are not read: a game
// writes into the folder itself.
std::optional<std::uint16_t> lastScore(const QString &folder, const QString &login);

} // namespace app
