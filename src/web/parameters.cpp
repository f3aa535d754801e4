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

// Everything the address and the file ask for, the settings in their order; each problem,
// the game's own parameters' too, among the settings' warnings in the order of the address.
struct Asked {
    settings::Settings settings{{}, std::string(SettingsFileName)};
    int taktMs = GameTickMs;
    bool einstellungen = false;
    bool lehrer = false;
    std::string name;
};

// What the settings are read from before the address: the school's file, a stand-in for it,
// or nothing.
struct FileSource {
    std::optional<std::string_view> text;
    std::string name{SettingsFileName};
};

Asked readAll(const std::vector<Pair> &pairs, const FileSource &file)
{
    Asked asked;
    if (file.text)
        asked.settings.readFile(file.name, *file.text, settings::Source::SystemFile);
    const auto problem = [&](const Problem &p) { asked.settings.warnings.push_back(worded(p)); };
    for (const Pair &pair : pairs) {
        if (settings::sameWord(pair.name, "takt")) {
            int ms = 0;
            const std::string &value = pair.value;
            const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), ms);
            if (error == std::errc() && rest == value.data() + value.size() && ms >= 1 && ms <= LongestTickMs)
                asked.taktMs = ms;
            else
                problem({pair.name, value, true, text::number(asked.taktMs)});
        } else if (settings::sameWord(pair.name, "einstellungen")) {
            asked.einstellungen = true;
        } else if (settings::sameWord(pair.name, "lehrer")) {
            asked.lehrer = true;
        } else if (settings::sameWord(pair.name, "name")) {
            asked.name = pair.value;
        } else if (const settings::Key *key = keyNamed(pair.name)) {
            // A switch alone is on, as its option is on the desktop's command line.
            const std::string value = !pair.hasValue && key->kind->isSwitch() ? "ja" : pair.value;
            asked.settings.readOption(*key, value, '?' + settings::printable(pair.name));
        } else {
            problem({pair.name, pair.value, false, {}});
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

// The stand-in for a school's file that could not be had, with no copy kept: the lock and
// the record on and fixed, as that file may well have them. A failed request then neither
// lets a child leave the game nor loses a line of the record; the teacher is told.
constexpr std::string_view SafeSettings = "Kiosk=ja\nProtokoll=ja\nGesperrt=Kiosk,Protokoll\n";

// What the settings take of the file as the page got it, and the lines that say what became
// of it (in the language in use): too large to be real, or the server's failure.
FileSource fileSource(const SettingsFile &file, std::vector<std::string> &lines)
{
    const bool tooLarge = file.text && file.text->size() > LargestSettingsFile;
    const std::string name(SettingsFileName);
    if (tooLarge)
        //: The settings file is larger than any real one. %1: its name, %2: the size allowed in KiB.
        lines.push_back(text::format(text::translate("Web", "%1: Die Datei ist größer als %2 KiB, größer als jede "
                                                            "echte Einstellungsdatei; keine ihrer Einstellungen gilt."),
                                     {name, text::number(LargestSettingsFile / 1024)}));
    const FileSource usable{tooLarge ? std::nullopt : file.text};
    if (!file.failure)
        return usable;
    std::string why;
    if (*file.failure == 0)
        //: Why the settings file could not be had: no answer from the school's server.
        why = text::translate("Web", "Der Server ist nicht zu erreichen");
    else
        //: Why the settings file could not be had. %1: the server's status, such as 503.
        why = text::format(text::translate("Web", "Der Server antwortet mit einem Fehler (%1)"),
                           {text::number(*file.failure)});
    if (usable.text) {
        //: %1: the settings file's name, %2: why it could not be had from the server.
        lines.push_back(text::format(text::translate("Web", "%1: %2; es gelten die Einstellungen vom letzten Start."),
                                     {name, why}));
        return usable;
    }
    //: %1: the settings file's name, %2: why it could not be had from the server. The page then
    //: locks the game for the class and keeps the record, in case the file asks for them.
    lines.push_back(text::format(text::translate("Web", "%1: %2, und kein früherer Stand ist gespeichert: zur "
                                                        "Sicherheit ist das Spiel gesperrt und führt ein Protokoll."),
                                 {name, why}));
    //: Where the settings come from when the settings file could not be had (?einstellungen).
    return {SafeSettings, text::format(text::translate("Web", "Ersatz für %1"), {name})};
}

// At most a screenful: past MostProblemsShown, the last line counts the rest.
std::vector<std::string> screenful(std::vector<std::string> problems)
{
    if (problems.size() <= MostProblemsShown)
        return problems;
    const std::size_t rest = problems.size() - (MostProblemsShown - 1);
    problems.resize(MostProblemsShown - 1);
    //: The last line of a long list of problems with the settings. %1: how many more there are (2 or more).
    problems.push_back(text::format(text::translate("Web", "… und %1 weitere Zeilen, die nicht gelten."),
                                    {text::number(rest)}));
    return problems;
}

// The one short line over the window: a problem as it is, several counted.
std::string lineFor(const std::vector<std::string> &problems)
{
    if (problems.size() <= 1)
        return problems.empty() ? std::string() : problems.front();
    //: The line over the game when the settings have several problems. %1: how many.
    return text::format(text::translate("Web", "Nicht alles gilt, wie es dasteht: %1 Hinweise, aufgelistet unter "
                                               "?einstellungen."),
                        {text::number(problems.size())});
}

} // namespace

Parameters readParameters(std::string_view query, const SettingsFile &settingsFile, std::string_view browserLanguages,
                          bool inPlatform)
{
    const std::vector<Pair> pairs = pairsOf(query);
    // The language first: every line below is said in it.
    std::vector<std::string> unsaid;
    const std::string sprache =
        settings::textOf(readAll(pairs, fileSource(settingsFile, unsaid)).settings, settings::keys::Sprache);
    Parameters result;
    result.sprache = sprache.empty() ? text::catalogueChoice(browserLanguages) : sprache;
    text::useCatalogue(result.sprache);

    std::vector<std::string> problems;
    const FileSource file = fileSource(settingsFile, problems);
    const Asked asked = readAll(pairs, file);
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
    result.lehrer = asked.lehrer;
    // Going on is what a platform's attempt is for: only a class that says no starts afresh.
    result.fortsetzen = inPlatform
        && (s.setting(settings::keys::Fortsetzen).source == settings::Source::Default
            || settings::isOn(s, settings::keys::Fortsetzen));
    result.klassenEinstellungen = settings::asFileText(s);

    problems.insert(problems.end(), s.warnings.begin(), s.warnings.end());
    if (const std::string line = desktopOnlyLine(s, inPlatform); !line.empty())
        problems.push_back(line);
    result.problemsLine = lineFor(problems);
    result.problems = screenful(std::move(problems));
    if (asked.einstellungen)
        result.einstellungen = described(s, file.text.has_value() && file.name == SettingsFileName, result.problems);
    return result;
}

} // namespace web
