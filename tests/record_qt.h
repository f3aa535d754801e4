// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record's UTF-8 texts and its moments as Qt's, so that the tests compare them as the
// desktop shows them.

#include "record/record_line.h"
#include "record/writer.h"

#include <QDateTime>
#include <QStringList>

namespace fixture {

inline QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

inline QStringList qs(const std::vector<std::string> &texts)
{
    QStringList list;
    for (const std::string &text : texts)
        list << qs(text);
    return list;
}

inline std::string ss(const QString &text)
{
    return text.toStdString();
}

inline record::Fields ss(const QStringList &texts)
{
    record::Fields fields;
    for (const QString &text : texts)
        fields.push_back(ss(text));
    return fields;
}

inline record::Player player(const QString &login, const QString &machine, const QDateTime &start)
{
    return {ss(login), ss(machine), record::recordTime(start)};
}

} // namespace fixture
