// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_reader.h"

#include "flow/board_keys.h"
#include "label.h"
#include "mosaikaf.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace ui {

namespace {

// The cursor: a frame around the cell, black outside and white inside, so that it shows on
// every colour and pattern. It lets clicks through to the cell beneath.
class CellCursor : public QWidget {
public:
    static constexpr int Reach = 3; // pixels beyond the cell, over the grid lines

    explicit CellCursor(QWidget *board)
        : QWidget(board)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::white, 2));
        painter.drawRect(QRectF(rect()).adjusted(3, 3, -3, -3));
    }
};

// Qt's key codes named as the board's rules name them.
std::string_view keyName(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return "ArrowLeft";
    case Qt::Key_Right:
        return "ArrowRight";
    case Qt::Key_Up:
        return "ArrowUp";
    case Qt::Key_Down:
        return "ArrowDown";
    case Qt::Key_Home:
        return "Home";
    case Qt::Key_End:
        return "End";
    case Qt::Key_PageUp:
        return "PageUp";
    case Qt::Key_PageDown:
        return "PageDown";
    default:
        return {};
    }
}

} // namespace

BoardReader::BoardReader(TMosaikaF &window)
    : QObject(window.SpielP)
    , window_(window)
    , board_(window.SpielP)
{
    board_->installEventFilter(this);
    QAccessible::installActivationObserver(this);
    update();
}

BoardReader::~BoardReader()
{
    QAccessible::removeActivationObserver(this);
}

BoardReader *BoardReader::of(const QWidget *board)
{
    return board ? board->findChild<BoardReader *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void BoardReader::setAsked(bool asked)
{
    asked_ = asked;
    update();
}

void BoardReader::accessibilityActiveChanged(bool)
{
    update();
}

// Once on, the board stays a control: a tool that pauses must not take the child's place.
void BoardReader::update()
{
    if (enabled_ || !(asked_ || QAccessible::isActive()))
        return;
    enabled_ = true;
    cursor_ = new CellCursor(board_);
    // Reached by Tab, not by a click: a click on the board keeps opening the instructions
    // and leaves the focus in the answer.
    board_->setFocusPolicy(Qt::TabFocus);
    // Read the question, count the board, type the answer.
    QWidget::setTabOrder(window_.AufgabeM, board_);
    QWidget::setTabOrder(board_, window_.ZaehlerE);
}

int BoardReader::rows() const
{
    return window_.stand.Zeilen;
}

int BoardReader::columns() const
{
    return window_.stand.Spalten;
}

Label *BoardReader::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || row >= rows() || column >= columns())
        return nullptr;
    return window_.Chips[std::size_t(row * columns() + column)];
}

int BoardReader::indexOf(const QWidget *cell) const
{
    const auto first = window_.Chips.begin();
    const auto end = first + rows() * columns();
    const auto at = std::find(first, end, cell);
    return at == end ? -1 : int(at - first);
}

bool BoardReader::isCurrent(const QWidget *cell) const
{
    return cell && cell == cellAt(row_, column_);
}

bool BoardReader::hasFocus() const
{
    return enabled_ && board_->hasFocus();
}

void BoardReader::restart()
{
    row_ = 0;
    column_ = 0;
    showCursor();
}

bool BoardReader::eventFilter(QObject *, QEvent *event)
{
    if (!enabled_)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        showCursor();
        // After the board's own focus event: the screen reader goes on to the cell.
        QMetaObject::invokeMethod(this, &BoardReader::tellCurrent, Qt::QueuedConnection);
        return false;
    case QEvent::FocusOut:
        // Also sent while the window is being destroyed: touch nothing of the game then.
        if (cursor_)
            cursor_->hide();
        return false;
    case QEvent::KeyPress: {
        const auto *press = static_cast<QKeyEvent *>(event);
        return key(press->key(), press->modifiers());
    }
    default:
        return false;
    }
}

bool BoardReader::key(int key, Qt::KeyboardModifiers modifiers)
{
    const auto to = flow::cursorMove(keyName(key), modifiers & Qt::ControlModifier, {row_, column_}, rows(), columns());
    if (!to)
        return false;
    moveTo(to->row, to->column);
    return true;
}

// The cursor stops at the board's edges; a key that leads off the board says the same cell
// again, so that the child hears where the edge is.
void BoardReader::moveTo(int row, int column)
{
    row_ = row;
    column_ = column;
    showCursor();
    tellCurrent();
}

void BoardReader::showCursor()
{
    if (!cursor_)
        return;
    row_ = std::clamp(row_, 0, std::max(0, rows() - 1));
    column_ = std::clamp(column_, 0, std::max(0, columns() - 1));
    const Label *cell = cellAt(row_, column_);
    if (!cell || !board_->hasFocus()) {
        cursor_->hide();
        return;
    }
    const int reach = CellCursor::Reach;
    cursor_->setGeometry(cell->geometry().adjusted(-reach, -reach, reach, reach));
    cursor_->raise();
    cursor_->show();
}

void BoardReader::tellCurrent()
{
    Label *cell = cellAt(row_, column_);
    if (!cell || !board_->hasFocus())
        return;
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    QAccessibleEvent selection(cell, QAccessible::Selection);
    QAccessible::updateAccessibility(&selection);
}

} // namespace ui
