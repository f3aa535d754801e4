// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_keys.h"

#include "flow/window_keys.h"
#include "language/language.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>

namespace app {

namespace {

QString said(const char *text)
{
    return QCoreApplication::translate("Settings", text);
}

// A number as the language in use writes it: "1,5" in German, "1.5" in English.
QString written(double number)
{
    return language::locale().toString(number);
}

// The languages to choose from: "de (Deutsch), en (English), ...".
QString languageList()
{
    QStringList entries;
    for (const QString &code : language::available())
        //: One language in the list of languages. %1: its code, %2: its name in itself.
        entries << QCoreApplication::translate("Settings", "%1 (%2)").arg(code, language::nativeName(code));
    return entries.join(QStringLiteral(", "));
}

std::optional<QVariant> readSwitch(const QString &text)
{
    static const QStringList yes = {QStringLiteral("ja"), QStringLiteral("an"), QStringLiteral("true"),
                                    QStringLiteral("1")};
    static const QStringList no = {QStringLiteral("nein"), QStringLiteral("aus"),
                                   QStringLiteral("false"), QStringLiteral("0")};
    const QString word = text.trimmed().toLower();
    if (yes.contains(word))
        return QVariant(true);
    if (no.contains(word))
        return QVariant(false);
    return std::nullopt;
}

QString writeSwitch(const QVariant &value)
{
    return value.toBool() ? QStringLiteral("ja") : QStringLiteral("nein");
}

std::optional<QVariant> readLevel(const QString &text)
{
    bool ok = false;
    const int level = text.trimmed().toInt(&ok);
    if (!ok || level < 1 || level > 6)
        return std::nullopt;
    return QVariant(level);
}

// A number as the files write it, in every language: "1,5".
QString writeNumber(const QVariant &value)
{
    return value.isValid() ? QLocale(QLocale::German).toString(value.toDouble()) : QString();
}

// A factor as a teacher writes it: "2", "1.5" or "1,5"; nothing written means no zoom.
std::optional<QVariant> readFactor(const QString &text)
{
    QString number = text.trimmed();
    if (number.isEmpty())
        return QVariant();
    bool ok = false;
    const double factor = number.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !(factor >= SmallestZoom && factor <= LargestZoom))
        return std::nullopt;
    return QVariant(factor);
}

// Seconds without a check before the clock acts for the child; 0 for never ("aus").
std::optional<QVariant> readIdleSeconds(const QString &text)
{
    const QString word = text.trimmed().toLower();
    if (word == QLatin1String("aus"))
        return QVariant(0);
    bool ok = false;
    const int seconds = word.toInt(&ok);
    if (!ok || seconds < ShortestIdleSeconds || seconds > LongestIdleSeconds)
        return std::nullopt;
    return QVariant(seconds);
}

QString writeIdleSeconds(const QVariant &value)
{
    return value.toInt() == 0 ? QStringLiteral("aus") : QString::number(value.toInt());
}

// A language's code; nothing written means the system's language.
std::optional<QVariant> readLanguage(const QString &text)
{
    const QString code = text.trimmed().toLower();
    if (code.isEmpty())
        return QVariant();
    if (!language::isAvailable(code))
        return std::nullopt;
    return QVariant(code);
}

// A folder as written; nothing written means none.
std::optional<QVariant> readFolder(const QString &text)
{
    const QString folder = text.trimmed();
    return folder.isEmpty() ? QVariant() : QVariant(folder);
}

QString writeText(const QVariant &value)
{
    return value.toString();
}

// Names of other keys, separated by commas; the settings check each name.
std::optional<QVariant> readKeyList(const QString &text)
{
    QStringList names;
    for (const QString &name : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!name.trimmed().isEmpty())
            names << name.trimmed();
    }
    return QVariant(names);
}

QString writeKeyList(const QVariant &value)
{
    return value.toStringList().join(QLatin1Char(','));
}

const ValueKind Switch{
    .valueName = nullptr,
    .allowed = [] { return said(QT_TRANSLATE_NOOP("Settings", "„ja“ oder „nein“")); },
    .read = readSwitch,
    .write = writeSwitch,
};

const ValueKind Level{
    .valueName = [] { return QStringLiteral("N"); },
    .allowed = [] { return said(QT_TRANSLATE_NOOP("Settings", "eine ganze Zahl von 1 bis 6")); },
    .read = readLevel,
    .write = writeNumber,
};

const ValueKind Factor{
    //: The value of --zoom, as the help names it.
    .valueName = [] { return said(QT_TRANSLATE_NOOP("Settings", "Faktor")); },
    .allowed =
        [] {
            //: %1 and %2: the smallest and the largest factor.
            return said(QT_TRANSLATE_NOOP("Settings", "eine Zahl von %1 bis %2, zum Beispiel 2 oder 1,5"))
                .arg(written(SmallestZoom), written(LargestZoom));
        },
    .read = readFactor,
    .write = writeNumber,
};

const ValueKind IdleSeconds{
    //: The value of --ruhezeit, as the help names it.
    .valueName = [] { return said(QT_TRANSLATE_NOOP("Settings", "Sekunden")); },
    .allowed =
        [] {
            //: %1 and %2: the shortest and the longest time in seconds; „aus“ is written as it stands.
            return said(QT_TRANSLATE_NOOP("Settings", "eine ganze Zahl von %1 bis %2 oder „aus“"))
                .arg(ShortestIdleSeconds)
                .arg(LongestIdleSeconds);
        },
    .read = readIdleSeconds,
    .write = writeIdleSeconds,
};

const ValueKind LanguageCode{
    //: The value of --sprache, as the help names it.
    .valueName = [] { return said(QT_TRANSLATE_NOOP("Settings", "CODE")); },
    .allowed =
        [] {
            //: %1: the languages, "de (Deutsch), en (English), ...".
            return said(QT_TRANSLATE_NOOP("Settings", "einer der Codes %1")).arg(languageList());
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

const ValueKind KeyList{
    .valueName = nullptr,
    .allowed = [] { return said(QT_TRANSLATE_NOOP("Settings", "Namen von Schlüsseln, durch Kommas getrennt")); },
    .read = readKeyList,
    .write = writeKeyList,
};

// One row per setting. A new setting is one more row here.
const std::array Keys{
    Key{.name = keys::Startniveau, .option = QStringLiteral("startniveau"), .kind = &Level,
        .help =
            [] {
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Beginnt auf Niveau N (1 bis 6), mit einem Viertel mehr als den "
                                              "Punkten, bei denen es beginnt, so dass ein Fehler das Niveau "
                                              "nicht gleich kostet. Ein Kind, das gestern Niveau 4 erreicht "
                                              "hat, fängt dort wieder an."));
            },
        .fallback = QStringLiteral("1")},
    Key{.name = keys::Muster, .option = QStringLiteral("muster"), .kind = &Switch,
        .help =
            [] {
                //: %1: the key that switches the patterns, "F9".
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Muster auf den Farben, für farbenblinde Kinder. Die Taste %1 "
                                              "schaltet sie jederzeit ein und aus."))
                    .arg(QLatin1String(flow::PatternKeyName));
            },
        .fallback = QStringLiteral("nein")},
    Key{.name = keys::Zoom, .option = QStringLiteral("zoom"), .kind = &Factor,
        .help =
            [] {
                //: %1 and %2: the smallest and the largest factor.
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Vergrößert das ganze Fenster um den Faktor (%1 bis %2), "
                                              "zum Beispiel 2 oder 1,5 für den Beamer."))
                    .arg(written(SmallestZoom), written(LargestZoom));
            }},
    Key{.name = keys::Vollbild, .option = QStringLiteral("vollbild"), .kind = &Switch,
        .help =
            [] {
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Füllt den ganzen Bildschirm, so groß es in gleichen "
                                              "Verhältnissen geht."));
            },
        .fallback = QStringLiteral("nein")},
    Key{.name = keys::Vorlesen, .option = QStringLiteral("vorlesen"), .kind = &Switch,
        .help =
            [] {
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Das Spielfeld wird für Screenreader zu einer Tabelle, die "
                                              "man mit Tab erreicht und mit den Pfeiltasten Quadrat für "
                                              "Quadrat abgeht, auch wenn kein Screenreader erkannt wird."));
            },
        .fallback = QStringLiteral("nein")},
    Key{.name = keys::Ziffernblock, .option = QStringLiteral("ziffernblock"), .kind = &Switch,
        .help =
            [] {
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Zeigt neben dem Spiel einen Ziffernblock zum Tippen mit dem "
                                              "Finger, auch ohne Touchscreen. Mit Touchscreen erscheint er "
                                              "von selbst."));
            },
        .fallback = QStringLiteral("nein")},
    Key{.name = keys::OhneMauszeiger, .option = QStringLiteral("ohne-mauszeiger"), .kind = &Switch,
        .help =
            [] {
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Blendet den Mauszeiger über dem Fenster aus, etwa an der "
                                              "interaktiven Tafel."));
            },
        .fallback = QStringLiteral("nein")},
    Key{.name = keys::Ruhezeit, .option = QStringLiteral("ruhezeit"), .kind = &IdleSeconds,
        .help =
            [] {
                //: %1 and %2: the shortest and the longest time in seconds; „aus“ is written as it stands.
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "So viele Sekunden ohne Prüfen (%1 bis %2), dann antwortet das "
                                              "Spiel selbst, zeigt die Lösung und setzt die Punkte auf 0, oder "
                                              "es startet selbst ein Spielfeld. „aus“: Das Spiel wartet, "
                                              "so lange es dauert."))
                    .arg(ShortestIdleSeconds)
                    .arg(LongestIdleSeconds);
            },
        .fallback = QStringLiteral("180")},
    Key{.name = keys::TippenZaehlt, .option = QStringLiteral("tippen-zaehlt"), .kind = &Switch,
        .help =
            [] {
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Tippen in Zähler oder Nenner zählt als Tätigkeit und beginnt "
                                              "die Ruhezeit von vorn; sonst zählt nur das Prüfen."));
            },
        .fallback = QStringLiteral("nein")},
    Key{.name = keys::Kiosk, .option = QStringLiteral("kiosk"), .kind = &Switch,
        .help =
            [] {
                //: %1: the teacher's keys as a keyboard labels them.
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Sperre für den Unterricht: Das Fenster füllt den Bildschirm, "
                                              "„Programm-Ende“ fehlt, und es lässt sich nicht schließen. Nur "
                                              "die Lehrkraft beendet das Spiel mit %1."))
                    .arg(said(flow::TeacherKeysGerman));
            },
        .fallback = QStringLiteral("nein")},
    Key{.name = keys::Sprache, .option = QStringLiteral("sprache"), .kind = &LanguageCode,
        .help =
            [] {
                //: %1: the codes to choose from, "de, en, tr, uk".
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Spricht die Sprache CODE (%1). Ohne diese Einstellung spricht "
                                              "das Spiel die Sprache des Systems, wenn es sie spricht, sonst "
                                              "Deutsch."))
                    .arg(language::available().join(QStringLiteral(", ")));
            }},
    Key{.name = keys::Protokoll, .option = QStringLiteral("protokoll"), .kind = &Folder,
        .help =
            [] {
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Zeichnet jede beantwortete Frage in einer eigenen Datei dieses "
                                              "Spiels im Ordner auf (ohne diese Einstellung wird nichts "
                                              "gespeichert)."));
            }},
    Key{.name = keys::Fortsetzen, .option = QStringLiteral("fortsetzen"), .kind = &Switch,
        .help =
            [] {
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Mit Protokoll: Jedes Kind beginnt mit den Punkten, mit denen sein "
                                              "letztes Spiel im Protokoll-Ordner endete, so dass die Klasse "
                                              "weiterspielt, wo sie aufgehört hat. Ein gewonnenes Spiel und ein "
                                              "Kind ohne Aufzeichnung beginnen auf dem Startniveau."));
            },
        .fallback = QStringLiteral("nein")},
    Key{.name = keys::Gesperrt, .option = {}, .kind = &KeyList,
        .help =
            [] {
                return said(QT_TRANSLATE_NOOP("Settings",
                                              "Nur in der Datei des Systems: Diese Schlüssel ändern weder die "
                                              "eigene Datei noch eine Option, zum Beispiel "
                                              "Gesperrt=Kiosk,Protokoll."));
            },
        .systemOnly = true},
};

} // namespace

std::span<const Key> settingKeys()
{
    return Keys;
}

const Key *findKey(const QString &name)
{
    for (const Key &key : Keys) {
        if (key.name.compare(name, Qt::CaseInsensitive) == 0)
            return &key;
    }
    return nullptr;
}

QVariant defaultValue(const Key &key)
{
    return key.kind->read(key.fallback).value_or(QVariant());
}

} // namespace app
