// SPDX-License-Identifier: GPL-3.0-or-later
#include "label.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace ui {

namespace {

const QColor BevelLight(255, 255, 255);
const QColor BevelShadow(160, 160, 160);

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
    for (int i = 0; i < width; ++i) {
        const QRect edge = r.adjusted(i, i, -i, -i);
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

void Label::setBackdrop(Backdrop backdrop)
{
    backdrop_ = std::move(backdrop);
    update();
}

void Label::paintEvent(QPaintEvent *event)
{
    // Only the part that changed is painted: a caret blinking in an entry over a panel, or
    // a label that blinks, repaints a few pixels, not the whole panel with its bevel.
    const QRect dirty = event->rect();
    QPainter painter(this);
    const QPalette &pal = palette();
    painter.fillRect(dirty, pal.color(QPalette::Active, QPalette::Window));

    QRect inner = rect();
    if (bevel_ == Bevel::Raised)
        inner.adjust(1, 1, -1, -1);
    if (bevel_ == Bevel::Raised && !inner.contains(dirty))
        paintBevel(painter, rect(), 1, BevelLight, BevelShadow);

    std::optional<QColor> textColour;
    if (backdrop_) {
        painter.save();
        textColour = backdrop_(painter, inner);
        painter.restore();
    }

    if (!text_.isEmpty()) {
        painter.setClipRect(inner);
        painter.setFont(font());
        painter.setPen(textColour.value_or(pal.color(QPalette::Active, QPalette::WindowText)));
        painter.drawText(inner, static_cast<int>(alignment_), text_);
    }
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
