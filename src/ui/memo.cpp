// SPDX-License-Identifier: GPL-3.0-or-later
#include "memo.h"

#include <QKeyEvent>
#include <QTextDocument>

namespace ui {

Memo::Memo(QWidget *parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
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

void Memo::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

} // namespace ui
