// SPDX-License-Identifier: GPL-3.0-or-later
// The board for a child who cannot see it: with the reader on, one control reached by Tab,
// a table of rows and columns to assistive tools, and a cell cursor the keys move; off, the
// board as it always was.

#include "aids.h"
#include "board_reader.h"
#include "game_fixture.h"
#include "patterns_view.h"

using fixture::Game;

namespace {

// A 6 x 12 board whose colours run through the palette.
void paint(TMosaikaF &w)
{
    fixture::paintBoard(w, 6, 12, [](int i, int j) { return (i + j) % 5; });
}

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Where Tab and Shift+Tab lead from a control, as far as it goes round.
QList<QWidget *> tabChain(TMosaikaF &w)
{
    QList<QWidget *> chain;
    for (QWidget *at = w.AufgabeM->nextInFocusChain(); at != w.AufgabeM; at = at->nextInFocusChain()) {
        if (w.isAncestorOf(at) && (at->focusPolicy() & Qt::TabFocus))
            chain << at;
    }
    return chain;
}

// A board with the reader on and the focus on it, reached by Tab from the question.
void onTheBoard(Game &g)
{
    g.w.aids->reader().setAsked(true);
    g.w.DokuMClick(); // the instructions lie over the board until a board starts
    paint(g.w);
    fixture::ask(g.w, game::LightGreen);
    g.w.AufgabeM->setFocus(Qt::OtherFocusReason);
    fixture::press(g.w, Qt::Key_Tab);
}

QWidget *cursorOf(TMosaikaF &w)
{
    for (QWidget *child : w.SpielP->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<ui::Label *>(child))
            return child;
    }
    return nullptr;
}

} // namespace

class BoardReaderTest : public QObject {
    Q_OBJECT

private slots:
    // With no assistive technology and no option, nothing changes: no focus on the board,
    // the same tab chain, the same tree, the same pixels.
    void offTheBoardIsAsItAlwaysWas()
    {
        Game plain;
        paint(plain.w);
        QVERIFY(!plain.w.aids->reader().enabled());
        QCOMPARE(plain.w.SpielP->focusPolicy(), Qt::NoFocus);
        QVERIFY(!tabChain(plain.w).contains(plain.w.SpielP));
        QCOMPARE(accessible(plain.w.SpielP)->role(), QAccessible::Grouping);
        QVERIFY(!accessible(plain.w.SpielP)->tableInterface());
        QCOMPARE(accessible(plain.w.Chips[0])->role(), QAccessible::StaticText);
        QCOMPARE(cursorOf(plain.w), nullptr);
    }

    void onTheBoardIsATableOfItsRowsAndColumns()
    {
        Game g;
        g.w.aids->reader().setAsked(true);
        paint(g.w);
        QAccessibleInterface *board = accessible(g.w.SpielP);
        QCOMPARE(board->role(), QAccessible::Table);
        QAccessibleTableInterface *table = board->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 6);
        QCOMPARE(table->columnCount(), 12);
        QCOMPARE(board->childCount(), 72); // the cells alone, not the cursor
        QAccessibleInterface *cell = table->cellAt(1, 3);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("dunkelrot, Zeile 2, Spalte 4"));
        QCOMPARE(cell->tableCellInterface()->rowIndex(), 1);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), 3);
        QCOMPARE(cell->tableCellInterface()->table(), board);
        QCOMPARE(cell->parent(), board);
        QCOMPARE(board->indexOfChild(cell), 1 * 12 + 3);
        QCOMPARE(board->child(1 * 12 + 3), cell);
        QVERIFY(board->text(QAccessible::Description).contains(QStringLiteral("Pfeiltasten")));

        // A smaller board next: the table follows.
        fixture::paintBoard(g.w, 6, 6, [](int, int) { return 0; });
        QCOMPARE(table->columnCount(), 6);
        QCOMPARE(board->childCount(), 36);
    }

    // Read the question, count the board, type the answer; Shift+Tab goes back.
    void tabReachesTheBoardBetweenTheQuestionAndTheAnswer()
    {
        Game g;
        onTheBoard(g);
        QCOMPARE(QApplication::focusWidget(), g.w.SpielP);
        fixture::press(g.w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g.w.ZaehlerE);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), g.w.SpielP);
        // A click on the board still opens the instructions and takes no focus.
        g.w.ZaehlerE->setFocus();
        fixture::click(g.w, g.w.Chips[0]);
        QCOMPARE(QApplication::focusWidget(), g.w.ZaehlerE);
    }

    void theKeysMoveTheCursor_data()
    {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        using K = QKeyCombination;
        const K right(Qt::Key_Right);
        const K down(Qt::Key_Down);
        QTest::newRow("starts in the first cell") << QList<K>{} << 0 << 0;
        QTest::newRow("right, down") << QList<K>{right, down} << 1 << 1;
        QTest::newRow("left and up stop at the edge")
            << QList<K>{K(Qt::Key_Left), K(Qt::Key_Up)} << 0 << 0;
        QTest::newRow("down stops at the last row") << QList<K>(9, down) << 5 << 0;
        QTest::newRow("right stops at the last column") << QList<K>(20, right) << 0 << 11;
        QTest::newRow("end: the row's last") << QList<K>{down, K(Qt::Key_End)} << 1 << 11;
        QTest::newRow("home: the row's first")
            << QList<K>{down, right, right, K(Qt::Key_Home)} << 1 << 0;
        QTest::newRow("ctrl+end: the board's last") << QList<K>{K(Qt::ControlModifier, Qt::Key_End)} << 5 << 11;
        QTest::newRow("ctrl+home: the board's first")
            << QList<K>{down, right, K(Qt::ControlModifier, Qt::Key_Home)} << 0 << 0;
        QTest::newRow("page down: the column's bottom")
            << QList<K>{right, right, K(Qt::Key_PageDown)} << 5 << 2;
        QTest::newRow("page up: the column's top")
            << QList<K>{right, down, down, K(Qt::Key_PageUp)} << 0 << 1;
    }
    void theKeysMoveTheCursor()
    {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(int, row);
        QFETCH(int, column);
        Game g;
        onTheBoard(g);
        for (const QKeyCombination key : keys)
            QTest::keyClick(g.w.SpielP, key.key(), key.keyboardModifiers());
        const ui::BoardReader &reader = g.w.aids->reader();
        QCOMPARE(reader.row(), row);
        QCOMPARE(reader.column(), column);
        QCOMPARE(QApplication::focusWidget(), g.w.SpielP); // the keys never leave the board

        // The cell under the cursor is the one selected and focused for assistive tools, and
        // the cursor frames it on the screen.
        ui::Label *cell = g.w.Chips[std::size_t(row * 12 + column)];
        const QAccessible::State state = accessible(cell)->state();
        QVERIFY(state.focused);
        QVERIFY(state.selected);
        QCOMPARE(accessible(g.w.SpielP)->tableInterface()->selectedCells(),
                 QList<QAccessibleInterface *>{accessible(cell)});
        QWidget *cursor = cursorOf(g.w);
        QVERIFY(cursor && cursor->isVisible());
        QVERIFY(cursor->geometry().contains(cell->geometry()));
        QVERIFY(!accessible(cell)->state().invisible); // the cursor hides nothing
    }

    void theCursorIsSeenOnlyWhileTheBoardHasTheFocus()
    {
        Game g;
        g.w.aids->reader().setAsked(true);
        g.w.DokuMClick();
        paint(g.w);
        fixture::ask(g.w, game::LightGreen);
        const QImage before = g.w.SpielP->grab().toImage();
        g.w.AufgabeM->setFocus(Qt::OtherFocusReason);
        fixture::press(g.w, Qt::Key_Tab);
        QTest::keyClick(g.w.SpielP, Qt::Key_Right);
        QTest::keyClick(g.w.SpielP, Qt::Key_Down);
        const QImage on = g.w.SpielP->grab().toImage();
        QVERIFY(on != before);
        // The frame shows on the cell: black over the grid line, white on the cell's edge.
        const ui::Label *cell = g.w.Chips[1 * 12 + 1];
        const QPoint middle = cell->geometry().topLeft() + QPoint(cell->width() / 2, 0);
        QCOMPARE(on.pixelColor(middle + QPoint(0, -2)), QColor(Qt::black));
        QCOMPARE(on.pixelColor(middle), QColor(Qt::white));
        fixture::press(g.w, Qt::Key_Tab);
        QCOMPARE(g.w.SpielP->grab().toImage(), before);
    }

    // A screen reader that asks the table for its current cell gets the cell under the
    // cursor while the board has the focus; once Tab leaves, no cell says it is focused.
    void theCurrentCellIsFocusedOnlyWhileTheBoardHasTheFocus()
    {
        Game g;
        onTheBoard(g);
        QTest::keyClick(g.w.SpielP, Qt::Key_Right);
        QTest::keyClick(g.w.SpielP, Qt::Key_Down);
        QAccessibleInterface *board = accessible(g.w.SpielP);
        QAccessibleInterface *current = board->tableInterface()->cellAt(1, 1);
        QVERIFY(current);
        QCOMPARE(board->focusChild(), current);
        QVERIFY(current->state().focused);
        QVERIFY(current->state().selected);

        fixture::press(g.w, Qt::Key_Tab);
        QVERIFY(!g.w.SpielP->hasFocus());
        QCOMPARE(board->focusChild(), nullptr);
        for (int i = 0; i < board->childCount(); ++i)
            QVERIFY2(!board->child(i)->state().focused, qPrintable(QString::number(i)));
        QVERIFY(current->state().selected); // the cursor stays where it was for the way back

        fixture::press(g.w, Qt::Key_Backtab);
        QCOMPARE(board->focusChild(), current);
    }

    void aNewBoardStartsTheCursorInItsFirstCell()
    {
        Game g;
        onTheBoard(g);
        QTest::keyClick(g.w.SpielP, Qt::Key_End, Qt::ControlModifier);
        paint(g.w);
        QCOMPARE(g.w.aids->reader().row(), 0);
        QCOMPARE(g.w.aids->reader().column(), 0);
    }

    // Enter on the board still checks the answer, and the pattern key still works there.
    void enterAndThePatternKeyWorkOnTheBoard()
    {
        Game g;
        onTheBoard(g);
        fixture::typeInto(g.w.ZaehlerE, QStringLiteral("1"));
        fixture::typeInto(g.w.NennerE, QStringLiteral("9"));
        g.w.SpielP->setFocus(Qt::TabFocusReason);
        QTest::keyClick(g.w.windowHandle(), Qt::Key_F9);
        QVERIFY(g.w.aids->patterns().enabled());
        fixture::press(g.w, Qt::Key_Return);
        QCOMPARE(g.w.stand.Fehlversuche, 1);
    }
};

QTEST_MAIN(BoardReaderTest)
#include "tst_board_reader.moc"
