// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every setting of the program, declared once: its key in the settings files, its option on
// the command line, what its value may be, its help text and its default. The help, the
// settings files and `--einstellungen` all read this table. The keys and the values a file
// holds are the same in every language; the texts about them are said in the language in
// use, so the table gives them as functions. Qt Core only.

#include <QString>
#include <QVariant>

#include <optional>
#include <span>

namespace app {

// What a key's value may be.
struct ValueKind {
    // How --help names the option's value; null for a switch, which takes none.
    QString (*valueName)();
    // What may be written, as it ends a sentence: "eine ganze Zahl von 1 bis 6".
    QString (*allowed)();
    // The value of a text from a file or the command line: nothing if not allowed, an
    // invalid QVariant for "not set".
    std::optional<QVariant> (*read)(const QString &text);
    // The value as a file would hold it.
    QString (*write)(const QVariant &value);

    bool isSwitch() const { return valueName == nullptr; }
};

struct Key {
    QString name;     // in the settings files
    QString option;   // on the command line, without the dashes; empty: files only
    const ValueKind *kind;
    QString (*help)(); // for --help: what it does
    QString fallback{}; // the default as a file would write it; empty: not set
    // Only the system-wide file may hold it.
    bool systemOnly = false;
};

namespace keys {
inline const QString Startniveau = QStringLiteral("Startniveau");
inline const QString Muster = QStringLiteral("Muster");
inline const QString Zoom = QStringLiteral("Zoom");
inline const QString Vollbild = QStringLiteral("Vollbild");
inline const QString Vorlesen = QStringLiteral("Vorlesen");
inline const QString Ziffernblock = QStringLiteral("Ziffernblock");
inline const QString OhneMauszeiger = QStringLiteral("OhneMauszeiger");
inline const QString Ruhezeit = QStringLiteral("Ruhezeit");
inline const QString TippenZaehlt = QStringLiteral("TippenZaehlt");
inline const QString Kiosk = QStringLiteral("Kiosk");
inline const QString Sprache = QStringLiteral("Sprache");
inline const QString Protokoll = QStringLiteral("Protokoll");
inline const QString Fortsetzen = QStringLiteral("Fortsetzen");
inline const QString Gesperrt = QStringLiteral("Gesperrt");
} // namespace keys

inline constexpr double SmallestZoom = 0.5;
inline constexpr double LargestZoom = 5.0;
inline constexpr int ShortestIdleSeconds = 180;
inline constexpr int LongestIdleSeconds = 3600;

// All keys, in the order --help and --einstellungen list them.
std::span<const Key> settingKeys();

// The key of that name, in any case ("startniveau"), or null.
const Key *findKey(const QString &name);

// The key's default value.
QVariant defaultValue(const Key &key);

} // namespace app
