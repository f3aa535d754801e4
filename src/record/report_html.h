// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report as one self-contained web page: styles and charts inline (SVG), no script, no
// link out, readable on paper.

#include "report.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QString>

namespace record {

QString reportHtml(const Report &report, const QDateTime &made);
void writeReportHtml(const Report &report, const QDateTime &made, QIODevice &out);

// Whether a file that begins with these bytes (its first kilobytes) is such a page.
bool isReportPage(const QByteArray &start);

} // namespace record
