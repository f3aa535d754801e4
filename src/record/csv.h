// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Semicolon-separated values as a German spreadsheet opens them, written so that no field is
// taken for a formula, and read back leniently: a record that is cut off is reported, not
// guessed. Text is UTF-8.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace record {

inline constexpr char Separator = ';';
inline constexpr std::string_view LineEnd{"\r\n"};

using Fields = std::vector<std::string>;

// One field as written: text a spreadsheet would read as a formula gets a leading
// apostrophe, and a field holding the separator, a quote or a line break is quoted.
std::string csvField(std::string_view text);

// A whole record: the fields joined, with the line end.
std::string csvLine(const Fields &fields);

struct CsvRecord {
    Fields fields;
    bool complete = false; // ended by a line break; a last record without one was cut off
    int line = 0;          // the line of the text where it begins, from 1
};

// Splits text into records, undoing csvField. Empty lines are no records.
std::vector<CsvRecord> readCsv(std::string_view text);

// The same split without copying: each record's fields as views into the text, or, for a
// quoted field that had quotes doubled inside, into a buffer valid until `take` returns.
struct CsvView {
    std::vector<std::string_view> fields;
    bool complete = false;
    int line = 0;
};
void readCsv(std::string_view text, const std::function<void(const CsvView &)> &take);

} // namespace record
