// SPDX-License-Identifier: GPL-3.0-or-later
#include "copy_target.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace ui {

// A shift by (12, 7) is returned as that point; a shift by 12.5, a scale or a rotation gives
// nullopt, since pixels would no longer map one to one.
std::optional<CopyTarget> copyTarget(QPainter &painter)
{
    const QTransform t = painter.deviceTransform();
    QPaintDevice *device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || device->devicePixelRatio() != 1.0 ||
        t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return std::nullopt;
    // The devType() check above is what makes this downcast valid.
    return CopyTarget{static_cast<const QImage *>(device), QPoint(int(t.dx()), int(t.dy()))};
}

} // namespace ui
