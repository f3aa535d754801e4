// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A settings file as a teacher or IT writes it, in UTF-8: one Key=Wert a line. A line that
// begins with # or ; is a comment, and so is what follows a blank and a # or ; after a
// value ("Kiosk=ja # Sperre"); a value may stand in double quotes, to keep such a sign.
// [General] heads the keys without a group; the keys after another heading [Gruppe] are
// named Gruppe/Key. Qt Core only.

#include <QByteArray>
#include <QList>
#include <QString>

namespace app {

struct FileEntry {
    QString key;
    QString value;
    int line = 0; // counted from 1
};

struct SettingsFileText {
    QList<FileEntry> entries;
    QList<int> notText;  // lines that are not UTF-8: never shown, only counted
    QList<int> noEntry;  // lines that are neither a comment, a heading nor Key=Wert
};

SettingsFileText parseSettingsFile(const QByteArray &bytes);

} // namespace app
