// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A multi-line text box with word wrap, its text aligned as a whole. A click in its text
// is reported, a double click as one click. It keeps the Enter key to itself: an editable
// memo gets a new line, a read-only one swallows the key, so Enter never presses a button
// while a memo has the focus. Tab moves on to the next control. A finger swipes its text;
// a swipe that scrolled it is no click.

#include <QTextEdit>

namespace ui {

class Memo : public QTextEdit {
    Q_OBJECT

public:
    explicit Memo(QWidget *parent = nullptr);

    void setText(const QString &text);
    void setTextAlignment(Qt::Alignment alignment);

    // For a text broken into lines by hand: a narrow margin, so that each line stays one
    // line, and, where the box does not scroll and the lines would not all fit its height,
    // just enough less line spacing that they do. The substituted faces are a little wider
    // and taller than the ones the texts were laid out for.
    void setLinesBrokenByHand(bool byHand);

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitLines();
    int lineHeight() const; // in percent of single spacing
    void setLineHeight(int percent);

    bool releaseEndsDoubleClick_ = false;
    bool swiped_ = false; // the finger dragged the text since it went down
    bool linesByHand_ = false;
};

} // namespace ui
