// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A multi-line text box with word wrap, its text aligned as a whole. A click in its text
// is reported, and it keeps the Enter key to itself: an editable memo gets a new line,
// a read-only one swallows the key, so Enter never presses a button while a memo has
// the focus.

#include <QTextEdit>

namespace ui {

class Memo : public QTextEdit {
    Q_OBJECT

public:
    explicit Memo(QWidget *parent = nullptr);

    void setText(const QString &text) { setPlainText(text); }
    void setTextAlignment(Qt::Alignment alignment);

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace ui
