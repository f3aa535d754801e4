// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report as one self-contained web page: styles and charts inline (SVG), no script, no
// link out, readable on paper.

#include "report.h"

#include <functional>
#include <string>
#include <string_view>

namespace record {

std::string reportHtml(const Report &report, const DateTime &made);
// Written part by part, each part to `write`: a school's page is megabytes.
void writeReportHtml(const Report &report, const DateTime &made, const std::function<void(std::string_view)> &write);

// Whether a file that begins with these bytes (its first kilobytes) is such a page.
bool isReportPage(std::string_view start);

} // namespace record
