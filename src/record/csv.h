// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Semicolon-separated values as a German spreadsheet opens them, written so that no field is
// taken for a formula, and read back leniently: a record that is cut off is reported, not
// guessed.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <deque>
#include <functional>

namespace record {

inline constexpr QChar Separator = QLatin1Char(';');
inline constexpr QLatin1StringView LineEnd{"\r\n"};

// One field as written: text a spreadsheet would read as a formula gets a leading
// apostrophe, and a field holding the separator, a quote or a line break is quoted.
QString csvField(const QString &text);

// A whole record: the fields joined, with the line end.
QString csvLine(const QStringList &fields);

struct CsvRecord {
    QStringList fields;
    bool complete = false; // ended by a line break; a last record without one was cut off
    int line = 0;          // the line of the text where it begins, from 1
};

// Splits text into records, undoing csvField. Empty lines are no records.
QList<CsvRecord> readCsv(QStringView text);

// The same split without copying: each record's fields as views into the text, or, for a
// quoted field that had quotes doubled inside, into a buffer valid until `take` returns.
struct CsvView {
    QList<QStringView> fields;
    bool complete = false;
    int line = 0;
};
void readCsv(QStringView text, const std::function<void(const CsvView &)> &take);

} // namespace record
