// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings' keys (settings/keys.h) as the desktop's Qt code uses them: names as QString,
// values as QVariant. The table itself, its values and their checks are the browser's too.
// Qt Core only.

#include "settings/keys.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <span>

namespace app {

// A settings value as a QVariant: invalid for "not set", a bool, an int, a double, a
// QString or a QStringList; and back.
QVariant toVariant(const settings::Value &value);
settings::Value fromVariant(const QVariant &value);

// What a key's value may be.
class ValueKind {
public:
    explicit ValueKind(const settings::ValueKind &kind)
        : kind_(&kind)
    {
    }

    // How --help names the option's value; empty for a switch, which takes none.
    QString valueName() const;
    // What may be written, as it ends a sentence: "eine ganze Zahl von 1 bis 6".
    QString allowed() const;
    // The value of a text from a file or the command line: nothing if not allowed, an
    // invalid QVariant for "not set".
    std::optional<QVariant> read(const QString &text) const;
    // The value as a file would hold it.
    QString write(const QVariant &value) const;

    bool isSwitch() const { return kind_->isSwitch(); }

private:
    const settings::ValueKind *kind_;
};

struct Key {
    QString name;   // in the settings files
    QString option; // on the command line, without the dashes; empty: files only
    const ValueKind *kind;
    QString fallback{}; // the default as a file would write it; empty: not set
    // Only the system-wide file may hold it.
    bool systemOnly = false;
    const settings::Key *rules = nullptr;

    // For --help: what it does.
    QString help() const;
};

namespace keys {
inline const QString Startniveau = QString::fromLatin1(settings::keys::Startniveau);
inline const QString Muster = QString::fromLatin1(settings::keys::Muster);
inline const QString Zoom = QString::fromLatin1(settings::keys::Zoom);
inline const QString Vollbild = QString::fromLatin1(settings::keys::Vollbild);
inline const QString Vorlesen = QString::fromLatin1(settings::keys::Vorlesen);
inline const QString Ziffernblock = QString::fromLatin1(settings::keys::Ziffernblock);
inline const QString OhneMauszeiger = QString::fromLatin1(settings::keys::OhneMauszeiger);
inline const QString Ruhezeit = QString::fromLatin1(settings::keys::Ruhezeit);
inline const QString TippenZaehlt = QString::fromLatin1(settings::keys::TippenZaehlt);
inline const QString Kiosk = QString::fromLatin1(settings::keys::Kiosk);
inline const QString Sprache = QString::fromLatin1(settings::keys::Sprache);
inline const QString Protokoll = QString::fromLatin1(settings::keys::Protokoll);
inline const QString Fortsetzen = QString::fromLatin1(settings::keys::Fortsetzen);
inline const QString Gesperrt = QString::fromLatin1(settings::keys::Gesperrt);
} // namespace keys

// All keys, in the order --help and --einstellungen list them.
std::span<const Key> settingKeys();

// The key of that name, in any case ("startniveau"), or null.
const Key *findKey(const QString &name);

// The key's default value.
QVariant defaultValue(const Key &key);

} // namespace app
