// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A settings file as a teacher or IT writes it, in UTF-8: one Key=Wert a line. A line that
// begins with # or ; is a comment, and so is what follows a blank and a # or ; after a
// value ("Kiosk=ja # Sperre"); a value may stand in double quotes, to keep such a sign.
// [General] heads the keys without a group; the keys after another heading [Gruppe] are
// named Gruppe/Key. No Qt.

#include <string>
#include <string_view>
#include <vector>

namespace settings {

struct FileEntry {
    std::string key;
    std::string value;
    int line = 0; // counted from 1
};

struct SettingsFileText {
    std::vector<FileEntry> entries;
    std::vector<int> notText; // lines that are not UTF-8: never shown, only counted
    std::vector<int> noEntry; // lines that are neither a comment, a heading nor Key=Wert
};

SettingsFileText parseSettingsFile(std::string_view bytes);

} // namespace settings
