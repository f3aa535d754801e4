// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a record file back as a teacher's spreadsheet would, line by line.

#include "record/csv.h"
#include "record/record_line.h"
#include "record_qt.h"

#include <QFile>
#include <QtTest>

namespace fixture {

struct RecordFile {
    bool bom = false;
    record::Fields header;
    std::vector<record::CsvRecord> lines; // after the header
};

inline RecordFile readRecordFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    RecordFile result;
    result.bom = bytes.startsWith("\xEF\xBB\xBF");
    std::vector<record::CsvRecord> records = record::readCsv(bytes.mid(result.bom ? 3 : 0).toStdString());
    if (!records.empty()) {
        result.header = records.front().fields;
        records.erase(records.begin());
    }
    result.lines = records;
    return result;
}

// The files in a folder, by name.
inline QStringList recordFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
}

} // namespace fixture
