// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's settings from their sources, each overriding the one before: the built-in
// defaults, the system-wide file that IT installs, the user's own file, and the options (the
// desktop's command line, the browser's address). The system-wide file can fix keys
// (Gesperrt=Kiosk,...), which then neither the user's file nor an option changes. A value
// that is not allowed is left out with one line saying where, what and what is allowed; the
// game starts all the same. The front ends read the files; this reads their text. No Qt.

#include "keys.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

enum class Source { Default, SystemFile, UserFile, Option };

struct Setting {
    Value value;
    Source source = Source::Default;
    std::string where{}; // the file, or the option as it was given ("--zoom", "?zoom")
    bool fixed = false;
};

class Settings {
public:
    // The built-in defaults only. `program` begins each warning ("mosaika"; empty: nothing);
    // `systemFile` is the system-wide file as the warnings name it.
    explicit Settings(std::string program = {}, std::string systemFile = {});

    const Setting &setting(std::string_view key) const;
    const Value &value(std::string_view key) const { return setting(key).value; }
    bool isSet(std::string_view key) const;

    // Lays a file's text over the settings so far.
    void readFile(std::string_view name, std::string_view bytes, Source source);
    // Says that a file could not be read.
    void unreadable(std::string_view name);
    // Sets an option's value, read by the key's kind; `where` as the option was given.
    void setOption(const Key &key, const Value &value, std::string_view where);
    // Reads an option's text; a value not allowed is left out with one line.
    void readOption(const Key &key, std::string_view text, std::string_view where);
    // After the last source: says what cannot work as set.
    void finish();

    // One line for each entry that was left out, or that cannot work as set.
    std::vector<std::string> warnings;
    // Adds such a line: where (a file, a file's line, an option) and what.
    void warn(std::string_view where, std::string_view what);

    const std::string &systemFile() const { return systemFile_; }

private:
    Setting &mutableSetting(std::string_view key);
    // The value of a text, or nothing with one line saying why.
    std::optional<Value> checked(const Key &key, std::string_view text, std::string_view where, Source source);
    void set(const Key &key, const Value &value, Source source, std::string_view where);
    std::string standing(const Key &key) const;
    void fix(std::string_view file, const Value &names);

    std::string program_;
    std::string systemFile_;
    std::vector<Setting> settings_; // in the order of settingKeys()
};

// The value of a switch, a whole number (a level, seconds) or a text; false, 0 or empty where
// it is not set.
bool isOn(const Settings &settings, std::string_view key);
int wholeNumber(const Settings &settings, std::string_view key);
std::string textOf(const Settings &settings, std::string_view key);

// The value as a file writes it.
std::string written(const Settings &settings, std::string_view key);

// The settings that a file or an option set, one Key=Wert a line as a settings file holds
// them: what a class set up, to take along to another place of the game.
std::string asFileText(const Settings &settings);

// Every setting with its value and where it came from, one line each, aligned, for
// --einstellungen and ?einstellungen.
std::string describe(const Settings &settings);

} // namespace settings
