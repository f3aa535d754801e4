// SPDX-License-Identifier: GPL-3.0-or-later
#include "pad_keys.h"

#include "text/noop.h"
#include "text/text.h"

#include <vector>

namespace pad {

namespace {

// The layout's right edge: the title bar's and the work area's.
constexpr int LayoutRight = 897;
// The gap between the board and the work area.
constexpr int Spacing = 15;
constexpr int Top = 80;

constexpr const char *DigitNames[] = {"Ziffer0B", "Ziffer1B", "Ziffer2B", "Ziffer3B", "Ziffer4B",
                                      "Ziffer5B", "Ziffer6B", "Ziffer7B", "Ziffer8B", "Ziffer9B"};
constexpr const char *DigitKeys[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

std::string said(const char *text)
{
    return text::translate("NumberPad", text);
}

Key digit(int d, int row, int column)
{
    return {Role::Digit, d, DigitNames[d], DigitKeys[d], DigitKeys[d], DigitKeys[d], row, column};
}

std::vector<Key> makeKeys()
{
    return {
        digit(7, 0, 0), digit(8, 0, 1), digit(9, 0, 2),
        digit(4, 1, 0), digit(5, 1, 1), digit(6, 1, 2),
        digit(1, 2, 0), digit(2, 2, 1), digit(3, 2, 2),
        {Role::Delete, -1, "LoeschenB", "Backspace", said(QT_TRANSLATE_NOOP("NumberPad", "Löschen")),
         said(QT_TRANSLATE_NOOP("NumberPad", "Löschen")), 3, 0},
        digit(0, 3, 1),
        //: The key that moves between the two entries: three short lines in a small key.
        {Role::Switch, -1, "WechselB", "Tab", said(QT_TRANSLATE_NOOP("NumberPad", "Zähler\n↕\nNenner")),
         //: The same key, as a screen reader names it.
         said(QT_TRANSLATE_NOOP("NumberPad", "Zähler/Nenner")), 3, 2},
        {Role::Enter, -1, "EingabeB", "Enter", said(QT_TRANSLATE_NOOP("NumberPad", "Eingabe")),
         said(QT_TRANSLATE_NOOP("NumberPad", "Eingabe")), 4, 0, Columns},
    };
}

} // namespace

std::string padName()
{
    return said(QT_TRANSLATE_NOOP("NumberPad", "Ziffernblock"));
}

std::span<const Key> keys()
{
    // Made anew, in the same place, when the language has changed.
    static std::vector<Key> table;
    static std::string madeIn;
    if (table.empty() || madeIn != text::language()) {
        table = makeKeys();
        madeIn = text::language();
    }
    return table;
}

std::optional<std::size_t> keyFor(std::string_view keyboard)
{
    const auto table = keys();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (keyboard == table[i].keyboard)
            return i;
    }
    return std::nullopt;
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

game::Rect padRect()
{
    return {LayoutRight + Spacing, Top, Columns * KeyWidth + (Columns - 1) * KeyGap,
            Rows * KeyHeight + (Rows - 1) * KeyGap};
}

int padGrowth()
{
    const game::Rect pad = padRect();
    return pad.x + pad.width - LayoutRight;
}

game::Rect keyRect(const Key &key)
{
    return {key.column * (KeyWidth + KeyGap), key.row * (KeyHeight + KeyGap),
            key.columnSpan * KeyWidth + (key.columnSpan - 1) * KeyGap, KeyHeight};
}

} // namespace pad
