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

// Presents a label or panel: its name, its role and, for a panel that acts, a press action.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label *label);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    Label *label() const;
};

// Lets every ui::Label be presented by LabelAccessible; safe to call more than once.
void installLabelAccessibility();

// Gives the window's components their names and descriptions, and tells assistive tools
// when a label's name changes with its text.
void nameComponents(QWidget *window);

// Tells assistive tools that the object's name has changed.
void notifyNameChanged(QObject *object);

} // namespace ui
