// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's settings from four sources, each overriding the one before: the built-in
// defaults, the system-wide file that IT installs for every machine, the user's own file,
// and the command line. The system-wide file can fix keys (Gesperrt=Kiosk,...), which then
// neither the user's file nor an option changes. A value that is not allowed is left out
// with one German line saying where, what and what is allowed; the game starts all the same.
// The rules are the browser's too (settings/settings.h); this reads the files. Qt Core only.

#include "settings/settings.h"
#include "settings_keys.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

namespace app {

// The two settings files; an empty path means there is none.
struct SettingsFiles {
    QString system;
    QString user;

    // The files through the XDG base directories: the user's file in $XDG_CONFIG_HOME
    // (~/.config), the system-wide file the first one found in $XDG_CONFIG_DIRS (/etc/xdg),
    // each as mosaika/mosaika.conf.
    static SettingsFiles find();
};

// Settings from the command line: key and value, in the order given.
using OptionValues = QList<std::pair<QString, QVariant>>;

struct Setting {
    using Source = settings::Source;

    QVariant value;
    Source source = Source::Default;
    QString where{}; // the file, or the option as it was given ("--zoom")
    bool fixed = false;
};

class Settings {
public:
    // The built-in defaults only.
    Settings();
    // The settings as read from their sources.
    Settings(settings::Settings rules, SettingsFiles files);

    const Setting &setting(const QString &key) const;
    QVariant value(const QString &key) const { return setting(key).value; }
    bool isSet(const QString &key) const { return value(key).isValid(); }

    // One German line for each entry that was left out, or that cannot work as set, to
    // print on standard error.
    QStringList warnings;
    // The files looked at, for --einstellungen.
    SettingsFiles files;

    const settings::Settings &rules() const { return rules_; }

private:
    settings::Settings rules_;
    QHash<QString, Setting> settings_;
};

// Reads the files and lays the command line's values over them. A file that is missing is
// no error: the sources before it stand.
Settings loadSettings(const SettingsFiles &files, const OptionValues &options);

// Every setting with its value and where it came from, one line each, for --einstellungen.
QString describeSettings(const Settings &settings);

} // namespace app
