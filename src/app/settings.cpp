// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace app {

namespace {

// Finds the two settings files, lays them and the command line over the built-in defaults, and
// keeps the result in Qt types. loadSettings sets the order: system-wide file, user's file,
// options, then finish(), after which the Settings constructor copies out the warnings and one
// value for each key. From then on values are looked up in that copy, while describeSettings goes
// back to the rules and the file paths.
const QString FileName = QStringLiteral("mosaika/mosaika.conf");

// Lays the file over the settings so far. A file that is missing is no error.
void readFile(settings::Settings &rules, const QString &path, settings::Source source)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    QFile file(path);
    // Something is there but cannot be read as a file. Unlike a missing file this is passed on, so
    // that it does not go unnoticed.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        rules.unreadable(path.toStdString());
        return;
    }
    rules.readFile(path.toStdString(), file.readAll().toStdString(), source);
}

} // namespace

SettingsFiles SettingsFiles::find()
{
    SettingsFiles files;
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    files.user = home + QLatin1Char('/') + FileName;
    QStringList candidates;
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        // The standard locations include the user's own folder. Without this test the user's file
        // could be taken for the system-wide one, and so be able to fix keys.
        if (dir != home)
            candidates << dir + QLatin1Char('/') + FileName;
    }
    // The first that exists; if none does, the place where IT would put it.
    const auto found = std::find_if(candidates.cbegin(), candidates.cend(),
                                    [](const QString &path) { return QFileInfo::exists(path); });
    // If only the second of two folders has the file, the second is used. If neither has it, the
    // first is kept, which lets describeSettings name a place and add "nicht vorhanden"; with no
    // folders at all the path stays empty and it says "keine".
    if (found != candidates.cend())
        files.system = *found;
    else if (!candidates.isEmpty())
        files.system = candidates.first();
    return files;
}

// Goes through the other constructor, so the defaults fill the same table and setting() works
// without any file.
Settings::Settings()
    : Settings(settings::Settings(), {})
{
}

Settings::Settings(settings::Settings rules, SettingsFiles files_)
    : files(std::move(files_))
    , rules_(std::move(rules))
{
    // From here on `rules_` must be read, not the parameter `rules`, which has been moved from.
    for (const std::string &line : rules_.warnings)
        warnings << QString::fromStdString(line);
    // Every key of the table gets an entry, also one that is not set; setting() relies on this.
    for (const Key &key : settingKeys()) {
        const settings::Setting &setting = rules_.setting(key.rules->name);
        settings_.insert(key.name, Setting{.value = toVariant(setting.value), .source = setting.source,
                                           .where = QString::fromStdString(setting.where), .fixed = setting.fixed});
    }
}

// The key must be spelt as in the table, best by a constant from `keys`: this lookup minds upper
// and lower case, while findKey does not. The reference is valid as long as these Settings are.
const Setting &Settings::setting(const QString &key) const
{
    const auto found = settings_.constFind(key);
    Q_ASSERT(found != settings_.constEnd());
    return *found;
}

Settings loadSettings(const SettingsFiles &files, const OptionValues &options)
{
    // The application's name is read here, so it has to be set before the settings are loaded.
    settings::Settings rules(QCoreApplication::applicationName().toStdString(), files.system.toStdString());
    readFile(rules, files.system, settings::Source::SystemFile);
    readFile(rules, files.user, settings::Source::UserFile);
    for (const auto &[name, value] : options) {
        const Key *key = findKey(name);
        Q_ASSERT(key);
        // The source is named as the user would type it: the option "zoom" becomes "--zoom".
        rules.setOption(*key->rules, fromVariant(value), (QStringLiteral("--") + key->option).toStdString());
    }
    // Comes after the last source and before the constructor, which copies the warnings only once.
    rules.finish();
    return Settings(std::move(rules), files);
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
    // The empty string makes a blank line between the two files and the list of settings.
    return QStringList{fileLine(QCoreApplication::translate("Settings", "Datei des Systems"), settings.files.system),
                       fileLine(QCoreApplication::translate("Settings", "Eigene Datei"), settings.files.user),
                       QString(), QString::fromStdString(settings::describe(settings.rules()))}
        .join(QLatin1Char('\n'));
}

} // namespace app
