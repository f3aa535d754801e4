// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader would present, from the accessibility events the window sends: it
// reads an alert object that appears, the control (or table cell) that takes the focus, and
// a new description of the control that has the focus. Events of other controls it
// ignores, as screen readers do.

#include <QAccessible>
#include <QApplication>
#include <QStringList>

namespace fixture {

class ScreenReader {
public:
    ScreenReader()
    {
        current_ = this;
        previous_ = QAccessible::installUpdateHandler(&notice);
    }
    ~ScreenReader()
    {
        QAccessible::installUpdateHandler(previous_);
        current_ = nullptr;
    }
    ScreenReader(const ScreenReader &) = delete;
    ScreenReader &operator=(const ScreenReader &) = delete;

    QStringList heard;        // alerts that appeared, with their names
    QStringList described;    // new descriptions of the focused control
    QStringList focused;      // names of what took the focus, in order
    int alertEvents = 0;      // alert events raised
    QList<QObject *> renamed; // objects whose names changed

private:
    static void notice(QAccessibleEvent *event)
    {
        ScreenReader *self = current_;
        QAccessibleInterface *iface = event->accessibleInterface();
        if (!self || !iface)
            return;
        const bool alert = iface->role() == QAccessible::Notification
            || iface->role() == QAccessible::AlertMessage;
        switch (event->type()) {
        case QAccessible::ObjectShow:
            if (alert)
                self->heard << iface->text(QAccessible::Name);
            break;
        case QAccessible::Alert:
            ++self->alertEvents;
            break;
        case QAccessible::DescriptionChanged:
            if (event->object() == QApplication::focusWidget())
                self->described << iface->text(QAccessible::Description);
            break;
        case QAccessible::Focus:
            self->focused << iface->text(QAccessible::Name);
            break;
        case QAccessible::NameChanged:
            self->renamed << event->object();
            break;
        default:
            break;
        }
    }

    static inline ScreenReader *current_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
};

} // namespace fixture
