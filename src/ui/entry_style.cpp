// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_style.h"

#include <QEvent>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Two entries in a few states and colours each; older panels are dropped beyond this.
constexpr std::size_t MaxPanels = 8;

// The image the painter draws into, and where a widget's point lands in it, when the painter
// merely moves by whole pixels (no zoom, no scaling, no rotation): only then does a copy land
// on the pixels the drawing would have set.
struct Target {
    const QImage *image;
    QPoint offset;
};
std::optional<Target> copyTarget(QPainter &painter)
{
    const QTransform t = painter.deviceTransform();
    QPaintDevice *device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || device->devicePixelRatio() != 1.0 ||
        t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return std::nullopt;
    return Target{static_cast<const QImage *>(device), QPoint(int(t.dx()), int(t.dy()))};
}

// The one opaque colour the target holds under every pixel given, if it holds one.
std::optional<QRgb> oneColourUnder(const Target &target, const QRegion &pixels)
{
    std::optional<QRgb> colour;
    for (const QRect &rect : pixels) {
        const QRect inImage = rect.translated(target.offset);
        if (!target.image->rect().contains(inImage))
            return std::nullopt;
        for (int y = inImage.top(); y <= inImage.bottom(); ++y) {
            for (int x = inImage.left(); x <= inImage.right(); ++x) {
                const QRgb pixel = target.image->pixel(x, y);
                if (qAlpha(pixel) != 255 || (colour && *colour != pixel))
                    return std::nullopt;
                colour = pixel;
            }
        }
    }
    return colour;
}

QImage drawnOver(QRgb backdrop, QImage::Format format, QStyle *style, const QStyleOption &option,
                 const QWidget *widget)
{
    QImage image(option.rect.size(), format);
    image.fill(QColor::fromRgba(backdrop));
    QPainter painter(&image);
    painter.translate(-option.rect.topLeft());
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, widget);
    return image;
}

// The pixels in which two images differ.
QRegion differing(const QImage &a, const QImage &b)
{
    QRegion region;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                region += QRect(x, y, 1, 1);
        }
    }
    return region;
}

} // namespace

EntryStyle::EntryStyle(QStyle *base) : QProxyStyle(base) {}

void EntryStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QLineEdit *>(widget))
        widget->installEventFilter(this);
}

void EntryStyle::unpolish(QWidget *widget)
{
    widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool EntryStyle::eventFilter(QObject *watched, QEvent *event)
{
    // The entry's paint event runs next and asks for its panel; the region it repaints is
    // known only here.
    if (event->type() == QEvent::Paint) {
        painting_ = static_cast<const QWidget *>(watched);
        region_ = static_cast<QPaintEvent *>(event)->region();
    }
    return QProxyStyle::eventFilter(watched, event);
}

const EntryStyle::Panel &EntryStyle::panel(const Look &look, QRgb backdrop, const QStyleOption &option,
                                           const QWidget *widget) const
{
    const auto same = [&](const Panel &p) { return p.look == look && p.backdrop == backdrop; };
    if (const auto found = std::find_if(panels_.begin(), panels_.end(), same); found != panels_.end())
        return *found;
    if (panels_.size() == MaxPanels)
        panels_.erase(panels_.begin());
    // Where the panel over black and over white differ, it blends with what lies under it.
    const QImage overBlack = drawnOver(qRgb(0, 0, 0), look.format, baseStyle(), option, widget);
    const QImage overWhite = drawnOver(qRgb(255, 255, 255), look.format, baseStyle(), option, widget);
    QImage image = backdrop == qRgb(0, 0, 0) ? overBlack : drawnOver(backdrop, look.format, baseStyle(), option, widget);
    panels_.push_back(Panel{look, backdrop, std::move(image), differing(overBlack, overWhite)});
    return panels_.back();
}

// A panel whose copy sets the pixels the drawing would set in the region being repainted:
// one whose blending pixels there lie over the colour it was drawn over.
const EntryStyle::Panel *EntryStyle::copyFor(const QStyleOption &option, int lineWidth, QPainter &painter,
                                             const QWidget *widget) const
{
    const std::optional<Target> target = copyTarget(painter);
    if (!target)
        return nullptr;
    const Look look{option.rect.size(), int(option.state), option.palette.cacheKey(), lineWidth,
                    option.direction, target->image->format()};
    const auto sameLook = std::find_if(panels_.begin(), panels_.end(), [&](const Panel &p) { return p.look == look; });
    const Panel &any = sameLook != panels_.end() ? *sameLook : panel(look, qRgb(0, 0, 0), option, widget);
    const QRegion exposed = region_ & any.blending.translated(option.rect.topLeft());
    if (exposed.isEmpty())
        return &any;
    const std::optional<QRgb> under = oneColourUnder(*target, exposed);
    return under ? &panel(look, *under, option, widget) : nullptr;
}

void EntryStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    const Panel *copy = element == PE_PanelLineEdit && frame && widget && widget == painting_
                            ? copyFor(*option, frame->lineWidth, *painter, widget)
                            : nullptr;
    if (copy)
        painter->drawImage(option->rect.topLeft(), copy->image);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace ui
