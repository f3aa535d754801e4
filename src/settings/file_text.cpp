// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_text.h"

#include "printable.h"
#include "words.h"

namespace settings {

namespace {

// Splits the bytes of a settings file into lines and makes each an entry, a new group, a number in
// one of two lists of unusable lines, or nothing for blanks and comments. A heading sets the group
// that parseSettingsFile puts before the keys below it, until the next heading. Values go through
// valueOf, which takes off quotes and trailing comments; whether a key exists or its value fits is
// not checked here.
bool isComment(std::string_view line)
{
    return !line.empty() && (line.front() == '#' || line.front() == ';');
}

// The value without the comment after it: from the first # or ; that follows a blank.
std::string_view withoutComment(std::string_view value)
{
    for (std::size_t i = 1; i < value.size(); ++i) {
        if ((value[i] == '#' || value[i] == ';') && isBlank(value[i - 1]))
            return trimmed(value.substr(0, i));
    }
    return trimmed(value);
}

// The value as written after "=": "Kiosk= # Sperre" holds none.
std::string valueOf(std::string_view written)
{
    const std::string_view value = trimmed(written);
    if (!value.empty() && value.front() == '"') {
        const std::size_t end = value.find('"', 1);
        // Only blanks or a comment may follow the closing quote; otherwise the quotes stay part of
        // the value.
        if (end != std::string_view::npos && withoutComment(value.substr(end + 1)).empty())
            return std::string(value.substr(1, end - 1));
    }
    // Takes the untrimmed text, as a comment sign counts only after a blank, and trimming would
    // remove the blank before the # in "Kiosk= # Sperre".
    return std::string(withoutComment(written));
}

} // namespace

SettingsFileText parseSettingsFile(std::string_view bytes)
{
    SettingsFileText file;
    std::string group;
    int number = 0;
    while (number == 0 || !bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view raw = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        ++number;
        if (number == 1 && raw.starts_with("\xEF\xBB\xBF"))
            raw.remove_prefix(3);
        if (!isUtf8(raw)) {
            file.notText.push_back(number);
            continue;
        }
        const std::string_view line = trimmed(raw);
        if (line.empty() || isComment(line))
            continue;
        if (line.front() == '[' && line.back() == ']') {
            const std::string_view name = trimmed(line.substr(1, line.size() - 2));
            group = sameWord(name, "General") ? std::string() : std::string(name) + '/';
            continue;
        }
        const std::size_t equals = line.find('=');
        const std::string_view key =
            equals != std::string_view::npos && equals > 0 ? trimmed(line.substr(0, equals)) : std::string_view();
        // A line such as "=ja" ends here too.
        if (key.empty()) {
            file.noEntry.push_back(number);
            continue;
        }
        file.entries.push_back({group + std::string(key), valueOf(line.substr(equals + 1)), number});
    }
    return file;
}

} // namespace settings
