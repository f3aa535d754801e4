// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every setting of the game, declared once: its key in the settings files, its option on the
// desktop's command line, what its value may be, its help text and its default. The
// desktop's help and --einstellungen, the settings files and the browser's address all read
// this table. The keys and the values a file holds are the same in every language; the texts
// about them are said in the language in use (text::translate), so the table gives them as
// functions. No Qt.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace settings {

// A setting's value: none (not set), a switch, a whole number, a factor, a text, a list of
// key names.
using Value = std::variant<std::monostate, bool, int, double, std::string, std::vector<std::string>>;

// What a key's value may be.
struct ValueKind {
    // How the help names the option's value; null for a switch, which takes none.
    std::string (*valueName)();
    // What may be written, as it ends a sentence: "eine ganze Zahl von 1 bis 6".
    std::string (*allowed)();
    // The value of a text from a file, an option or an address: nothing if not allowed.
    std::optional<Value> (*read)(std::string_view text);
    // The value as a file would hold it.
    std::string (*write)(const Value &value);

    bool isSwitch() const { return valueName == nullptr; }
};

struct Key {
    std::string_view name;   // in the settings files
    std::string_view option; // on the command line, without the dashes; empty: files only
    const ValueKind *kind;
    std::string (*help)();      // what it does
    std::string_view fallback{}; // the default as a file would write it; empty: not set
    // Only the system-wide file may hold it.
    bool systemOnly = false;
};

namespace keys {
inline constexpr std::string_view Startniveau = "Startniveau";
inline constexpr std::string_view Muster = "Muster";
inline constexpr std::string_view Zoom = "Zoom";
inline constexpr std::string_view Vollbild = "Vollbild";
inline constexpr std::string_view Vorlesen = "Vorlesen";
inline constexpr std::string_view Ziffernblock = "Ziffernblock";
inline constexpr std::string_view OhneMauszeiger = "OhneMauszeiger";
inline constexpr std::string_view Ruhezeit = "Ruhezeit";
inline constexpr std::string_view TippenZaehlt = "TippenZaehlt";
inline constexpr std::string_view Kiosk = "Kiosk";
inline constexpr std::string_view Sprache = "Sprache";
inline constexpr std::string_view Protokoll = "Protokoll";
inline constexpr std::string_view Fortsetzen = "Fortsetzen";
inline constexpr std::string_view Gesperrt = "Gesperrt";
} // namespace keys

inline constexpr double SmallestZoom = 0.5;
inline constexpr double LargestZoom = 5.0;
inline constexpr int ShortestIdleSeconds = 180;
inline constexpr int LongestIdleSeconds = 3600;

// All keys, in the order the help and --einstellungen list them.
std::span<const Key> settingKeys();

// The key of that name, in any case ("startniveau"), or null.
const Key *findKey(std::string_view name);

// The key's default value.
Value defaultValue(const Key &key);

// A switch as written: true for "ja", "an", "true", "1", false for "nein", "aus", "false",
// "0", in any case; nothing for any other text.
std::optional<bool> readSwitchWord(std::string_view text);

} // namespace settings
