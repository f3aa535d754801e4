// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_keys.h"

#include "flow/window_keys.h"

#include <QLocale>

#include <array>

namespace app {

namespace {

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

QString writeNumber(const QVariant &value)
{
    return value.isValid() ? germanNumber(value.toDouble()) : QString();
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
    .valueName = {},
    .allowed = QStringLiteral("„ja“ oder „nein“"),
    .read = readSwitch,
    .write = writeSwitch,
};

const ValueKind Level{
    .valueName = QStringLiteral("N"),
    .allowed = QStringLiteral("eine ganze Zahl von 1 bis 6"),
    .read = readLevel,
    .write = writeNumber,
};

const ValueKind Factor{
    .valueName = QStringLiteral("Faktor"),
    .allowed = QStringLiteral("eine Zahl von %1 bis %2, zum Beispiel 2 oder 1,5")
                   .arg(germanNumber(SmallestZoom), germanNumber(LargestZoom)),
    .read = readFactor,
    .write = writeNumber,
};

const ValueKind IdleSeconds{
    .valueName = QStringLiteral("Sekunden"),
    .allowed = QStringLiteral("eine ganze Zahl von %1 bis %2 oder „aus“")
                   .arg(ShortestIdleSeconds)
                   .arg(LongestIdleSeconds),
    .read = readIdleSeconds,
    .write = writeIdleSeconds,
};

const ValueKind Folder{
    .valueName = QStringLiteral("Ordner"),
    .allowed = QStringLiteral("der Name eines Ordners"),
    .read = readFolder,
    .write = writeText,
};

const ValueKind KeyList{
    .valueName = {},
    .allowed = QStringLiteral("Namen von Schlüsseln, durch Kommas getrennt"),
    .read = readKeyList,
    .write = writeKeyList,
};

// One row per setting. A new setting is one more row here.
const std::array Keys{
    Key{.name = keys::Startniveau, .option = QStringLiteral("startniveau"), .kind = &Level,
        .help = QStringLiteral("Beginnt auf Niveau N (1 bis 6), mit den Punkten, bei denen es "
                               "beginnt. Ein Kind, das gestern Niveau 4 erreicht hat, fängt "
                               "dort wieder an."),
        .fallback = QStringLiteral("1")},
    Key{.name = keys::Muster, .option = QStringLiteral("muster"), .kind = &Switch,
        .help = QStringLiteral("Muster auf den Farben, für farbenblinde Kinder. Die Taste %1 "
                               "schaltet sie jederzeit ein und aus.")
                    .arg(QLatin1String(flow::PatternKeyName)),
        .fallback = QStringLiteral("nein")},
    Key{.name = keys::Zoom, .option = QStringLiteral("zoom"), .kind = &Factor,
        .help = QStringLiteral("Vergrößert das ganze Fenster um den Faktor (%1 bis %2), "
                               "zum Beispiel 2 oder 1,5 für den Beamer.")
                    .arg(germanNumber(SmallestZoom), germanNumber(LargestZoom))},
    Key{.name = keys::Vollbild, .option = QStringLiteral("vollbild"), .kind = &Switch,
        .help = QStringLiteral("Füllt den ganzen Bildschirm, so groß es in gleichen "
                               "Verhältnissen geht."),
        .fallback = QStringLiteral("nein")},
    Key{.name = keys::Ruhezeit, .option = QStringLiteral("ruhezeit"), .kind = &IdleSeconds,
        .help = QStringLiteral("So viele Sekunden ohne Prüfen (%1 bis %2), dann antwortet das "
                               "Spiel selbst, zeigt die Lösung und setzt die Punkte auf 0, oder "
                               "es startet selbst ein Spielfeld. „aus“: Das Spiel wartet, "
                               "so lange es dauert.")
                    .arg(ShortestIdleSeconds)
                    .arg(LongestIdleSeconds),
        .fallback = QStringLiteral("180")},
    Key{.name = keys::TippenZaehlt, .option = QStringLiteral("tippen-zaehlt"), .kind = &Switch,
        .help = QStringLiteral("Tippen in Zähler oder Nenner zählt als Tätigkeit und beginnt "
                               "die Ruhezeit von vorn; sonst zählt nur das Prüfen."),
        .fallback = QStringLiteral("nein")},
    Key{.name = keys::Kiosk, .option = QStringLiteral("kiosk"), .kind = &Switch,
        .help = QStringLiteral("Sperre für den Unterricht: Das Fenster füllt den Bildschirm, "
                               "„Programm-Ende“ fehlt, und es lässt sich nicht schließen. Nur "
                               "die Lehrkraft beendet das Spiel mit %1.")
                    .arg(QLatin1String(flow::TeacherKeysGerman)),
        .fallback = QStringLiteral("nein")},
    Key{.name = keys::Protokoll, .option = QStringLiteral("protokoll"), .kind = &Folder,
        .help = QStringLiteral("Zeichnet jede beantwortete Frage in einer eigenen Datei dieses "
                               "Spiels im Ordner auf (ohne diese Einstellung wird nichts "
                               "gespeichert).")},
    Key{.name = keys::Gesperrt, .option = {}, .kind = &KeyList,
        .help = QStringLiteral("Nur in der Datei des Systems: Diese Schlüssel ändern weder die "
                               "eigene Datei noch eine Option, zum Beispiel "
                               "Gesperrt=Kiosk,Protokoll."),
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
        if (key.name == name)
            return &key;
    }
    return nullptr;
}

QVariant defaultValue(const Key &key)
{
    return key.kind->read(key.fallback).value_or(QVariant());
}

QString germanNumber(double number)
{
    return QLocale(QLocale::German).toString(number);
}

} // namespace app
