// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the four memos: the invitation in the task memo, the victory memo, the
// dedication and the documentation for teachers. A line break is a single "\n".

#include <string>

namespace flow {

std::string Einladung();
// The invitation under the classroom lock, where "Programm-Ende" is hidden.
std::string EinladungGesperrt();
std::string Hymne();
std::string Widmung();
std::string Dokumentation();

} // namespace flow
