// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keyboard focus belongs. The game is played with the keys: type, Enter, type,
// Enter. Enter presses the mode's button and typing goes into the answer entry only while
// the focus stands where the mode wants it, so the window decides that, not Qt:
//
// - Hiding or disabling the focused widget makes Qt hand the focus to the next widget in
//   the tab chain, often a memo that swallows Enter; an editable text box that is hidden
//   while it has the focus may even keep it and take the keys typed next. So whenever the
//   focus is pushed off a widget that was hidden or disabled, it goes home instead:
//   `StartB` in mode 's', `WeiterB` in mode 'w', the answer entry last used in mode 'c'.
//   When home is disabled too (a count disables the three buttons), the focus is cleared
//   and comes home when the count gives the buttons back.
// - setFocus() selects nothing in a line edit: typing "2" into an entry that still shows
//   "1" would give "12". Whenever the game gives an entry the focus, its text is selected,
//   as Tab does.
// - A click on a text box, its viewport or its scroll bar gives the text box the focus.
//   The documentation and the dedication close on a click into them, so they take the
//   focus by Tab only; scrolling the documentation leaves the focus where it was.
// - QWidget turns a double click (press, release, double-click, release) into a second
//   press; labels and memos treat the double-click as nothing, so it acts as one click.
// - Tab in a text box inserts a tab; memos pass it on to the next control instead.

#include "mosaikaf.h"

#include <QApplication>

void TMosaikaF::focusEntry(QLineEdit *entry)
{
    entry->setFocus(Qt::OtherFocusReason);
    entry->selectAll();
}

QLineEdit *TMosaikaF::answerEntry() const
{
    // The window's own focus child: it is kept also while the window is not active.
    QWidget *focused = focusWidget();
    if (focused == ZaehlerE || focused == NennerE)
        return static_cast<QLineEdit *>(focused);
    return lastEntry_;
}

QWidget *TMosaikaF::focusHome() const
{
    if (StartP->isEnabled())
        return StartB;
    if (WeiterP->isEnabled())
        return WeiterB;
    return lastEntry_;
}

void TMosaikaF::focusHomeOrNowhere()
{
    QWidget *home = focusHome();
    if (home->isEnabled() && home->isVisible()) {
        if (home == lastEntry_)
            focusEntry(lastEntry_);
        else
            home->setFocus(Qt::OtherFocusReason);
    } else if (QWidget *focused = focusWidget()) {
        focused->clearFocus();
    }
}

void TMosaikaF::settleFocus()
{
    const QWidget *focused = focusWidget();
    if (!focused || !focused->isVisible() || !focused->isEnabled())
        focusHomeOrNowhere();
}

void TMosaikaF::onFocusChanged(QWidget *old, QWidget *now)
{
    if (now == ZaehlerE || now == NennerE)
        lastEntry_ = static_cast<QLineEdit *>(now);
    if (old && isVisible() && isAncestorOf(old) && (!old->isVisible() || !old->isEnabled()))
        focusHomeOrNowhere();
}
