// SPDX-License-Identifier: GPL-3.0-or-later
#include "memo.h"

#include <QKeyEvent>
#include <QScroller>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <utility>

namespace ui {

namespace {

constexpr qreal NarrowMargin = 1;

} // namespace

Memo::Memo(QWidget *parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
    connect(QScroller::scroller(viewport()), &QScroller::stateChanged, this, [this](QScroller::State state) {
        if (state == QScroller::Dragging)
            swiped_ = true;
    });
}

void Memo::setText(const QString &text)
{
    setPlainText(text);
    fitLines();
}

void Memo::setLinesBrokenByHand(bool byHand)
{
    linesByHand_ = byHand;
    if (byHand)
        document()->setDocumentMargin(NarrowMargin);
    fitLines();
}

void Memo::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    if (event->size() != event->oldSize())
        fitLines();
}

void Memo::fitLines()
{
    if (!linesByHand_)
        return;
    QTextDocument *doc = document();
    // Until the memo's first resize event (when it is first shown) its text has no width
    // and is not laid out; it is fitted then, at its own size, not at a default one.
    if (doc->pageSize().isNull())
        return;
    setLineHeight(100);
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        return; // the reader scrolls instead
    if (doc->textWidth() != viewport()->width())
        doc->setTextWidth(viewport()->width());
    const qreal margins = 2 * doc->documentMargin();
    const qreal needed = doc->size().height() - margins;
    const qreal room = viewport()->height() - margins;
    if (needed > room)
        setLineHeight(static_cast<int>(std::floor(100 * room / needed)));
}

int Memo::lineHeight() const
{
    const QTextBlockFormat format = document()->firstBlock().blockFormat();
    return format.lineHeightType() == QTextBlockFormat::ProportionalHeight ? qRound(format.lineHeight()) : 100;
}

void Memo::setLineHeight(int percent)
{
    // Every change of a block format lays the whole text out anew.
    if (lineHeight() == percent)
        return;
    const bool undo = document()->isUndoRedoEnabled();
    document()->setUndoRedoEnabled(false); // layout, not an edit the reader could undo
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
    all.mergeBlockFormat(format);
    document()->setUndoRedoEnabled(undo);
}

void Memo::setTextAlignment(Qt::Alignment alignment)
{
    // The document's default option aligns every paragraph, also those set or typed later.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

void Memo::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && isReadOnly()) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
    if (enter)
        event->accept();
}

void Memo::mousePressEvent(QMouseEvent *event)
{
    swiped_ = false;
    QTextEdit::mousePressEvent(event);
}

void Memo::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    // The first press and release of a double click made its click already.
    const bool endsDoubleClick = std::exchange(releaseEndsDoubleClick_, false);
    if (event->button() == Qt::LeftButton && !endsDoubleClick && !swiped_)
        emit clicked();
}

void Memo::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTextEdit::mouseDoubleClickEvent(event);
    releaseEndsDoubleClick_ = event->button() == Qt::LeftButton;
}

} // namespace ui
