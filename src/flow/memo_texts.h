// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the four memos: the invitation in the task memo, the victory memo, the
// dedication and the documentation for teachers. A line break is a single "\n".

#include <QString>

namespace flow {

QString Einladung();
QString Hymne();
QString Widmung();
QString Dokumentation();

} // namespace flow
