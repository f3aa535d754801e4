// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_style.h"

#include "copy_target.h"

#include <QEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include <algorithm>
#include <optional>

namespace ui {

namespace {

// Two entries in a few states and colours each; older panels are dropped beyond this.
constexpr std::size_t MaxPanels = 8;
constexpr std::size_t MaxBackdrops = 6;

// The one opaque colour the target holds under every pixel given, if it holds one.
std::optional<QRgb> oneColourUnder(const CopyTarget &target, const QRegion &pixels)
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

// The pixels in which two images of one size and format differ.
QRegion differing(const QImage &a, const QImage &b)
{
    QRegion region;
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const quint32 *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const quint32 *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (lineA[x] != lineB[x])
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

EntryStyle::Panel &EntryStyle::panel(const Look &look, const QStyleOption &option, const QWidget *widget) const
{
    const auto found = std::find_if(panels_.begin(), panels_.end(), [&](const Panel &p) { return p.look == look; });
    if (found != panels_.end())
        return *found;
    if (panels_.size() == MaxPanels)
        panels_.erase(panels_.begin());
    // Where the panel over black and over white differ, it blends with what lies under it.
    QImage overBlack = drawnOver(qRgb(0, 0, 0), look.format, baseStyle(), option, widget);
    QImage overWhite = drawnOver(qRgb(255, 255, 255), look.format, baseStyle(), option, widget);
    Panel made{look, differing(overBlack, overWhite), {}};
    made.overBackdrops.emplace_back(qRgb(0, 0, 0), std::move(overBlack));
    made.overBackdrops.emplace_back(qRgb(255, 255, 255), std::move(overWhite));
    panels_.push_back(std::move(made));
    return panels_.back();
}

const QImage &EntryStyle::over(Panel &panel, QRgb backdrop, const QStyleOption &option, const QWidget *widget) const
{
    auto &images = panel.overBackdrops;
    const auto found = std::find_if(images.begin(), images.end(), [&](const auto &i) { return i.first == backdrop; });
    if (found != images.end())
        return found->second;
    // Black and white, which found the blending pixels, stay; other backdrops come and go.
    if (images.size() == MaxBackdrops)
        images.erase(images.begin() + 2);
    images.emplace_back(backdrop, drawnOver(backdrop, panel.look.format, baseStyle(), option, widget));
    return images.back().second;
}

// The panel as copied over what lies under it in the region being repainted, when the copy
// sets the pixels the drawing would: the panel's blending pixels there all lie over one
// colour, the one it is copied as drawn over.
const QImage *EntryStyle::copyFor(const QStyleOption &option, int lineWidth, QPainter &painter,
                                  const QWidget *widget) const
{
    const std::optional<CopyTarget> target = copyTarget(painter);
    if (!target)
        return nullptr;
    const Look look{option.rect.size(), int(option.state), option.palette.cacheKey(), lineWidth,
                    option.direction, target->image->format()};
    Panel &made = panel(look, option, widget);
    const QRegion exposed = region_ & made.blending.translated(option.rect.topLeft());
    if (exposed.isEmpty())
        return &made.overBackdrops.front().second;
    const std::optional<QRgb> under = oneColourUnder(*target, exposed);
    return under ? &over(made, *under, option, widget) : nullptr;
}

void EntryStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    const QImage *copy = element == PE_PanelLineEdit && frame && widget && widget == painting_
                            ? copyFor(*option, frame->lineWidth, *painter, widget)
                            : nullptr;
    if (copy)
        painter->drawImage(option->rect.topLeft(), *copy);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace ui
