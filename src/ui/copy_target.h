// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a copy of pixels drawn once lands on exactly the pixels that drawing them anew would
// set: the painter draws into an image and merely moves by whole pixels (no zoom, no scaling,
// no rotation).

#include <QImage>
#include <QPoint>

#include <optional>

class QPainter;

namespace ui {

struct CopyTarget {
    const QImage *image;
    QPoint offset; // where the painter's origin lies in the image
};

std::optional<CopyTarget> copyTarget(QPainter &painter);

} // namespace ui
