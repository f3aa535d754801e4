// SPDX-License-Identifier: GPL-3.0-or-later
// The documentation, the dedication and the victory panel.

#include "game_fixture.h"

#include <QScrollBar>

using fixture::Game;

// Sends real clicks and key presses to a fresh game window in each test and reads back which panel
// shows, what lies on top and who holds the keyboard focus. Stacking is read in two ways: from the
// window's child list, where Qt keeps the topmost widget last, and from childAt, which names the
// visible widget at a point. Each test builds its own Game, so panels and state left by one test
// do not reach the next.
class OverlaysTest : public QObject {
    Q_OBJECT

private slots:
    void aClickIntoTheDocumentationHidesItAndEnterStillStarts()
    {
        Game g;
        TMosaikaF &w = g.w;
        // A value other than zero, so that the zero checked below can only come from the click.
        w.stand.Ruhezeit = 40;
        fixture::clickAt(w, QPoint(200, 300));
        QVERIFY(w.DokuM->isHidden());
        QVERIFY(w.StartB->hasFocus());
        QCOMPARE(int(w.stand.Ruhezeit), 0);
        // The empty board shows it again, on top of everything in its rectangle.
        fixture::clickAt(w, QPoint(200, 300));
        QVERIFY(!w.DokuM->isHidden());
        QCOMPARE(w.children().last(), static_cast<QObject *>(w.DokuM));
    }

    void scrollingTheDocumentationDoesNotHideIt()
    {
        Game g;
        QScrollBar *bar = g.w.DokuM->verticalScrollBar();
        // Thirty pixels above the bar's lower end. The value must then be above zero, which proves
        // that the click reached the bar and did not merely miss the text.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 30));
        QVERIFY(bar->value() > 0);
        QVERIFY(!g.w.DokuM->isHidden());
    }

    void duringAQuestionACellShowsTheDocumentationAndTheFocusStays()
    {
        Game g;
        TMosaikaF &w = g.w;
        // 12 light green cells of 36 make the 1/3 that is answered below.
        fixture::questionAbout(w, game::LightGreen, 12);
        w.DokuM->hide();
        fixture::click(w, w.Chips[7]);
        QVERIFY(!w.DokuM->isHidden());
        QVERIFY(w.ZaehlerE->hasFocus());
        fixture::answer(w, QStringLiteral("1"), QStringLiteral("3"));
        QVERIFY(w.DokuM->isHidden());
    }

    void inModeWHidingTheDocumentationLeavesEnterOnContinue()
    {
        Game g;
        TMosaikaF &w = g.w;
        w.Modus('w');
        // Cleared first, so that a true at the end comes from Enter on the continue button.
        w.stand.Weiterklick = false;
        fixture::clickAt(w, QPoint(200, 300));
        QVERIFY(w.DokuM->isHidden());
        QVERIFY(w.WeiterB->hasFocus());
        fixture::press(w, Qt::Key_Return);
        QVERIFY(w.stand.Weiterklick);
    }

    void theDedicationTogglesFromTheTitleAndFromItself()
    {
        Game g;
        TMosaikaF &w = g.w;
        QWidget *focus = QApplication::focusWidget();
        fixture::click(w, w.TitelL);
        QVERIFY(!w.WidmungsM->isHidden());
        QCOMPARE(w.children().last(), static_cast<QObject *>(w.WidmungsM));
        // The viewport is the text area's inner widget, and childAt returns the innermost one, so
        // this point belongs to the dedication and not to the board.
        QCOMPARE(w.childAt(QPoint(700, 300)), w.WidmungsM->viewport());
        QCOMPARE(QApplication::focusWidget(), focus);
        fixture::clickAt(w, QPoint(250, 12)); // the title bar beside the title
        QVERIFY(w.WidmungsM->isHidden());
        // Hidden, it must also go to the bottom of the stack, the first place in the child list.
        QCOMPARE(w.children().first(), static_cast<QObject *>(w.WidmungsM));
        QCOMPARE(QApplication::focusWidget(), focus);

        fixture::clickAt(w, QPoint(250, 12));
        QVERIFY(!w.WidmungsM->isHidden());
        fixture::clickAt(w, QPoint(400, 300)); // into the dedication
        QVERIFY(w.WidmungsM->isHidden());
    }

    void theVictoryPanelStopsTheClockAndLocksTheAnswer()
    {
        Game g;
        TMosaikaF &w = g.w;
        // At level 7 the start click leads to the victory panel instead of a board.
        w.stand.Niveau = 7;
        fixture::click(w, w.StartP);
        QVERIFY(!w.HymneP->isHidden());
        QVERIFY(!w.Timer1->isActive());
        QCOMPARE(w.childAt(QPoint(270, 340)), w.HymneM->viewport());
        QVERIFY(w.HymneM->toPlainText().contains(QStringLiteral("Herzlichen Glückwunsch!")));
        QCOMPARE(int(w.stand.Zeilen), 0); // no board was built

        // No check can start a wait that would need the stopped clock.
        QVERIFY(w.ZaehlerE->isReadOnly());
        QVERIFY(!w.CheckP->isEnabled());
        QVERIFY(!w.CheckB->isEnabled());
        fixture::click(w, w.CheckP);
        // The second way to a check: after the click on the panel, Enter from the numerator entry.
        w.ZaehlerE->setFocus();
        fixture::press(w, Qt::Key_Return);
        QVERIFY(w.stand.Punkte == 0);

        // The dedication still covers it, the documentation still toggles, the end still ends.
        fixture::click(w, w.TitelL);
        QCOMPARE(w.childAt(QPoint(270, 340)), w.WidmungsM->viewport());
        fixture::click(w, w.TitelL);
        fixture::click(w, w.EndeP);
        QVERIFY(w.stand.Beenden);
    }
};

QTEST_MAIN(OverlaysTest)
#include "tst_overlays.moc"
