// SPDX-License-Identifier: GPL-3.0-or-later
#include "pad_keys.h"

#include "language/language.h"

#include <QCoreApplication>
#include <Qt>

#include <array>

namespace pad {

namespace {

// The layout's right edge: the title bar's and the work area's.
constexpr int LayoutRight = 897;
// The gap between the board and the work area.
constexpr int Spacing = 15;
constexpr int Top = 80;

QString said(const char *text)
{
    return QCoreApplication::translate("NumberPad", text);
}

Key digit(int d, int row, int column)
{
    const QString text = QString::number(d);
    return {Role::Digit, d, QStringLiteral("Ziffer%1B").arg(d), text, text, row, column};
}

std::array<Key, 13> makeKeys()
{
    std::array<Key, 13> table{{
        digit(7, 0, 0), digit(8, 0, 1), digit(9, 0, 2),
        digit(4, 1, 0), digit(5, 1, 1), digit(6, 1, 2),
        digit(1, 2, 0), digit(2, 2, 1), digit(3, 2, 2),
        {Role::Delete, -1, QStringLiteral("LoeschenB"), said(QT_TRANSLATE_NOOP("NumberPad", "Löschen")),
         said(QT_TRANSLATE_NOOP("NumberPad", "Löschen")), 3, 0},
        digit(0, 3, 1),
        //: The key that moves between the two entries: three short lines in a small key.
        {Role::Switch, -1, QStringLiteral("WechselB"), said(QT_TRANSLATE_NOOP("NumberPad", "Zähler\n↕\nNenner")),
         //: The same key, as a screen reader names it.
         said(QT_TRANSLATE_NOOP("NumberPad", "Zähler/Nenner")), 3, 2},
        {Role::Enter, -1, QStringLiteral("EingabeB"), said(QT_TRANSLATE_NOOP("NumberPad", "Eingabe")),
         said(QT_TRANSLATE_NOOP("NumberPad", "Eingabe")), 4, 0, Columns},
    }};
    return table;
}

const std::array<Key, 13> &table()
{
    static language::InLanguage<std::array<Key, 13>> keys(makeKeys);
    return keys.get();
}

std::optional<std::size_t> find(Role role, int digitValue = -1)
{
    const auto &t = table();
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].role == role && t[i].digit == digitValue)
            return i;
    }
    return std::nullopt;
}

} // namespace

QString padName()
{
    return said(QT_TRANSLATE_NOOP("NumberPad", "Ziffernblock"));
}

std::span<const Key> keys()
{
    return table();
}

std::optional<std::size_t> keyFor(int qtKey)
{
    // The number block sends the same key codes as the row of digits, with a modifier.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return find(Role::Digit, qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return find(Role::Delete);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return find(Role::Switch);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return find(Role::Enter);
    default:
        return std::nullopt;
    }
}

Action actionFor(Role role, bool questionOpen)
{
    switch (role) {
    case Role::Digit:
        return questionOpen ? Action::Type : Action::Nothing;
    case Role::Delete:
        return questionOpen ? Action::DeleteLast : Action::Nothing;
    case Role::Switch:
        return questionOpen ? Action::SwitchEntry : Action::Nothing;
    case Role::Enter:
        return Action::PressEnter;
    }
    return Action::Nothing;
}

QRect padBounds()
{
    return {LayoutRight + Spacing, Top, Columns * KeyWidth + (Columns - 1) * KeyGap,
            Rows * KeyHeight + (Rows - 1) * KeyGap};
}

int padGrowth()
{
    return padBounds().right() + 1 - LayoutRight;
}

QRect keyBounds(const Key &key)
{
    return {key.column * (KeyWidth + KeyGap), key.row * (KeyHeight + KeyGap),
            key.columnSpan * KeyWidth + (key.columnSpan - 1) * KeyGap, KeyHeight};
}

} // namespace pad
