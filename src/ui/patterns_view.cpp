// SPDX-License-Identifier: GPL-3.0-or-later
#include "patterns_view.h"

#include "colours.h"
#include "components.h"
#include "flow/sum_row.h"

#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Rows run at 45 degrees: moving one pixel along x moves the row this far along y.
int rise(game::Slant slant)
{
    return slant == game::Slant::Rising ? -1 : 1;
}

// Paints the pattern of the label's own colour, if it is a board colour.
void paintOwnColour(QPainter &painter, const QWidget *label, const QRect &inner, QPointF anchor)
{
    if (const auto index = paletteIndex(colour(label)))
        paintPattern(painter, inner, game::Muster(*index), anchor);
}

// Over a pattern a number is black on a white halo: 21:1 for every viewer, whatever the
// colour beneath, where the figure's own colours (yellow or light green on pale blue, black
// on dark red) fall below the 4.5:1 that text needs. The swatch beneath shows the colour.
const QColor HaloColour = White;
const QColor TextOverPattern = Black;

// A halo around the label's text keeps it readable over a pattern; the text's colour.
QColor paintHalo(QPainter &painter, const Label *label, const QRect &inner)
{
    painter.setClipRect(inner);
    painter.setFont(label->font());
    painter.setPen(HaloColour);
    const int align = static_cast<int>(label->alignment());
    // Three pixels wide, so that two stay solid beyond the soft edges of text and halo.
    for (int dx = -3; dx <= 3; ++dx) {
        for (int dy = -3; dy <= 3; ++dy) {
            if (dx * dx + dy * dy <= 10 && (dx || dy))
                painter.drawText(inner.translated(dx, dy), align, label->text());
        }
    }
    return TextOverPattern;
}

} // namespace

void paintPattern(QPainter &painter, const QRectF &area, const game::Pattern &pattern,
                  QPointF anchor)
{
    if (pattern.motif == game::Motif::Plain)
        return;
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = fromBgr(pattern.ink);
    const int r = rise(pattern.slant);

    // A row is the line through (x0, anchor.y) at 45 degrees; x0 steps by the row spacing
    // over every row that crosses the area.
    const auto xAt = [&](double x0, double y) { return x0 + (y - anchor.y()) / r; };
    const auto x0Of = [&](QPointF corner) { return corner.x() - (corner.y() - anchor.y()) / r; };
    const double lo = std::min({x0Of(area.topLeft()), x0Of(area.topRight()),
                                x0Of(area.bottomLeft()), x0Of(area.bottomRight())});
    const double hi = std::max({x0Of(area.topLeft()), x0Of(area.topRight()),
                                x0Of(area.bottomLeft()), x0Of(area.bottomRight())});
    const double first =
        anchor.x() + std::floor((lo - anchor.x()) / game::RowSpacing) * game::RowSpacing;
    const double last = hi + game::RowSpacing;
    const double top = area.top() - game::RowSpacing;
    const double bottom = area.bottom() + game::RowSpacing;

    if (pattern.motif == game::Motif::Stripes) {
        painter.setPen(QPen(ink, game::StripeWidth, Qt::SolidLine, Qt::FlatCap));
        for (double x0 = first; x0 <= last; x0 += game::RowSpacing)
            painter.drawLine(QPointF(xAt(x0, top), top), QPointF(xAt(x0, bottom), bottom));
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        const double step = game::DotStep / std::sqrt(2.0); // per axis between two dots
        const double firstY = anchor.y() + std::floor((top - anchor.y()) / step) * step;
        for (double x0 = first; x0 <= last; x0 += game::RowSpacing) {
            for (double y = firstY; y <= bottom; y += step)
                painter.drawEllipse(QPointF(xAt(x0, y), y), game::DotRadius, game::DotRadius);
        }
    }
    painter.restore();
}

PatternView::PatternView(QWidget *window, const Components &components)
    : QObject(window)
{
    decorate(components.GleichP,
             [panel = components.GleichP](QPainter &p, const QRect &inner) -> std::optional<QColor> {
                 paintOwnColour(p, panel, inner, QPointF(0, 0));
                 return std::nullopt;
             });
    // The sign continues the pattern of its frame.
    decorate(components.GleichL, [sign = components.GleichL, panel = components.GleichP](
                                     QPainter &p, const QRect &inner) {
        paintOwnColour(p, sign, inner, sign->mapFrom(panel, QPoint(0, 0)));
        return paintHalo(p, sign, inner);
    });
    for (std::uint8_t index = 0; index < game::CellColourCount; ++index) {
        const flow::SummandLabels *summand = flow::Summand(index);
        for (const char *name : {summand->zaehler, summand->nenner})
            decorateSummand(window->findChild<Label *>(QString::fromLatin1(name)), index);
    }

    auto *key = new QShortcut(QKeySequence(QLatin1String(PatternKeyName)), window);
    connect(key, &QShortcut::activated, this, &PatternView::toggle);
}

void PatternView::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    for (Label *label : decorated_) {
        if (label)
            label->update();
    }
}

void PatternView::decorateCell(Label *cell)
{
    decorate(cell, [cell](QPainter &p, const QRect &inner) -> std::optional<QColor> {
        paintOwnColour(p, cell, inner, QPointF(0, 0));
        return std::nullopt;
    });
}

void PatternView::decorate(Label *label, Label::Backdrop backdrop)
{
    decorated_.emplace_back(label);
    label->setBackdrop(
        [this, backdrop = std::move(backdrop)](QPainter &p, const QRect &inner) -> std::optional<QColor> {
            if (!enabled_)
                return std::nullopt;
            return backdrop(p, inner);
        });
}

// A figure of the sum row turns into a swatch of its colour's cell, pattern included; its
// number keeps a halo.
void PatternView::decorateSummand(Label *figure, std::uint8_t index)
{
    decorate(figure, [figure, index](QPainter &p, const QRect &inner) {
        p.fillRect(inner, fromBgr(game::Farben[index]));
        paintPattern(p, inner, game::Muster(index), QPointF(0, 0));
        return paintHalo(p, figure, inner);
    });
}

} // namespace ui
