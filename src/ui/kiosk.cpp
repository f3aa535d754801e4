// SPDX-License-Identifier: GPL-3.0-or-later
#include "kiosk.h"

#include "colours.h"
#include "flow/window_keys.h"
#include "label.h"
#include "mosaikaf.h"

#include <QEvent>
#include <QKeySequence>
#include <QShortcut>

namespace ui {

Kiosk::Kiosk(TMosaikaF &window)
    : QObject(&window)
    , window_(window)
{
    // No buttons to minimise or close, and above the other windows.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowStaysOnTopHint);
    // Hidden, it is out of the tab chain and out of a screen reader's view as well. An empty
    // panel takes its place and keeps covering the check field's hidden twin button.
    auto *cover = new Label(&window);
    cover->setObjectName(QStringLiteral("SperreP"));
    cover->setGeometry(window.EndeP->geometry());
    setColour(cover, colour(window.EndeP));
    cover->setBevel(Label::Bevel::Raised);
    cover->stackUnder(window.EndeP);
    window.EndeP->hide();
    window.installEventFilter(this);
    // Wherever the focus is, in every wait: a shortcut of the window, not a key handler.
    auto *keys = new QShortcut(QKeySequence(QLatin1String(flow::TeacherKeys)), &window);
    keys->setAutoRepeat(false);
    connect(keys, &QShortcut::activated, this, &Kiosk::teacherEnds);
}

bool Kiosk::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &window_)
        return false;
    if (event->type() == QEvent::Close && !leaving_) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::WindowStateChange
        && (window_.windowState() & Qt::WindowMinimized)) {
        // After the window system has finished minimising, or it would undo this.
        QMetaObject::invokeMethod(
            &window_, [this] { window_.setWindowState(Qt::WindowFullScreen | Qt::WindowActive); },
            Qt::QueuedConnection);
    }
    return false;
}

void Kiosk::teacherEnds()
{
    leaving_ = true;
    window_.EndePClick();
}

} // namespace ui
