// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How assistive tools see the window: German names and descriptions for every component,
// panels that act when clicked presented as buttons, board cells named by their colour
// and place, the sum row read as one sum, and what another component covers hidden, as
// it is from the eye.

#include <QAccessibleWidget>

class QWidget;

namespace ui {

class Label;

// Presents a widget with the children that assistive tools meet: each thing once. A panel
// drawn over the button that takes the focus is left out for that button, a frame for what
// it frames; the children of what is left out take its place.
class PresentingAccessible : public QAccessibleWidget {
public:
    PresentingAccessible(QWidget *widget, QAccessible::Role role);

    QAccessibleInterface *parent() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
};

// Presents a label or panel: its name, its role and, for a panel that acts, a press action.
class LabelAccessible : public PresentingAccessible {
public:
    explicit LabelAccessible(Label *label);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

protected:
    Label *label() const;
};

// Lets every ui::Label be presented by LabelAccessible (the board and its cells by their own
// kinds), and the game's window by PresentingAccessible; safe to call more than once.
void installLabelAccessibility();

// Gives the window's components their names and descriptions, and tells assistive tools
// when a label's name changes with its text.
void nameComponents(QWidget *window);

// Tells assistive tools that the object's name has changed.
void notifyNameChanged(QObject *object);

} // namespace ui
