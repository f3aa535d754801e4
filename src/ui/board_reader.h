// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board for a child who cannot see it: one control reached by Tab, a table to
// assistive tools, with a cell cursor that the keys move and a screen reader reads.
// Switched on while an assistive technology is active, or by the teacher's option; off, the
// board takes no focus and shows no cursor, as it always has.
//
// The keys on the board move the cursor as the rules say (flow/board_keys.h): the arrows,
// Home and End, Ctrl+Home and Ctrl+End, Page Up and Page Down.

#include <QAccessible>
#include <QObject>
#include <QPointer>

class TMosaikaF;

namespace ui {

class Label;

class BoardReader : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    explicit BoardReader(TMosaikaF &window);
    ~BoardReader() override;

    // The reader of a board, if it has one.
    static BoardReader *of(const QWidget *board);

    // Asked for by the teacher, whether or not an assistive technology is active.
    void setAsked(bool asked);
    bool enabled() const { return enabled_; }

    // The board as it stands: its size and its cells, row by row.
    int rows() const;
    int columns() const;
    Label *cellAt(int row, int column) const;
    // The place of a cell on the board as a row-by-row index; -1 for a cell off the board.
    int indexOf(const QWidget *cell) const;

    // The cell under the cursor, and whether the cursor stands on the board right now.
    int row() const { return row_; }
    int column() const { return column_; }
    bool isCurrent(const QWidget *cell) const;
    bool hasFocus() const;

    // A new board: the cursor starts in its first cell.
    void restart();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void accessibilityActiveChanged(bool active) override;
    void update();
    bool key(int key, Qt::KeyboardModifiers modifiers);
    void moveTo(int row, int column);
    void showCursor();
    void tellCurrent();

    TMosaikaF &window_;
    QWidget *board_;
    QPointer<QWidget> cursor_; // created when first switched on
    bool asked_ = false;
    bool enabled_ = false;
    int row_ = 0;
    int column_ = 0;
};

} // namespace ui
