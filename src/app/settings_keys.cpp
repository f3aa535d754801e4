// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_keys.h"

#include <QStringList>

#include <vector>

namespace app {

namespace {

// Carries the settings' key table and values over to Qt types and back. The Qt table is built
// once, on first use, in the same order as settings::settingKeys(), and findKey depends on that
// order. toVariant and fromVariant are the one crossing for values; reading, writing and defaults
// go through them and leave the checking to the settings code.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Each Key points at its ValueKind in `kinds`, so a copy of a Table would still point into the
// first one. Moving is fine, as a vector keeps its storage then.
struct Table {
    std::vector<ValueKind> kinds;
    std::vector<Key> keys;
};

const Table &table()
{
    // A local static is made once, even with several threads, and stays in place, so pointers to
    // its keys can be kept.
    static const Table made = [] {
        Table t;
        const auto rules = settings::settingKeys();
        // Room for all of them up front means that no emplace_back moves the kinds already made,
        // and the addresses taken with back() stay valid.
        t.kinds.reserve(rules.size()); // the keys point into it
        for (const settings::Key &key : rules) {
            t.kinds.emplace_back(*key.kind);
            t.keys.push_back(Key{.name = fromUtf8(key.name), .option = fromUtf8(key.option),
                                 .kind = &t.kinds.back(), .fallback = fromUtf8(key.fallback),
                                 .systemOnly = key.systemOnly, .rules = &key});
        }
        return t;
    }();
    return made;
}

} // namespace

QVariant toVariant(const settings::Value &value)
{
    struct Visit {
        // "Not set" becomes an invalid QVariant, which is what Settings::isSet tests for.
        QVariant operator()(std::monostate) const { return {}; }
        QVariant operator()(bool on) const { return on; }
        QVariant operator()(int number) const { return number; }
        QVariant operator()(double number) const { return number; }
        QVariant operator()(const std::string &text) const { return QString::fromStdString(text); }
        QVariant operator()(const std::vector<std::string> &names) const
        {
            QStringList list;
            for (const std::string &name : names)
                list << QString::fromStdString(name);
            return list;
        }
    };
    return std::visit(Visit{}, value);
}

settings::Value fromVariant(const QVariant &value)
{
    // Goes by the type stored, not by what could be converted: the text "1" stays text.
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
        return value.toInt();
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString().toStdString();
    case QMetaType::QStringList: {
        std::vector<std::string> names;
        for (const QString &name : value.toStringList())
            names.push_back(name.toStdString());
        return names;
    }
    // An invalid QVariant ends here, but so does any type not listed, such as a long long: its
    // number is dropped, so callers must pass an int or a double.
    default:
        return {};
    }
}

QString ValueKind::valueName() const
{
    return isSwitch() ? QString() : QString::fromStdString(kind_->valueName());
}

QString ValueKind::allowed() const
{
    return QString::fromStdString(kind_->allowed());
}

// Two answers in one: test the optional first, for whether the text is allowed, and only then
// whether the QVariant is valid, for whether it sets anything.
std::optional<QVariant> ValueKind::read(const QString &text) const
{
    const std::optional<settings::Value> value = kind_->read(text.toStdString());
    if (!value)
        return std::nullopt;
    return toVariant(*value);
}

QString ValueKind::write(const QVariant &value) const
{
    return QString::fromStdString(kind_->write(fromVariant(value)));
}

QString Key::help() const
{
    return QString::fromStdString(rules->help());
}

// The span looks into the static table and stays valid while the program runs.
std::span<const Key> settingKeys()
{
    return table().keys;
}

const Key *findKey(const QString &name)
{
    const settings::Key *found = settings::findKey(name.toStdString());
    // The distance from the start of the settings' table is the index in this one: a match on its
    // third entry gives 2, and keys[2] is the same key.
    return found ? &table().keys[static_cast<std::size_t>(found - settings::settingKeys().data())] : nullptr;
}

// Needs `rules`, which is null in a Key made by hand; the keys of the table all have it.
QVariant defaultValue(const Key &key)
{
    return toVariant(settings::defaultValue(*key.rules));
}

} // namespace app
