// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's layout as the desktop builds it: the rows of window/layout.h in Qt's
// types, each with the component it fills, built in one loop. The rows stand in creation
// order, so among siblings a later row lies above an earlier one.

#include "components.h"
#include "label.h"

#include <QColor>
#include <QHash>
#include <QRect>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace ui {

struct FontDef {
    const char *family;
    int px; // em height in pixels
    QColor colour;
    bool bold = false;
    bool italic = false;
};

using Slot = std::variant<Label *Components::*, Memo *Components::*, QLineEdit *Components::*,
                          QPushButton *Components::*, QTimer *Components::*>;

struct PartRow {
    const char *name;
    Slot slot;
    const char *parent = nullptr; // nullptr: the window itself
    QRect bounds{};
    QString text{};
    std::optional<QColor> colour{};  // none: the parent's colour shows
    std::optional<FontDef> font{};  // none: the parent's font
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    Label::Bevel bevel = Label::Bevel::None;
    bool visible = true;
    bool enabled = true;
    bool readOnly = false;
    int tabOrder = -1; // among siblings; -1 for components that take no part
    int maxLength = 0;
    bool scrollBar = false;
    bool closesOnClick = false; // a memo that a click into it closes takes no focus by that click
    bool linesByHand = false;   // a memo whose text is broken into lines by hand
    bool blinks = false;        // a label whose text blinks: its text colour is its own
    bool caption = false;       // a panel's caption: shrinks where it would not fit
};

// The window's own font: every component without a font of its own inherits it.
FontDef windowFont();
// The window's design colour.
QColor windowDesignColour();

// Made on each call: the texts are those of the language in use.
std::vector<PartRow> formLayout();

// Creates every component under the window, fills the pointers and sets the tab order.
// Returns the components by name.
QHash<QString, QWidget *> buildForm(QWidget *window, Components &components);

// The face the layout names, in its size and style. The layout keeps the Windows names;
// where the machine lacks such a face, it is asked for by the Linux face registered for it.
QFont makeFont(const FontDef &face);

// Registers the Linux face for each Windows face the layout names (QFont::substitute);
// makeFont does it before its first font.
void registerFontSubstitutes();

} // namespace ui
