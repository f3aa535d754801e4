// SPDX-License-Identifier: GPL-3.0-or-later
#include "touch_input.h"

#include <QCursor>
#include <QGuiApplication>
#include <QInputDevice>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

// An event filter for the whole application that remembers whether Qt has delivered a touch and
// from then on swallows the mouse events the system makes from touches. Real mouse events and
// those Qt makes itself pass.
class SingleClickPerTap : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            touchSeen_ = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            switch (static_cast<QMouseEvent *>(event)->source()) {
            case Qt::MouseEventSynthesizedByQt: // made from a touch that Qt delivered
                touchSeen_ = true;
                break;
            case Qt::MouseEventSynthesizedBySystem:
                return touchSeen_; // the platform's own copy of a touch Qt delivers too
            // A real mouse is let through, also after a touch.
            default:
                break;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Never reset. While it is false the system's copies pass, so a tap still clicks where they
    // are all that arrives.
    bool touchSeen_ = false;
};

} // namespace

bool touchScreenPresent()
{
    const auto devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(), [](const QInputDevice *device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

void makeTapsSingleClicks(QWidget &window)
{
    // Installed on the application, the filter sees events before their receivers do. The window
    // owns it, and Qt drops a destroyed filter by itself.
    qApp->installEventFilter(new SingleClickPerTap(&window));
}

void hideMousePointer()
{
    // Overrides the cursors that widgets set, until restoreOverrideCursor is called.
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
}

} // namespace ui
