// SPDX-License-Identifier: GPL-3.0-or-later
#include "colours.h"

#include "label.h"
#include "window/colours.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTextEdit>

namespace ui {

namespace {

bool isTextBox(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget);
}

// colour() and setColour() both take the role from here, so what one writes the other reads back.
QPalette::ColorRole backgroundRole(const QWidget *widget)
{
    if (isTextBox(widget))
        return QPalette::Base;
    if (qobject_cast<const QAbstractButton *>(widget))
        return QPalette::Button;
    return QPalette::Window;
}

QPalette::ColorRole textRole(const QWidget *widget)
{
    if (isTextBox(widget))
        return QPalette::Text;
    if (qobject_cast<const QAbstractButton *>(widget))
        return QPalette::ButtonText;
    return QPalette::WindowText;
}

// Sets the role in every colour group, so that a disabled or inactive widget keeps it.
void setRole(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    // The tick sets the same colour ten times a second; an unchanged palette needs no repaint.
    if (widget->palette().isBrushSet(QPalette::Active, role)
        && widget->palette().color(QPalette::Active, role) == colour)
        return;
    // setPalette() sends a PaletteChange event, which Aids passes on for a board cell as a changed
    // name, so the early return above also keeps an unchanged cell from being reported as renamed.
    QPalette pal = widget->palette();
    pal.setColor(role, colour);
    widget->setPalette(pal);
}

} // namespace

// Red sits in the low byte and bits 24 to 31 are dropped: 0x00800000 gives (0, 0, 128), which is
// Navy.
QColor fromBgr(std::uint32_t word)
{
    return QColor(word & 0xFF, (word >> 8) & 0xFF, (word >> 16) & 0xFF);
}

std::uint32_t toBgr(const QColor &colour)
{
    return std::uint32_t(colour.red()) | std::uint32_t(colour.green()) << 8
        | std::uint32_t(colour.blue()) << 16;
}

std::optional<std::uint8_t> paletteIndex(const QColor &colour)
{
    return window::colours::paletteIndex(window::colours::fromBgr(toBgr(colour)));
}

void setColour(QWidget *widget, const QColor &colour)
{
    setRole(widget, backgroundRole(widget), colour);
}

QColor colour(const QWidget *widget)
{
    // Reading the Active group is enough, as setRole() writes the same colour to every group.
    return widget->palette().color(QPalette::Active, backgroundRole(widget));
}

void setFontColour(QWidget *widget, const QColor &colour)
{
    // A label without a text colour of its own falls through to the palette, like other widgets.
    if (auto *label = qobject_cast<Label *>(widget); label && label->hasOwnTextColour())
        label->setTextColour(colour);
    else
        setRole(widget, textRole(widget), colour);
}

QColor fontColour(const QWidget *widget)
{
    // A label answers for itself whether or not the colour is its own; Blinken() compares the
    // result with Blue to pick the next colour.
    if (const auto *label = qobject_cast<const Label *>(widget))
        return label->textColour();
    return widget->palette().color(QPalette::Active, textRole(widget));
}

} // namespace ui
