// SPDX-License-Identifier: GPL-3.0-or-later
#include "label.h"

#include "copy_target.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

const QColor BevelLight(255, 255, 255);
const QColor BevelShadow(160, 160, 160);

// The line width QPainter::drawText lays out an unwrapped text at: no line ever breaks.
constexpr qreal UnwrappedWidth = 0x01000000;

// The text as QPainter::drawText shows it: a carriage return is a blank, a tab too (tabs
// are not expanded), a line feed breaks the line.
QString shownText(QString text)
{
    for (QChar &c : text) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    return text;
}

// The colours a blinking label keeps its glyphs in: the two it blinks in and the steady one.
constexpr std::size_t KeptColours = 3;

} // namespace

Label::Label(QWidget *parent)
    : QWidget(parent)
{
    // It fills its whole rectangle, so what lies beneath needs no painting when it repaints.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void paintBevel(QPainter &painter, const QRect &r, int width, const QColor &topLeft,
                const QColor &bottomRight)
{
    // At one device pixel to the pixel, one-pixel rectangles set exactly the pixels of
    // one-pixel lines, and a fill keeps to a repainted region span by span where a line is
    // clipped pixel by pixel. Scaled, the lines' own geometry decides.
    const bool byFills = painter.device()->devicePixelRatio() == 1.0;
    for (int i = 0; i < width; ++i) {
        const QRect edge = r.adjusted(i, i, -i, -i);
        if (byFills) {
            painter.fillRect(QRect(edge.left(), edge.top(), edge.width(), 1), topLeft);
            painter.fillRect(QRect(edge.left(), edge.top(), 1, edge.height()), topLeft);
            painter.fillRect(QRect(edge.left(), edge.bottom(), edge.width(), 1), bottomRight);
            painter.fillRect(QRect(edge.right(), edge.top(), 1, edge.height()), bottomRight);
            continue;
        }
        painter.setPen(topLeft);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
}

void Label::setText(const QString &text)
{
    if (text == text_)
        return;
    text_ = text;
    update();
    emit textChanged(text_);
}

void Label::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void Label::setBevel(Bevel bevel)
{
    bevel_ = bevel;
    update();
}

void Label::setShrinksToFit(bool shrinks)
{
    shrinksToFit_ = shrinks;
    layout_.layout.reset();
    update();
}

QFont Label::paintedFont() const
{
    if (layoutCurrent())
        return layout_.font;
    QFont font = this->font();
    if (!shrinksToFit_ || text_.isEmpty() || font.pixelSize() <= 0)
        return font;
    const QStringList lines = shownText(text_).split(QChar::LineSeparator);
    const QRect inner = innerRect();
    // A pixel of smoothing on each side of the glyphs stays inside too.
    const QRectF room = QRectF(inner).adjusted(1, 1, -1, -1);
    const auto fits = [&](const QFont &f) {
        const QFontMetricsF metrics(f);
        if (metrics.height() * lines.size() > room.height())
            return false;
        // The ink, not only the advance: a heavy face's glyphs reach beyond their advance.
        return std::all_of(lines.begin(), lines.end(), [&](const QString &line) {
            const QRectF ink = metrics.boundingRect(line);
            return std::max(metrics.horizontalAdvance(line), ink.right()) - std::min<qreal>(0, ink.left())
                <= room.width();
        });
    };
    while (font.pixelSize() > 1 && !fits(font))
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void Label::setBackdrop(Backdrop backdrop)
{
    backdrop_ = std::move(backdrop);
    update();
}

void Label::setTextColour(const QColor &colour)
{
    if (ownTextColour_ == colour)
        return;
    ownTextColour_ = colour;
    // A backdrop may paint around the glyphs in the text's colour.
    if (!text_.isEmpty())
        update(backdrop_ ? rect() : textRect());
}

QColor Label::textColour() const
{
    return ownTextColour_.value_or(palette().color(QPalette::Active, QPalette::WindowText));
}

QRect Label::innerRect() const
{
    return bevel_ == Bevel::Raised ? rect().adjusted(1, 1, -1, -1) : rect();
}

bool Label::layoutCurrent() const
{
    return layout_.layout && layout_.text == text_ && layout_.inner == innerRect()
        && layout_.alignment == alignment_ && layout_.direction == layoutDirection()
        && layout_.widgetFont == font();
}

QRect Label::textRect() const
{
    return layoutCurrent() ? layout_.ink : rect();
}

// Lays the text out as QPainter::drawText(rect, alignment, text) does for a text that is
// neither wrapped, underlined nor given tabs or mnemonics (the layout's texts never are), and
// keeps it: the lines at whole pixels one below the other, the block placed by the vertical
// alignment, each line by the horizontal.
const Label::Layout &Label::laidOut(const QFont &font, const QRect &inner)
{
    if (layoutCurrent() && layout_.font == font)
        return layout_;
    painted_.clear();
    layout_.text = text_;
    layout_.widgetFont = this->font();
    layout_.font = font;
    layout_.inner = inner;
    layout_.alignment = alignment_;
    layout_.direction = layoutDirection();
    layout_.layout = std::make_unique<QTextLayout>(shownText(text_), font);
    QTextLayout &layout = *layout_.layout;
    QTextOption option;
    option.setTextDirection(layout_.direction);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    const QRectF r(inner);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    layout.beginLayout();
    // No line is laid out below the one that reaches the rectangle's bottom.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(UnwrappedWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        if (height >= r.height())
            break;
    }
    layout.endLayout();

    qreal yoff = 0;
    if (alignment_ & Qt::AlignBottom)
        yoff = r.height() - height;
    else if (alignment_ & Qt::AlignVCenter)
        yoff = (r.height() - height) / 2;
    layout_.origins.clear();
    QRectF ink;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal advance = line.horizontalAdvance();
        qreal xoff = 0;
        if (alignment_ & Qt::AlignRight)
            xoff = r.width() - advance;
        else if (alignment_ & Qt::AlignHCenter)
            xoff = (r.width() - advance) / 2;
        const QPointF origin(r.x() + xoff, r.y() + yoff);
        layout_.origins.push_back(origin);
        for (const QGlyphRun &run : line.glyphRuns())
            ink |= run.boundingRect().translated(origin);
    }
    // A pixel of smoothing around the glyphs' outlines.
    layout_.ink = ink.toAlignedRect().adjusted(-1, -1, 1, 1) & inner;
    return layout_;
}

void Label::drawLines(QPainter &painter, const Layout &text, const QRect &inner, const QColor &colour)
{
    painter.setClipRect(inner);
    painter.setPen(colour);
    for (int i = 0; i < text.layout->lineCount(); ++i)
        text.layout->lineAt(i).draw(&painter, text.origins[std::size_t(i)]);
}

void Label::paintEvent(QPaintEvent *event)
{
    // Only the part that changed is painted: a caret blinking in an entry over a panel, or
    // a label that blinks, repaints a few pixels, not the whole panel with its bevel.
    const QRect dirty = event->rect();
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Active, QPalette::Window);
    const QRect inner = innerRect();
    if (copyText(painter, dirty, background, inner))
        return;
    painter.fillRect(dirty, background);

    if (bevel_ == Bevel::Raised && !inner.contains(dirty))
        paintBevel(painter, rect(), 1, BevelLight, BevelShadow);

    std::optional<QColor> textColour;
    if (backdrop_) {
        painter.save();
        textColour = backdrop_(painter, inner);
        painter.restore();
    }

    if (!text_.isEmpty()) {
        painter.setFont(paintedFont());
        const Layout &text = laidOut(painter.font(), inner);
        // Text that lies wholly outside what is repainted (under a child that covers it, or
        // beside a blinking glyph) changes no pixel.
        if (event->region().intersects(text.ink)) {
            drawLines(painter, text, inner, textColour.value_or(this->textColour()));
        }
    }
}

// A label that blinks repaints the rectangle of its glyphs, in one of two colours, twice a
// second: that rectangle is painted once per colour into an image of the target's format,
// with the same ops at a whole-pixel offset, and copied from then on.
bool Label::copyText(QPainter &painter, const QRect &dirty, const QColor &background, const QRect &inner)
{
    if (!ownTextColour_ || backdrop_ || text_.isEmpty())
        return false;
    const std::optional<CopyTarget> target = copyTarget(painter);
    if (!target)
        return false;
    painter.setFont(paintedFont());
    const Layout &text = laidOut(painter.font(), inner);
    if (!text.ink.contains(dirty))
        return false;
    const QColor colour = *ownTextColour_;
    auto kept = std::find_if(painted_.begin(), painted_.end(), [&](const Painted &p) {
        return p.text == colour && p.background == background && p.image.format() == target->image->format();
    });
    if (kept == painted_.end()) {
        // Two colours blink; a third (the steady one, a palette changed) replaces the oldest.
        if (painted_.size() == KeptColours)
            painted_.erase(painted_.begin());
        QImage image(text.ink.size(), target->image->format());
        QPainter onImage(&image);
        onImage.translate(-text.ink.topLeft());
        onImage.fillRect(text.ink, background);
        onImage.setFont(painter.font());
        drawLines(onImage, text, inner, colour);
        onImage.end();
        painted_.push_back(Painted{colour, background, std::move(image)});
        kept = painted_.end() - 1;
    }
    painter.drawImage(text.ink.topLeft(), kept->image);
    return true;
}

void Label::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The first press and release of the double click made the click; QWidget would
    // make this a second press.
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click && isEnabled())
        emit clicked();
}

} // namespace ui
