// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include "file_text.h"
#include "printable.h"
#include "words.h"
#include "text/text.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>

namespace settings {

namespace {

// The key must be an element of the table itself, as findKey() and the loops over settingKeys()
// hand it out. A copy of a Key would give a meaningless index, since the position comes from its
// address.
std::size_t indexOf(const Key &key)
{
    return static_cast<std::size_t>(&key - settingKeys().data());
}

// Zoom and Vollbild both choose the window's size: a source that sets one puts the other,
// set by an earlier source, back to its default.
const Key *partnerOf(const Key &key)
{
    if (key.name == keys::Zoom)
        return findKey(keys::Vollbild);
    if (key.name == keys::Vollbild)
        return findKey(keys::Zoom);
    return nullptr;
}

std::string keyNames(bool includeSystemOnly)
{
    std::string names;
    for (const Key &key : settingKeys()) {
        if (includeSystemOnly || !key.systemOnly)
            names += (names.empty() ? "" : ", ") + std::string(key.name);
    }
    return names;
}

// Characters, not bytes: the width a line takes on the screen.
std::size_t widthOf(std::string_view utf8)
{
    // UTF-8 continuation bytes look like 10xxxxxx and are not counted: "für" has four bytes and
    // gives 3.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool differsFromDefault(const Key &key, const Value &value)
{
    // Variants are equal only if they hold the same alternative with the same value, so an int 1
    // differs from a double 1.0.
    return value != defaultValue(key);
}

} // namespace

Settings::Settings(std::string program, std::string systemFile)
    : program_(std::move(program))
    , systemFile_(std::move(systemFile))
{
    // One entry for each key in table order: indexOf() relies on this, so settings_ must not be
    // reordered or shortened later.
    for (const Key &key : settingKeys())
        settings_.push_back(Setting{.value = defaultValue(key)});
}

const Setting &Settings::setting(std::string_view key) const
{
    // The name must be one of the table; names from outside go through findKey() first and are
    // turned down there.
    const Key *found = findKey(key);
    assert(found);
    return settings_[indexOf(*found)];
}

Setting &Settings::mutableSetting(std::string_view key)
{
    return settings_[indexOf(*findKey(key))];
}

bool Settings::isSet(std::string_view key) const
{
    return !std::holds_alternative<std::monostate>(value(key));
}

// Only `where` is escaped here. `what` goes in as it is, so text from outside has to pass through
// printable() before, as checked() does with a refused value.
void Settings::warn(std::string_view where, std::string_view what)
{
    std::string line = program_.empty() ? std::string() : program_ + ": ";
    line += printable(where) + ": " + std::string(what);
    warnings.push_back(std::move(line));
}

void Settings::unreadable(std::string_view name)
{
    warn(name, text::translate("Settings", "Die Datei lässt sich nicht lesen; ihre Einstellungen gelten nicht."));
}

// Works in stages: every line is checked and its warnings given, then the entries are weighed
// against each other, and only then does anything change. The entries are applied in file order,
// so the last of several for one key wins.
void Settings::readFile(std::string_view name, std::string_view bytes, Source source)
{
    const SettingsFileText text = parseSettingsFile(bytes);
    const auto at = [&](int line) { return std::string(name) + ':' + text::number(line); };
    // The lines that hold no entry, said among the entries' lines in the file's order.
    const std::string notText = text::translate("Settings", "Die Zeile ist kein Text in UTF-8; sie gilt nicht.");
    const std::string noEntry =
        text::translate("Settings", "Die Zeile ist weder ein Kommentar noch Schlüssel=Wert; sie gilt nicht.");
    // Line number and message. The pointers refer to the two strings above, which live until the
    // function ends.
    std::vector<std::pair<int, const std::string *>> unread;
    for (const int line : text.notText)
        unread.emplace_back(line, &notText);
    for (const int line : text.noEntry)
        unread.emplace_back(line, &noEntry);
    std::sort(unread.begin(), unread.end());
    auto nextUnread = unread.begin();
    const auto warnUnreadBefore = [&](int line) {
        for (; nextUnread != unread.end() && nextUnread->first < line; ++nextUnread)
            warn(at(nextUnread->first), *nextUnread->second);
    };
    std::vector<std::pair<const Key *, Value>> entries;
    for (const FileEntry &entry : text.entries) {
        warnUnreadBefore(entry.line);
        const Key *key = findKey(entry.key);
        if (!key) {
            warn(at(entry.line),
                 text::format(text::translate("Settings", "Den Schlüssel „%1“ gibt es nicht; erlaubt sind %2."),
                              {printable(entry.key), keyNames(source == Source::SystemFile)}));
            continue;
        }
        // A refused value never reaches `entries`; checked() has already given the warning, and
        // the setting stays as earlier sources left it.
        if (const std::optional<Value> value = checked(*key, entry.value, at(entry.line), source))
            entries.emplace_back(key, *value);
    }
    // The lines after the last entry, or all of them if the file has no entries.
    warnUnreadBefore(std::numeric_limits<int>::max());
    // One file that sets both a zoom factor and the full screen: the full screen chooses the
    // factor itself.
    const auto setsOtherThanDefault = [&](std::string_view name) {
        // An entry that merely repeats the default takes no part in the conflict.
        return std::any_of(entries.begin(), entries.end(), [&](const auto &entry) {
            return entry.first->name == name && differsFromDefault(*entry.first, entry.second);
        });
    };
    if (setsOtherThanDefault(keys::Zoom) && setsOtherThanDefault(keys::Vollbild)) {
        warn(name, text::translate("Settings", "Zoom und Vollbild gehen nicht zusammen: Vollbild wählt den "
                                                      "Faktor selbst, der Zoom gilt nicht."));
        // Without this, set() would let whichever of the two stands later in the file push the
        // other back to its default.
        std::erase_if(entries, [](const auto &entry) { return entry.first->name == keys::Zoom; });
    }
    // The keys the file fixes keep the values it gives them: those first.
    for (const auto &[key, value] : entries) {
        if (key->name != keys::Gesperrt)
            set(*key, value, source, name);
    }
    // Gesperrt may stand anywhere in the file, but is applied last: set() refuses a fixed key, so
    // fixing earlier would turn away the file's own values.
    for (const auto &[key, value] : entries) {
        if (key->name == keys::Gesperrt)
            fix(name, value);
    }
}

void Settings::setOption(const Key &key, const Value &value, std::string_view where)
{
    set(key, value, Source::Option, where);
}

void Settings::readOption(const Key &key, std::string_view text, std::string_view where)
{
    // A refused text has been reported by checked() and changes nothing. An accepted one can still
    // be turned away in set(), if the key is fixed.
    if (const std::optional<Value> value = checked(key, text, where, Source::Option))
        setOption(key, *value, where);
}

std::optional<Value> Settings::checked(const Key &key, std::string_view text, std::string_view where, Source source)
{
    // Comes before the text is read, so a key in the wrong place gets this one warning, whatever
    // its value.
    if (key.systemOnly && source != Source::SystemFile) {
        warn(where, text::format(text::translate("Settings", "%1 gilt nur in der Datei des Systems, nicht hier."),
                                 {key.name}));
        return std::nullopt;
    }
    std::optional<Value> value = key.kind->read(text);
    // standing() describes the setting as it is at this moment; nothing has been applied for this
    // text yet.
    if (!value)
        warn(where, text::format(text::translate("Settings", "%1=%2 geht nicht, erlaubt ist %3; %4"),
                                 {key.name, printable(text), key.kind->allowed(), standing(key)}));
    return value;
}

void Settings::finish()
{
    const Setting &fortsetzen = setting(keys::Fortsetzen);
    // Only a warning: the value of Fortsetzen stays on. It has to wait for the last source,
    // because a later one may still name the Protokoll.
    if (isOn(*this, keys::Fortsetzen) && !isSet(keys::Protokoll))
        warn(fortsetzen.where, text::translate("Settings", "Fortsetzen geht nur mit einem Protokoll-Ordner; "
                                                                  "jedes Spiel beginnt auf dem Startniveau."));
}

// What stands instead of a value left out.
std::string Settings::standing(const Key &key) const
{
    const Setting &now = setting(key.name);
    const std::string value = key.kind->write(now.value);
    if (now.source != Source::Default)
        return text::format(text::translate("Settings", "es bleibt bei %1=%2."), {key.name, value});
    // A default that is written as nothing would read "%1=" in the sentence below, so it is left
    // unnamed.
    if (value.empty())
        return text::translate("Settings", "es gilt die Vorgabe.");
    return text::format(text::translate("Settings", "es gilt die Vorgabe %1=%2."), {key.name, value});
}

// Both refusals return before anything is written, so a refused value leaves the key and its
// partner untouched. Files and options alike come through here, which is what makes a fixed key
// hold against both.
void Settings::set(const Key &key, const Value &value, Source source, std::string_view where)
{
    Setting &setting = settings_[indexOf(key)];
    if (setting.fixed) {
        warn(where, text::format(text::translate("Settings", "%1 bleibt bei %1=%2, so wie %3 es festlegt."),
                                 {key.name, key.kind->write(setting.value), systemFile_}));
        return;
    }
    // Only a value other than the default disturbs the partner. If a file set Zoom=2 and an option
    // then turns Vollbild on, Zoom goes back to its default; an option that gives Vollbild its
    // default value leaves the Zoom alone.
    if (const Key *partner = partnerOf(key); partner && differsFromDefault(key, value)) {
        Setting &other = settings_[indexOf(*partner)];
        if (differsFromDefault(*partner, other.value)) {
            // A fixed partner wins: the new value is dropped, not the partner's.
            if (other.fixed) {
                warn(where, text::format(text::translate("Settings", "%1 gilt nicht zusammen mit %2=%3, so "
                                                                            "wie %4 es festlegt."),
                                         {key.name, partner->name, partner->kind->write(other.value), systemFile_}));
                return;
            }
            // The partner takes on this source and place, so describe() names who reset it, and
            // asFileText() writes it out although it holds its default.
            other = Setting{.value = defaultValue(*partner), .source = source, .where = std::string(where)};
        }
    }
    setting.value = value;
    setting.source = source;
    setting.where = where;
}

// `names` must hold a list of key names; std::get throws on any other alternative. Called after
// the file's values are in place, since a key is fixed at whatever value it has by then.
void Settings::fix(std::string_view file, const Value &names)
{
    Setting &list = mutableSetting(keys::Gesperrt);
    list.source = Source::SystemFile;
    list.where = file;
    std::vector<std::string> fixed;
    for (const std::string &name : std::get<std::vector<std::string>>(names)) {
        const Key *key = findKey(name);
        // A key that only the system-wide file may hold needs no fixing, as checked() refuses it
        // from other sources. It is reported like an unknown name, and the names after it still
        // count.
        if (!key || key->systemOnly) {
            warn(file, text::format(text::translate("Settings", "Gesperrt nennt „%1“, einen Schlüssel, den es "
                                                                       "nicht gibt; erlaubt sind %2."),
                                    {printable(name), keyNames(false)}));
            continue;
        }
        // A key the file fixes without giving it a value stays at its default for good.
        settings_[indexOf(*key)].fixed = true;
        // The table's spelling, not the file's: "kiosk" is listed as "Kiosk". Names that were
        // refused do not appear in the list.
        fixed.emplace_back(key->name);
    }
    list.value = fixed;
}

bool isOn(const Settings &settings, std::string_view key)
{
    // get_if gives null for an unset value and also for one of another type, so a key that is no
    // switch reads as off.
    const bool *on = std::get_if<bool>(&settings.value(key));
    return on && *on;
}

int wholeNumber(const Settings &settings, std::string_view key)
{
    // No conversion takes place: a factor, held as a double, gives 0 here as well.
    const int *number = std::get_if<int>(&settings.value(key));
    return number ? *number : 0;
}

std::string textOf(const Settings &settings, std::string_view key)
{
    const std::string *text = std::get_if<std::string>(&settings.value(key));
    return text ? *text : std::string();
}

std::string written(const Settings &settings, std::string_view key)
{
    // The key must be in the table. An unset value goes to the kind's write() too.
    return findKey(key)->kind->write(settings.value(key));
}

namespace {

// A value a file would cut short at a comment or trim, read back only in double quotes.
bool needsQuotes(std::string_view value)
{
    // front() and back() below need at least one character.
    if (value.empty())
        return false;
    if (isBlank(value.front()) || isBlank(value.back()))
        return true;
    // A comment sign counts only after a blank, so the search starts at the second character: "a
    // #1" needs quotes, "a#1" does not.
    for (std::size_t i = 1; i < value.size(); ++i) {
        if ((value[i] == '#' || value[i] == ';') && isBlank(value[i - 1]))
            return true;
    }
    return false;
}

} // namespace

std::string asFileText(const Settings &settings)
{
    std::string out;
    for (const Key &key : settingKeys()) {
        // The source decides, not the value: a key that a file or option set to its default is
        // still written, so that it overrides again where the text is read.
        if (settings.setting(key.name).source == Source::Default)
            continue;
        const std::string value = written(settings, key.name);
        out += std::string(key.name) + '=' + (needsQuotes(value) ? '"' + value + '"' : value) + '\n';
    }
    return out;
}

std::string describe(const Settings &settings)
{
    // Two passes: the column can only be aligned once the widest entry is known, so the rows are
    // collected first.
    std::size_t width = 0;
    std::vector<std::pair<std::string, std::string>> rows;
    for (const Key &key : settingKeys()) {
        const Setting &setting = settings.setting(key.name);
        std::string origin;
        switch (setting.source) {
        case Source::Default:
            origin = text::translate("Settings", "Vorgabe");
            break;
        case Source::SystemFile:
        case Source::UserFile:
            origin = text::format(text::translate("Settings", "aus %1"), {setting.where});
            break;
        case Source::Option:
            origin = text::format(text::translate("Settings", "Option %1"), {setting.where});
            break;
        }
        // A key can be fixed by the system-wide file without getting its value there. It then
        // shows as a default, and the file that fixed it has to be named separately.
        if (setting.fixed && setting.source == Source::SystemFile)
            origin += text::translate("Settings", ", dort festgelegt");
        else if (setting.fixed)
            origin += text::format(text::translate("Settings", ", festgelegt in %1"), {settings.systemFile()});
        std::string entry = std::string(key.name) + '=' + key.kind->write(setting.value);
        width = std::max(width, widthOf(entry));
        rows.emplace_back(std::move(entry), std::move(origin));
    }
    std::string lines;
    for (const auto &[entry, origin] : rows) {
        if (!lines.empty())
            lines += '\n';
        // Two spaces follow the widest entry: with entries 12 and 8 characters wide, the gaps are
        // 2 and 6. The subtraction cannot go below 2, as width is the maximum over all rows.
        lines += entry + std::string(width + 2 - widthOf(entry), ' ') + origin;
    }
    return lines;
}

} // namespace settings
