// SPDX-License-Identifier: GPL-3.0-or-later
#include "parameters.h"

#include "settings/classroom.h"
#include "settings/printable.h"
#include "settings/settings.h"
#include "settings/words.h"
#include "text/catalogue.h"
#include "text/text.h"

#include <charconv>

namespace web {

namespace {

constexpr int LongestTickMs = 1000;

// Keys of the settings that a page cannot follow: it fits the screen by itself, its board is
// always a grid for screen readers, and it keeps no record folder to go on from.
constexpr std::string_view DesktopOnly[] = {settings::keys::Zoom, settings::keys::Vorlesen,
                                            settings::keys::Fortsetzen};

// "%C3%BC" as the byte sequence it stands for, "+" as a blank.
std::string decoded(std::string_view s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && text::hexDigit(s[i + 1]) >= 0 && text::hexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(text::hexDigit(s[i + 1]) * 16 + text::hexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

struct Pair {
    std::string name;
    std::string value;
    bool hasValue = false;
};

std::vector<Pair> pairsOf(std::string_view query)
{
    std::vector<Pair> pairs;
    if (!query.empty() && query.front() == '?')
        query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        if (pair.empty())
            continue;
        const std::size_t equals = pair.find('=');
        const bool hasValue = equals != std::string_view::npos;
        pairs.push_back({decoded(pair.substr(0, equals)), hasValue ? decoded(pair.substr(equals + 1)) : "", hasValue});
    }
    return pairs;
}

// The key a parameter names: by its name in the file or its option, in any case.
const settings::Key *keyNamed(std::string_view name)
{
    for (const settings::Key &key : settings::settingKeys()) {
        if (settings::sameWord(key.name, name) || (!key.option.empty() && settings::sameWord(key.option, name)))
            return &key;
    }
    return nullptr;
}

struct Problem {
    std::string name;
    std::string value;
    bool known = false;
    std::string fallback;
};

std::string worded(const Problem &p)
{
    if (!p.known)
        //: A parameter in the page's address that the game does not know. %1: its name.
        return text::format(text::translate("Web", "Den Parameter „%1“ kennt das Spiel nicht; er bleibt unbeachtet."),
                            {settings::printable(p.name)});
    //: A parameter of the page's address with a value the game cannot use. %1: the
    //: parameter, %2: the value, %3: the value that holds instead.
    return text::format(text::translate("Web", "„%2“ geht nicht für „%1“; es gilt „%3“."),
                        {p.name, settings::printable(p.value), p.fallback});
}

// Everything the address and the file ask for, the settings in their order.
struct Asked {
    settings::Settings settings{{}, std::string(SettingsFileName)};
    int taktMs = GameTickMs;
    bool einstellungen = false;
    std::string name;
    std::vector<Problem> problems;
};

Asked readAll(const std::vector<Pair> &pairs, std::optional<std::string_view> file)
{
    Asked asked;
    if (file)
        asked.settings.readFile(SettingsFileName, *file, settings::Source::SystemFile);
    for (const Pair &pair : pairs) {
        if (settings::sameWord(pair.name, "takt")) {
            int ms = 0;
            const std::string &value = pair.value;
            const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), ms);
            if (error == std::errc() && rest == value.data() + value.size() && ms >= 1 && ms <= LongestTickMs)
                asked.taktMs = ms;
            else
                asked.problems.push_back({pair.name, value, true, text::number(asked.taktMs)});
        } else if (settings::sameWord(pair.name, "einstellungen")) {
            asked.einstellungen = true;
        } else if (settings::sameWord(pair.name, "name")) {
            asked.name = pair.value;
        } else if (const settings::Key *key = keyNamed(pair.name)) {
            // A switch alone is on, as its option is on the desktop's command line.
            const std::string value = !pair.hasValue && key->kind->isSwitch() ? "ja" : pair.value;
            asked.settings.readOption(*key, value, '?' + settings::printable(pair.name));
        } else {
            asked.problems.push_back({pair.name, pair.value, false, {}});
        }
    }
    return asked;
}

// The keys set that a page cannot follow, in one line; empty when there are none. Inside a
// learning platform the page goes on from the score the platform keeps.
std::string desktopOnlyLine(const settings::Settings &s, bool inPlatform)
{
    std::string names;
    for (const std::string_view key : DesktopOnly) {
        if (inPlatform && key == settings::keys::Fortsetzen)
            continue;
        if (s.value(key) != settings::defaultValue(*settings::findKey(key)))
            names += (names.empty() ? "" : ", ") + std::string(key);
    }
    if (names.empty())
        return {};
    //: The settings that a page cannot follow (a zoom, ...). %1: their keys, "Zoom, Vorlesen".
    return text::format(text::translate("Web", "Im Browser ohne Wirkung: %1."), {names});
}

// Every setting and where it came from, and what does not hold, as --einstellungen shows it.
std::string described(const settings::Settings &s, bool fileFound, const std::vector<std::string> &problems)
{
    const std::string system = text::translate("Settings", "Datei des Systems");
    std::string out = fileFound ? text::format("%1: %2", {system, SettingsFileName})
                                : text::format(text::translate("Settings", "%1: %2 (nicht vorhanden)"),
                                               {system, SettingsFileName});
    out += "\n\n" + settings::describe(s);
    if (!problems.empty()) {
        out += "\n\n" + text::translate("CommandLine", "Nicht alles gilt, wie es dasteht:");
        for (const std::string &line : problems)
            out += '\n' + line;
    }
    return out;
}

} // namespace

Parameters readParameters(std::string_view query, std::optional<std::string_view> settingsFile,
                          std::string_view browserLanguages, bool inPlatform)
{
    const std::vector<Pair> pairs = pairsOf(query);
    // The language first: every line below is said in it.
    const std::string sprache = settings::textOf(readAll(pairs, settingsFile).settings, settings::keys::Sprache);
    Parameters result;
    result.sprache = sprache.empty() ? text::catalogueChoice(browserLanguages) : sprache;
    text::useCatalogue(result.sprache);

    const Asked asked = readAll(pairs, settingsFile);
    const settings::Settings &s = asked.settings;
    result.taktMs = asked.taktMs;
    result.classroom = settings::classroomOf(s, GameTickMs);
    result.muster = settings::isOn(s, settings::keys::Muster);
    result.ziffernblock = settings::isOn(s, settings::keys::Ziffernblock);
    result.vollbild = settings::isOn(s, settings::keys::Vollbild) || result.classroom.kiosk;
    result.ohneMauszeiger = settings::isOn(s, settings::keys::OhneMauszeiger);
    // The page keeps its record in the browser: any folder named switches it on, "nein" off.
    result.protokoll = s.isSet(settings::keys::Protokoll)
        && settings::readSwitchWord(settings::textOf(s, settings::keys::Protokoll)) != false;

    result.name = asked.name;
    // Going on is what a platform's attempt is for: only a class that says no starts afresh.
    result.fortsetzen = inPlatform
        && (s.setting(settings::keys::Fortsetzen).source == settings::Source::Default
            || settings::isOn(s, settings::keys::Fortsetzen));
    result.klassenEinstellungen = settings::asFileText(s);

    result.problems = s.warnings;
    for (const Problem &p : asked.problems)
        result.problems.push_back(worded(p));
    if (const std::string line = desktopOnlyLine(s, inPlatform); !line.empty())
        result.problems.push_back(line);
    if (asked.einstellungen)
        result.einstellungen = described(s, settingsFile.has_value(), result.problems);
    return result;
}

} // namespace web
