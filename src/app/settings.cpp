// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include "printable.h"
#include "settings_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace app {

namespace {

const QString FileName = QStringLiteral("mosaika/mosaika.conf");

using Source = Setting::Source;

// Zoom and Vollbild both choose the window's size: a source that sets one puts the other,
// set by an earlier source, back to its default.
const std::pair<QString, QString> WindowSize{keys::Zoom, keys::Vollbild};

QString partnerOf(const QString &key)
{
    if (key == WindowSize.first)
        return WindowSize.second;
    if (key == WindowSize.second)
        return WindowSize.first;
    return {};
}

QString written(const Key &key, const QVariant &value)
{
    return key.kind->write(value);
}

QString keyNames(bool includeSystemOnly)
{
    QStringList names;
    for (const Key &key : settingKeys()) {
        if (includeSystemOnly || !key.systemOnly)
            names << key.name;
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

SettingsFiles SettingsFiles::find()
{
    SettingsFiles files;
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    files.user = home + QLatin1Char('/') + FileName;
    QStringList candidates;
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        if (dir != home)
            candidates << dir + QLatin1Char('/') + FileName;
    }
    // The first that exists; if none does, the place where IT would put it.
    const auto found = std::find_if(candidates.cbegin(), candidates.cend(),
                                    [](const QString &path) { return QFileInfo::exists(path); });
    if (found != candidates.cend())
        files.system = *found;
    else if (!candidates.isEmpty())
        files.system = candidates.first();
    return files;
}

Settings::Settings()
{
    for (const Key &key : settingKeys())
        settings_.insert(key.name, Setting{.value = defaultValue(key)});
}

void Settings::warn(const QString &where, const QString &what)
{
    warnings << QStringLiteral("%1: %2: %3").arg(QCoreApplication::applicationName(), printable(where), what);
}

const Setting &Settings::setting(const QString &key) const
{
    const auto found = settings_.constFind(key);
    Q_ASSERT(found != settings_.constEnd());
    return *found;
}

// Lays one source after another over the defaults.
class SettingsReader {
public:
    explicit SettingsReader(Settings &settings)
        : s_(settings)
    {
    }

    void readFile(const QString &path, Source source)
    {
        if (path.isEmpty() || !QFileInfo::exists(path))
            return;
        QFile file(path);
        if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
            warn(path, QCoreApplication::translate("Settings",
                                                   "Die Datei lässt sich nicht lesen; ihre Einstellungen "
                                                   "gelten nicht."));
            return;
        }
        const SettingsFileText text = parseSettingsFile(file.readAll());
        const auto at = [&](int line) { return QStringLiteral("%1:%2").arg(path).arg(line); };
        for (const int line : text.notText)
            warn(at(line), QCoreApplication::translate("Settings",
                                                       "Die Zeile ist kein Text in UTF-8; sie gilt nicht."));
        for (const int line : text.noEntry)
            warn(at(line), QCoreApplication::translate("Settings",
                                                       "Die Zeile ist weder ein Kommentar noch Schlüssel=Wert; "
                                                       "sie gilt nicht."));
        QList<std::pair<const Key *, QVariant>> entries;
        for (const FileEntry &entry : text.entries) {
            const Key *key = findKey(entry.key);
            if (!key) {
                warn(at(entry.line), QCoreApplication::translate("Settings",
                                                                 "Den Schlüssel „%1“ gibt es nicht; erlaubt sind %2.")
                                         .arg(printable(entry.key), keyNames(source == Source::SystemFile)));
                continue;
            }
            if (key->systemOnly && source != Source::SystemFile) {
                warn(at(entry.line), QCoreApplication::translate("Settings",
                                                                 "%1 gilt nur in der Datei des Systems, nicht hier.")
                                         .arg(key->name));
                continue;
            }
            const std::optional<QVariant> value = key->kind->read(entry.value);
            if (!value) {
                warn(at(entry.line), QCoreApplication::translate("Settings",
                                                                 "%1=%2 geht nicht, erlaubt ist %3; %4")
                                         .arg(key->name, printable(entry.value), key->kind->allowed(), standing(*key)));
                continue;
            }
            entries.append({key, *value});
        }
        dropWindowSizeConflict(path, entries);
        // The keys the file fixes keep the values it gives them: those first.
        for (const auto &[key, value] : entries) {
            if (key->name != keys::Gesperrt)
                set(*key, value, source, path);
        }
        for (const auto &[key, value] : entries) {
            if (key->name == keys::Gesperrt)
                fix(path, value.toStringList());
        }
    }

    void readOptions(const OptionValues &options)
    {
        for (const auto &[name, value] : options) {
            const Key *key = findKey(name);
            Q_ASSERT(key);
            const QString option = QStringLiteral("--") + key->option;
            set(*key, value, Source::Option, option);
        }
    }

private:
    void warn(const QString &where, const QString &what) { s_.warn(where, what); }

    // What stands instead of a value left out.
    QString standing(const Key &key) const
    {
        const Setting &setting = s_.setting(key.name);
        const QString value = written(key, setting.value);
        if (setting.source != Source::Default)
            return QCoreApplication::translate("Settings", "es bleibt bei %1=%2.").arg(key.name, value);
        if (value.isEmpty())
            return QCoreApplication::translate("Settings", "es gilt die Vorgabe.");
        return QCoreApplication::translate("Settings", "es gilt die Vorgabe %1=%2.").arg(key.name, value);
    }

    void set(const Key &key, const QVariant &value, Source source, const QString &where)
    {
        Setting &setting = s_.settings_[key.name];
        if (setting.fixed) {
            warn(where, QCoreApplication::translate("Settings",
                                                    "%1 bleibt bei %1=%2, so wie %3 es festlegt.")
                           .arg(key.name, written(key, setting.value), s_.files.system));
            return;
        }
        const QString partner = partnerOf(key.name);
        if (!partner.isEmpty() && value != defaultValue(key)) {
            Setting &other = s_.settings_[partner];
            const Key &otherKey = *findKey(partner);
            if (other.value != defaultValue(otherKey)) {
                if (other.fixed) {
                    warn(where, QCoreApplication::translate("Settings",
                                                            "%1 gilt nicht zusammen mit %2=%3, so wie %4 es "
                                                            "festlegt.")
                                   .arg(key.name, partner, written(otherKey, other.value),
                                        s_.files.system));
                    return;
                }
                other = Setting{.value = defaultValue(otherKey), .source = source, .where = where};
            }
        }
        setting.value = value;
        setting.source = source;
        setting.where = where;
    }

    // One file that sets both a zoom factor and the full screen: the full screen chooses the
    // factor itself.
    void dropWindowSizeConflict(const QString &path, QList<std::pair<const Key *, QVariant>> &entries)
    {
        const auto setsOtherThanDefault = [&](const QString &name) {
            return std::any_of(entries.begin(), entries.end(), [&](const auto &entry) {
                return entry.first->name == name && entry.second != defaultValue(*entry.first);
            });
        };
        if (!setsOtherThanDefault(keys::Zoom) || !setsOtherThanDefault(keys::Vollbild))
            return;
        warn(path, QCoreApplication::translate("Settings",
                                               "Zoom und Vollbild gehen nicht zusammen: Vollbild wählt den "
                                               "Faktor selbst, der Zoom gilt nicht."));
        entries.removeIf([](const auto &entry) { return entry.first->name == keys::Zoom; });
    }

    void fix(const QString &path, const QStringList &names)
    {
        Setting &list = s_.settings_[keys::Gesperrt];
        list.source = Source::SystemFile;
        list.where = path;
        QStringList fixed;
        for (const QString &name : names) {
            const Key *key = findKey(name);
            if (!key || key->systemOnly) {
                warn(path, QCoreApplication::translate("Settings",
                                                       "Gesperrt nennt „%1“, einen Schlüssel, den es nicht "
                                                       "gibt; erlaubt sind %2.")
                               .arg(printable(name), keyNames(false)));
                continue;
            }
            s_.settings_[key->name].fixed = true;
            fixed << key->name;
        }
        list.value = fixed;
    }

    Settings &s_;
};

Settings loadSettings(const SettingsFiles &files, const OptionValues &options)
{
    Settings settings;
    settings.files = files;
    SettingsReader reader(settings);
    reader.readFile(files.system, Source::SystemFile);
    reader.readFile(files.user, Source::UserFile);
    reader.readOptions(options);
    const Setting &fortsetzen = settings.setting(keys::Fortsetzen);
    if (fortsetzen.value.toBool() && !settings.isSet(keys::Protokoll))
        settings.warn(fortsetzen.where, QCoreApplication::translate("Settings",
                                                                   "Fortsetzen geht nur mit einem Protokoll-Ordner; "
                                                                   "jedes Spiel beginnt auf dem Startniveau."));
    return settings;
}

QString describeSettings(const Settings &settings)
{
    const auto fileLine = [](const QString &what, const QString &path) {
        if (path.isEmpty())
            //: %1: which file, "Datei des Systems" or "Eigene Datei".
            return QCoreApplication::translate("Settings", "%1: keine").arg(what);
        if (!QFileInfo::exists(path))
            //: %1: which file, %2: where it would be.
            return QCoreApplication::translate("Settings", "%1: %2 (nicht vorhanden)").arg(what, path);
        return QStringLiteral("%1: %2").arg(what, path);
    };
    QStringList lines = {fileLine(QCoreApplication::translate("Settings", "Datei des Systems"), settings.files.system),
                         fileLine(QCoreApplication::translate("Settings", "Eigene Datei"), settings.files.user),
                         QString()};
    qsizetype width = 0;
    QList<std::pair<QString, QString>> rows;
    for (const Key &key : settingKeys()) {
        const Setting &setting = settings.setting(key.name);
        QString origin;
        switch (setting.source) {
        case Source::Default:
            origin = QCoreApplication::translate("Settings", "Vorgabe");
            break;
        case Source::SystemFile:
        case Source::UserFile:
            origin = QCoreApplication::translate("Settings", "aus %1").arg(setting.where);
            break;
        case Source::Option:
            origin = QCoreApplication::translate("Settings", "Option %1").arg(setting.where);
            break;
        }
        if (setting.fixed && setting.source == Source::SystemFile)
            origin += QCoreApplication::translate("Settings", ", dort festgelegt");
        else if (setting.fixed)
            origin += QCoreApplication::translate("Settings", ", festgelegt in %1").arg(settings.files.system);
        const QString entry = key.name + QLatin1Char('=') + written(key, setting.value);
        width = std::max(width, entry.size());
        rows.append({entry, origin});
    }
    for (const auto &[entry, origin] : rows)
        lines << entry.leftJustified(width + 2) + origin;
    return lines.join(QLatin1Char('\n'));
}

} // namespace app
