// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_board.h"

#include "board_reader.h"
#include "flow/accessible_texts.h"
#include "label.h"

namespace ui {

namespace {

// On only while the reader is: off, the board reads as it always has.
BoardReader *activeReader(const QWidget *board)
{
    BoardReader *reader = BoardReader::of(board);
    // A missing reader and one that is switched off look the same to callers, so they have one
    // pointer to test.
    return reader && reader->enabled() ? reader : nullptr;
}

} // namespace

BoardAccessible::BoardAccessible(Label *board)
    : LabelAccessible(board)
{
}

BoardReader *BoardAccessible::reader() const
{
    // Looked up afresh on each call and not stored, so switching the reader on or off shows in the
    // very next answer.
    return activeReader(widget());
}

QAccessible::Role BoardAccessible::role() const
{
    return reader() ? QAccessible::Table : LabelAccessible::role();
}

QString BoardAccessible::text(QAccessible::Text t) const
{
    // Only the description is replaced; the board's name still comes from LabelAccessible.
    if (t == QAccessible::Description && reader())
        return QString::fromStdString(flow::SpielfeldTasten());
    return LabelAccessible::text(t);
}

void *BoardAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface && reader())
        return static_cast<QAccessibleTableInterface *>(this);
    return LabelAccessible::interface_cast(type);
}

// As a table, the board holds its cells row by row and nothing else (not the cursor).
int BoardAccessible::childCount() const
{
    const BoardReader *r = reader();
    return r ? r->rows() * r->columns() : LabelAccessible::childCount();
}

QAccessibleInterface *BoardAccessible::child(int index) const
{
    const BoardReader *r = reader();
    if (!r)
        return LabelAccessible::child(index);
    if (index < 0 || index >= childCount())
        return nullptr;
    // Children count row by row: with 8 columns, index 10 is row 1, column 2.
    // CellAccessible::rowIndex and columnIndex undo the same sum, so the order must change in all
    // of them or in none.
    return cellAt(index / r->columns(), index % r->columns());
}

int BoardAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const BoardReader *r = reader();
    if (!r)
        return LabelAccessible::indexOfChild(child);
    // The cast to QWidget holds only for widgets, so an interface without an object, or with
    // another kind of object, is answered with -1.
    return child && child->object() && child->object()->isWidgetType()
        ? r->indexOf(static_cast<QWidget *>(child->object()))
        : -1;
}

QAccessibleInterface *BoardAccessible::focusChild() const
{
    const BoardReader *r = reader();
    if (!r)
        return LabelAccessible::focusChild();
    return r->hasFocus() ? cellAt(r->row(), r->column()) : nullptr;
}

QAccessibleInterface *BoardAccessible::cellAt(int row, int column) const
{
    const BoardReader *r = reader();
    Label *cell = r ? r->cellAt(row, column) : nullptr;
    return cell ? QAccessible::queryAccessibleInterface(cell) : nullptr;
}

int BoardAccessible::selectedCellCount() const
{
    // Counted from the list itself, so the two answers cannot disagree.
    return int(selectedCells().size());
}

QList<QAccessibleInterface *> BoardAccessible::selectedCells() const
{
    // The selection is the cell under the cursor, with or without the focus, whereas focusChild
    // also asks for the focus. It therefore holds one cell at most.
    QAccessibleInterface *cell = reader() ? cellAt(reader()->row(), reader()->column()) : nullptr;
    return cell ? QList<QAccessibleInterface *>{cell} : QList<QAccessibleInterface *>{};
}

QString BoardAccessible::columnDescription(int column) const
{
    // Tools count columns from 0, the names from 1: column 0 is asked for as 1. Rows work the same
    // way.
    return QString::fromStdString(flow::Spaltenname(column + 1));
}

QString BoardAccessible::rowDescription(int row) const
{
    return QString::fromStdString(flow::Zeilenname(row + 1));
}

int BoardAccessible::columnCount() const
{
    return reader() ? reader()->columns() : 0;
}

int BoardAccessible::rowCount() const
{
    return reader() ? reader()->rows() : 0;
}

CellAccessible::CellAccessible(Label *cell)
    : LabelAccessible(cell)
{
}

BoardReader *CellAccessible::reader() const
{
    BoardReader *r = activeReader(widget()->parentWidget());
    // A child of the board that the reader does not know as a cell gets no reader. This keeps an
    // index of -1 out of the divisions in rowIndex and columnIndex.
    return r && r->indexOf(widget()) >= 0 ? r : nullptr;
}

QAccessible::Role CellAccessible::role() const
{
    return reader() ? QAccessible::Cell : LabelAccessible::role();
}

QAccessible::State CellAccessible::state() const
{
    // Starts from the label's state, so a cell that something covers stays invisible in the table
    // too.
    QAccessible::State state = LabelAccessible::state();
    if (const BoardReader *r = reader()) {
        state.focusable = true;
        state.selectable = true;
        state.selected = r->isCurrent(widget());
        // Focus follows from selection: only the cursor's cell can have it, and only while the
        // reader has the focus.
        state.focused = state.selected && r->hasFocus();
    }
    return state;
}

void *CellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface && reader())
        return static_cast<QAccessibleTableCellInterface *>(this);
    return LabelAccessible::interface_cast(type);
}

bool CellAccessible::isSelected() const
{
    return reader() && reader()->isCurrent(widget());
}

int CellAccessible::columnIndex() const
{
    const BoardReader *r = reader();
    return r ? r->indexOf(widget()) % r->columns() : -1;
}

int CellAccessible::rowIndex() const
{
    const BoardReader *r = reader();
    return r ? r->indexOf(widget()) / r->columns() : -1;
}

QAccessibleInterface *CellAccessible::table() const
{
    // The table is the cell's parent in the tree; with the reader off there is no table to point
    // to.
    return reader() ? parent() : nullptr;
}

} // namespace ui
