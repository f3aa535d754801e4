// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys.h"

#include "flow/window_keys.h"
#include "text/catalogue.h"
#include "text/noop.h"
#include "text/text.h"
#include "words.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace settings {

namespace {

// Defines the settings as a table: each row of Keys names a setting with its help and points to a
// ValueKind, which holds the reader and the writer for its values. A reader takes text and returns
// a Value, or nothing when the text does not fit; an empty Value means that nothing was set.
// Writers use the German form that the readers accept, whatever language is in use. Help and
// allowed texts are functions, so they are translated when asked for. findKey and defaultValue
// work from the same table.
std::string said(const char *text)
{
    // The context must be the one in the QT_TRANSLATE_NOOP marks below, and the German text itself
    // is what the translation is looked up by; changing a letter of it means a new text to
    // translate.
    return text::translate("Settings", text);
}

// A number as the files write it, in every language: "1,5".
std::string writtenGerman(double number)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", number);
    std::string out = buffer;
    std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

// A number as the language in use writes it: "1,5" in German, "1.5" in English.
std::string written(double number)
{
    std::string out = writtenGerman(number);
    if (text::language() == "en")
        std::replace(out.begin(), out.end(), ',', '.');
    return out;
}

// Lists the languages in the catalogue's order, so a language added there appears in the help and
// in the allowed values without a change here. With names it gives "de (Deutsch), en (English)",
// without them "de, en".
std::string codes(std::string_view separator, bool withNames)
{
    std::string out;
    for (const text::CatalogueLanguage &language : text::catalogueLanguages()) {
        if (!out.empty())
            out += separator;
        //: One language in the list of languages. %1: its code, %2: its name in itself.
        out += withNames ? text::format(text::translate("Settings", "%1 (%2)"), {language.code, language.name})
                         : std::string(language.code);
    }
    return out;
}

// Reads the whole text as one decimal number or returns nothing. Blanks around it and a plus in
// front are accepted: " +5 " gives 5, while "5 s" and "1,5" give nothing.
std::optional<int> wholeNumber(std::string_view text)
{
    text = trimmed(text);
    // from_chars knows a leading minus but no plus, so the plus has to go first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int number = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first sign it cannot use and still reports success, so "12a" is
    // caught only by `rest` falling short of the end. `error` catches text without digits and
    // numbers too large for an int.
    if (text.empty() || error != std::errc() || rest != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::optional<Value> readSwitch(std::string_view text)
{
    // Tests whether a word was recognised, not what it means: "nein" gives a Value of false, and
    // only an unknown word gives nothing.
    if (const std::optional<bool> on = readSwitchWord(text))
        return Value(*on);
    return std::nullopt;
}

std::string writeSwitch(const Value &value)
{
    // The type is tested before the value is taken, as std::get throws on a Value of another type;
    // such a Value is written as "nein".
    return std::get_if<bool>(&value) && std::get<bool>(value) ? "ja" : "nein";
}

std::optional<Value> readLevel(std::string_view text)
{
    const std::optional<int> level = wholeNumber(text);
    // The bounds 1 and 6 also stand as plain text in Level's allowed text and in the help of
    // Startniveau; the three have to change together.
    if (!level || *level < 1 || *level > 6)
        return std::nullopt;
    return Value(*level);
}

// Serves both levels and zoom factors. A Value that holds neither an int nor a double becomes
// empty text, which readFactor reads back as no zoom.
std::string writeNumber(const Value &value)
{
    if (const int *whole = std::get_if<int>(&value))
        return std::to_string(*whole);
    if (const double *number = std::get_if<double>(&value))
        return writtenGerman(*number);
    return {};
}

// A factor as a teacher writes it: "2", "1.5" or "1,5"; nothing written means no zoom.
// Digits only, so that no locale of the machine changes what a file means.
std::optional<Value> readFactor(std::string_view text)
{
    text = trimmed(text);
    if (text.empty())
        return Value();
    // The digits are gathered as one whole number and the decimal places as a power of ten: "1,5"
    // gives digits 15 and scale 10, so 1.5; "2" gives 2 and scale 1.
    long long digits = 0;
    double scale = 1;
    bool point = false;
    int count = 0;
    for (const char c : text) {
        // Just one point or comma is taken. A second one falls through to the refusal below, so
        // "1.000,5" is not read as a thousand.
        if ((c == '.' || c == ',') && !point) {
            point = true;
        } else if (c >= '0' && c <= '9' && count < 15) {
            // At most 15 digits are taken, which fit a long long and which a double still holds
            // exactly; a sixteenth makes the text invalid instead of overflowing.
            digits = digits * 10 + (c - '0');
            ++count;
            if (point)
                scale *= 10;
        } else {
            return std::nullopt;
        }
    }
    // One division of two exact whole numbers rounds only once, so "1,1" gives the same double as
    // 1.1 in the source, and a factor written exactly at a limit is not pushed past it by earlier
    // rounding.
    const double factor = static_cast<double>(digits) / scale;
    // A lone comma passes the loop without a digit; `count` refuses it.
    if (count == 0 || factor < SmallestZoom || factor > LargestZoom)
        return std::nullopt;
    return Value(factor);
}

// Seconds without a check before the clock acts for the child; 0 for never ("aus").
std::optional<Value> readIdleSeconds(std::string_view text)
{
    // "aus" is taken before the number is read, so the 0 it stands for never meets the limits
    // below. classroomOf turns that 0 into no idle limit.
    if (sameWord(trimmed(text), "aus"))
        return Value(0);
    const std::optional<int> seconds = wholeNumber(text);
    if (!seconds || *seconds < ShortestIdleSeconds || *seconds > LongestIdleSeconds)
        return std::nullopt;
    return Value(*seconds);
}

std::string writeIdleSeconds(const Value &value)
{
    const int *seconds = std::get_if<int>(&value);
    // The pointer is tested before it is read: a Value without an int is written as "aus", just
    // like 0, and readIdleSeconds turns "aus" back into 0.
    return !seconds || *seconds == 0 ? "aus" : std::to_string(*seconds);
}

// A language's code; nothing written means the system's language.
std::optional<Value> readLanguage(std::string_view text)
{
    // Lowered here, so "EN" finds the catalogue's "en"; the lowered code is also what is kept and
    // later written.
    const std::string code = lowered(trimmed(text));
    if (code.empty())
        return Value();
    for (const text::CatalogueLanguage &language : text::catalogueLanguages()) {
        if (language.code == code)
            return Value(code);
    }
    // An unknown code is refused, unlike an empty one, which leaves the choice to the system.
    return std::nullopt;
}

// A folder as written; nothing written means none.
std::optional<Value> readFolder(std::string_view text)
{
    const std::string_view folder = trimmed(text);
    // Takes any name that is not blank without looking at the disk, so a missing folder is no
    // error at this point. The text is copied, as `folder` only points into the caller's.
    return folder.empty() ? Value() : Value(std::string(folder));
}

// Used for languages and folders. A Value without text is written as empty text, which both
// readers take as nothing set.
std::string writeText(const Value &value)
{
    const std::string *text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

// Names of other keys, separated by commas; the settings check each name.
std::optional<Value> readKeyList(std::string_view text)
{
    // Refuses nothing: blank names are dropped, repeated ones are kept, and the order stays.
    // "Kiosk, ,Protokoll," gives Kiosk and Protokoll.
    std::vector<std::string> names;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view name = trimmed(text.substr(0, comma));
        if (!name.empty())
            names.emplace_back(name);
        // The last name has no comma behind it; the empty view then ends the loop, as substr past
        // the end would throw.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    // Text without a name gives an empty list, not an empty Value.
    return Value(names);
}

std::string writeKeyList(const Value &value)
{
    std::string out;
    if (const auto *names = std::get_if<std::vector<std::string>>(&value)) {
        // The separator depends on what is already written, so no comma leads the list. The
        // result, such as "Kiosk,Protokoll", reads back as the same names.
        for (const std::string &name : *names)
            out += (out.empty() ? "" : ",") + name;
    }
    return out;
}

// valueName is null here and in KeyList, so a caller must test it before calling it. The other
// kinds name their value.
const ValueKind Switch{
    .valueName = nullptr,
    .allowed = [] { return said(QT_TRANSLATE_NOOP("Settings", "„ja“ oder „nein“")); },
    .read = readSwitch,
    .write = writeSwitch,
};

// "N" is not translated, as the German help of Startniveau speaks of "Niveau N"; a translation of
// that help has to keep the letter.
const ValueKind Level{
    .valueName = [] { return std::string("N"); },
    .allowed = [] { return said(QT_TRANSLATE_NOOP("Settings", "eine ganze Zahl von 1 bis 6")); },
    .read = readLevel,
    .write = writeNumber,
};

// The text takes its limits from the constants that readFactor checks, so the two cannot drift
// apart. `written` shows them in the language in use, while the writer below keeps the comma for
// the files.
const ValueKind Factor{
    //: The value of --zoom, as the help names it.
    .valueName = [] { return said(QT_TRANSLATE_NOOP("Settings", "Faktor")); },
    .allowed =
        [] {
            //: %1 and %2: the smallest and the largest factor.
            return text::format(said(QT_TRANSLATE_NOOP("Settings", "eine Zahl von %1 bis %2, zum Beispiel 2 oder 1,5")),
                                {written(SmallestZoom), written(LargestZoom)});
        },
    .read = readFactor,
    .write = writeNumber,
};

// As with Factor, the limits shown are those the reader checks. A translation must leave „aus“ as
// it is, since readIdleSeconds knows no other word for it.
const ValueKind IdleSeconds{
    //: The value of --ruhezeit, as the help names it.
    .valueName = [] { return said(QT_TRANSLATE_NOOP("Settings", "Sekunden")); },
    .allowed =
        [] {
            //: %1 and %2: the shortest and the longest time in seconds; „aus“ is written as it stands.
            return text::format(said(QT_TRANSLATE_NOOP("Settings", "eine ganze Zahl von %1 bis %2 oder „aus“")),
                                {text::number(ShortestIdleSeconds), text::number(LongestIdleSeconds)});
        },
    .read = readIdleSeconds,
    .write = writeIdleSeconds,
};

// Both the text and readLanguage go through the catalogue, so what is offered is what is accepted.
const ValueKind LanguageCode{
    //: The value of --sprache, as the help names it.
    .valueName = [] { return said(QT_TRANSLATE_NOOP("Settings", "CODE")); },
    .allowed =
        [] {
            //: %1: the languages, "de (Deutsch), en (English), ...".
            return text::format(said(QT_TRANSLATE_NOOP("Settings", "einer der Codes %1")), {codes(", ", true)});
        },
    .read = readLanguage,
    .write = writeText,
};

const ValueKind Folder{
    //: The value of --protokoll, as the help names it.
    .valueName = [] { return said(QT_TRANSLATE_NOOP("Settings", "Ordner")); },
    .allowed = [] { return said(QT_TRANSLATE_NOOP("Settings", "der Name eines Ordners")); },
    .read = readFolder,
    .write = writeText,
};

// The reader takes any names, so this text is a description and not the reason for a refusal.
const ValueKind KeyList{
    .valueName = nullptr,
    .allowed = [] { return said(QT_TRANSLATE_NOOP("Settings", "Namen von Schlüsseln, durch Kommas getrennt")); },
    .read = readKeyList,
    .write = writeKeyList,
};

// One row per setting. A new setting is one more row here.
const std::array Keys{
    Key{.name = keys::Startniveau, .option = "startniveau", .kind = &Level,
        .help =
            [] {
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Beginnt auf Niveau N (1 bis 6), mit einem Viertel mehr als den "
                                              "Punkten, bei denen es beginnt, so dass ein Fehler das Niveau "
                                              "nicht gleich kostet. Ein Kind, das gestern Niveau 4 erreicht "
                                              "hat, fängt dort wieder an."));
            },
        .fallback = "1"},
    Key{.name = keys::Muster, .option = "muster", .kind = &Switch,
        .help =
            [] {
                //: %1: the key that switches the patterns, "F9".
                return text::format(said(QT_TRANSLATE_NOOP("Settings",
                                                           "Muster auf den Farben, für farbenblinde Kinder. Die "
                                                           "Taste %1 schaltet sie jederzeit ein und aus.")),
                                    {flow::PatternKeyName});
            },
        .fallback = "nein"},
    Key{.name = keys::Zoom, .option = "zoom", .kind = &Factor,
        .help =
            [] {
                //: %1 and %2: the smallest and the largest factor.
                return text::format(said(QT_TRANSLATE_NOOP("Settings",
                                                           "Vergrößert das ganze Fenster um den Faktor (%1 bis "
                                                           "%2), zum Beispiel 2 oder 1,5 für den Beamer.")),
                                    {written(SmallestZoom), written(LargestZoom)});
            }},
    Key{.name = keys::Vollbild, .option = "vollbild", .kind = &Switch,
        .help =
            [] {
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Füllt den ganzen Bildschirm, so groß es in gleichen "
                                              "Verhältnissen geht."));
            },
        .fallback = "nein"},
    Key{.name = keys::Vorlesen, .option = "vorlesen", .kind = &Switch,
        .help =
            [] {
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Das Spielfeld wird für Screenreader zu einer Tabelle, die "
                                              "man mit Tab erreicht und mit den Pfeiltasten Quadrat für "
                                              "Quadrat abgeht, auch wenn kein Screenreader erkannt wird."));
            },
        .fallback = "nein"},
    Key{.name = keys::Ziffernblock, .option = "ziffernblock", .kind = &Switch,
        .help =
            [] {
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Zeigt neben dem Spiel einen Ziffernblock zum Tippen mit dem "
                                              "Finger, auch ohne Touchscreen. Mit Touchscreen erscheint er "
                                              "von selbst."));
            },
        .fallback = "nein"},
    Key{.name = keys::OhneMauszeiger, .option = "ohne-mauszeiger", .kind = &Switch,
        .help =
            [] {
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Blendet den Mauszeiger über dem Fenster aus, etwa an der "
                                              "interaktiven Tafel."));
            },
        .fallback = "nein"},
    Key{.name = keys::Ruhezeit, .option = "ruhezeit", .kind = &IdleSeconds,
        .help =
            [] {
                //: %1 and %2: the shortest and the longest time in seconds; „aus“ is written as it stands.
                return text::format(said(QT_TRANSLATE_NOOP("Settings",
                                                           "So viele Sekunden ohne Prüfen (%1 bis %2), dann "
                                                           "antwortet das Spiel selbst, zeigt die Lösung und setzt "
                                                           "die Punkte auf 0, oder es startet selbst ein Spielfeld. "
                                                           "„aus“: Das Spiel wartet, so lange es dauert.")),
                                    {text::number(ShortestIdleSeconds), text::number(LongestIdleSeconds)});
            },
        .fallback = "180"},
    Key{.name = keys::TippenZaehlt, .option = "tippen-zaehlt", .kind = &Switch,
        .help =
            [] {
                // classroomOf hands this switch on to the window, together with the idle time it
                // affects.
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Tippen in Zähler oder Nenner zählt als Tätigkeit und beginnt "
                                              "die Ruhezeit von vorn; sonst zählt nur das Prüfen."));
            },
        .fallback = "nein"},
    Key{.name = keys::Kiosk, .option = "kiosk", .kind = &Switch,
        .help =
            [] {
                //: %1: the teacher's keys as a keyboard labels them.
                return text::format(said(QT_TRANSLATE_NOOP("Settings",
                                                           "Sperre für den Unterricht: Das Fenster füllt den "
                                                           "Bildschirm, „Programm-Ende“ fehlt, und es lässt sich "
                                                           "nicht schließen. Nur die Lehrkraft beendet das Spiel "
                                                           "mit %1.")),
                                    {said(flow::TeacherKeysGerman)});
            },
        .fallback = "nein"},
    Key{.name = keys::Sprache, .option = "sprache", .kind = &LanguageCode,
        .help =
            [] {
                //: %1: the codes to choose from, "de, en, tr, uk".
                return text::format(said(QT_TRANSLATE_NOOP("Settings",
                                                           "Spricht die Sprache CODE (%1). Ohne diese Einstellung "
                                                           "spricht das Spiel die Sprache des Systems, wenn es sie "
                                                           "spricht, sonst Deutsch.")),
                                    {codes(", ", false)});
            }},
    Key{.name = keys::Protokoll, .option = "protokoll", .kind = &Folder,
        .help =
            [] {
                // This row has no fallback, as a folder has no sensible default; the same holds
                // for Zoom, Sprache and Gesperrt.
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Zeichnet jede beantwortete Frage in einer eigenen Datei dieses "
                                              "Spiels im Ordner auf (ohne diese Einstellung wird nichts "
                                              "gespeichert)."));
            }},
    Key{.name = keys::Fortsetzen, .option = "fortsetzen", .kind = &Switch,
        .help =
            [] {
                // The points to go on from reach the game as `fortsetzung` of classroomOf, which
                // uses the start level only when there are none.
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Mit Protokoll: Jedes Kind beginnt mit den Punkten, mit denen sein "
                                              "letztes Spiel im Protokoll-Ordner endete, so dass die Klasse "
                                              "weiterspielt, wo sie aufgehört hat. Ein gewonnenes Spiel und ein "
                                              "Kind ohne Aufzeichnung beginnen auf dem Startniveau."));
            },
        .fallback = "nein"},
    Key{.name = keys::Gesperrt, .option = {}, .kind = &KeyList,
        .help =
            [] {
                // The one row with an empty option and with systemOnly set. Code that goes through
                // the options has to pass over it.
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Nur in der Datei des Systems: Diese Schlüssel ändern weder die "
                                              "eigene Datei noch eine Option, zum Beispiel "
                                              "Gesperrt=Kiosk,Protokoll."));
            },
        .systemOnly = true},
};

} // namespace

// The span points at the table itself, which lives as long as the program; the order is that of
// the rows.
std::span<const Key> settingKeys()
{
    return Keys;
}

// Searches the rows in order and returns a pointer into the table, or null for an unknown name,
// which the caller must test. The name is the full key, including its group if it has one.
const Key *findKey(std::string_view name)
{
    for (const Key &key : Keys) {
        if (sameWord(key.name, name))
            return &key;
    }
    return nullptr;
}

// The fallback goes through the same reader as text from a file, so "180" becomes the number 180
// and "nein" becomes false. A fallback its reader refuses gives an empty Value instead of an
// error, so a mistyped one in a new row goes unnoticed here.
Value defaultValue(const Key &key)
{
    return key.kind->read(key.fallback).value_or(Value());
}

// Has three results: true, false, and nothing for a word in neither list. Callers have to tell the
// last two apart, as an empty text or a typing error is not "nein".
std::optional<bool> readSwitchWord(std::string_view text)
{
    // The lists below hold lower case only, so the word is lowered first and "JA" counts as "ja".
    const std::string word = lowered(trimmed(text));
    for (const char *yes : {"ja", "an", "true", "1"}) {
        if (word == yes)
            return true;
    }
    for (const char *no : {"nein", "aus", "false", "0"}) {
        if (word == no)
            return false;
    }
    return std::nullopt;
}

} // namespace settings
