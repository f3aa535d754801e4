// SPDX-License-Identifier: GPL-3.0-or-later
// Played with a finger: the number pad beside the layout, a tap as exactly one click, and
// the keyboard lighting the pad. The same test runs on offscreen and under Xvfb.

#include "aid_options.h"
#include "window_setup.h"
#include "player.h"
#include "touch_input.h"

#include <QAccessible>
#include <QScrollBar>
#include <QtTest/qtestspontaneevent.h>

using fixture::Game;
using fixture::PadGame;
using fixture::Player;
using fixture::playLevelSixBoard;

namespace {

// The mouse copy of a touch that some platforms send besides the touch itself.
void sendMouseCopy(TMosaikaF &w, QEvent::Type type, QPoint windowPos)
{
    // childAt() gives the topmost visible child at the point, or null where there is only the
    // window's own background; the window itself then gets the event.
    QWidget *target = w.childAt(windowPos);
    if (!target)
        target = &w;
    // Qt reports the buttons as they are after the event: the left one is held after a press, none
    // after a release. The button that caused the event is the left one both times.
    const bool down = type == QEvent::MouseButtonPress;
    // The event carries the same point three times, relative to the target, to the window and to
    // the screen. The source and the touch device mark it as made from a touch, which a receiver
    // needs to tell it from a real mouse click.
    QMouseEvent event(type, target->mapFrom(&w, windowPos), w.mapTo(&w, windowPos),
                      w.mapToGlobal(windowPos), Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier, Qt::MouseEventSynthesizedBySystem, fixture::touchScreen());
    // The flag makes the event look as if it came from the window system, and it has to be set
    // before delivery. notify() then delivers at once and not through the queue, so touches and
    // copies arrive in exactly the order in which a test sends them.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);
}

} // namespace

// The tests send touches in window coordinates to a whole window and then look at the entries, the
// focus and the state of the game, so a tap takes the same way through the window as a player's
// would. PadGame gives a window with the number pad, Game one without it. Where a board is played,
// a Player answers the questions and collects in its lists what it was asked and what went wrong.
// Qt Test runs the slots in the order of their declaration, which the first test relies on.
class TouchTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first: no touch screen is known until the test makes one.
    void thePadShowsByItselfWhereATouchScreenIsConnected()
    {
        const app::AidOptions none;
        app::AidOptions asked;
        asked.ziffernblock = true;
        // Compared with what is really connected instead of with false, so the test also passes on
        // a machine that has a touch screen of its own.
        QCOMPARE(app::numberPadWanted(none), ui::touchScreenPresent());
        // Asking for the pad is enough by itself, whether or not a touch screen is known.
        QVERIFY(app::numberPadWanted(asked));
        fixture::touchScreen();
        QVERIFY(ui::touchScreenPresent());
        QVERIFY(app::numberPadWanted(none));
    }

    void thePadStandsBesideTheLayoutAndCoversNothing()
    {
        PadGame g;
        TMosaikaF &w = g.w;
        const QRect column = w.numberPad->geometry();
        QCOMPARE(column, pad::padBounds());
        QVERIFY(w.rect().contains(column));
        // The pad adds to the width alone; the height of the window stays as it is without the
        // pad.
        QCOMPARE(w.outerSize(), TMosaikaF::OuterSize + QSize(pad::padGrowth(), 0));
        // The same margin on the right as the layout has.
        QCOMPARE(w.width() - column.right(), Game().w.width() - w.TitelP->geometry().right());
        // Direct children only: their geometry is in window coordinates, as the pad's column is. A
        // nested widget's geometry is relative to its parent and could not be compared with the
        // column.
        for (QWidget *component : w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (component != w.numberPad)
                QVERIFY2(!component->geometry().intersects(column), qPrintable(component->objectName()));
        }
        for (std::size_t i = 0; i < w.numberPad->keyCount(); ++i)
            QVERIFY(w.numberPad->rect().contains(w.numberPad->key(i)->geometry()));
    }

    void withoutThePadNothingOfTheWindowMovesByAPixel()
    {
        // A blinking caret could be on in one picture and off in the other, and the comparison of
        // pixels would fail by chance.
        QApplication::setCursorFlashTime(0); // the caret shows steadily in both windows
        Game plain(1, 3);
        PadGame padded(3);
        QVERIFY(!plain.w.numberPad);
        QVERIFY(!plain.w.findChild<ui::NumberPad *>());
        QCOMPARE(plain.w.size() + QSize(pad::padGrowth(), 0), padded.w.size());
        // Everything left of the pad's column: the whole layout and its margin.
        const QRect layout(0, 0, pad::padBounds().left(), plain.w.height());
        // Each grabbed while it is the active window, so that the selection looks the same.
        const auto grab = [&](TMosaikaF &w) {
            // Only one window can be active at a time, so each is activated just before its own
            // picture. The activation reaches the widgets through the event loop, which therefore
            // has to run before the grab.
            w.activateWindow();
            QCoreApplication::processEvents();
            return w.grab(layout).toImage();
        };
        const auto sameLayout = [&] { return grab(plain.w) == grab(padded.w); };
        QVERIFY(sameLayout());
        // Both windows get the same level, board, question, summand and answer, so that the second
        // comparison covers a game in progress and not just the opening state. The formula spreads
        // the colours 0 to 4 over the board: row 1, column 2 gives (3 + 2) % 5 = 0.
        for (TMosaikaF *w : {&plain.w, &padded.w}) {
            w->stand.Niveau = 6;
            fixture::paintBoard(*w, 9, 11, [](int i, int j) { return (i * 3 + j) % 5; });
            fixture::ask(*w, game::Green);
            w->SummandZeigen(0, true);
            w->ZaehlerE->setText(QStringLiteral("12"));
        }
        QVERIFY(sameLayout());
        // The flash time holds for the whole application, so the caret is made to blink again for
        // the tests that follow.
        QApplication::setCursorFlashTime(1000);
    }

    void aLevelOneBoardIsPlayedByTouchAlone_data()
    {
        QTest::addColumn<bool>("enterByPad");
        QTest::newRow("panels and check field") << false;
        QTest::newRow("the pad's Enter key") << true;
    }
    void aLevelOneBoardIsPlayedByTouchAlone()
    {
        QFETCH(bool, enterByPad);
        PadGame g(5);
        // The player has to exist before the tap. The checks follow the tap without any wait, so
        // the question must have been asked and answered by the time the tap returns.
        Player player(g.w, Player::Input::Touch);
        // The test's own tap starts the board, by the panel or by the Enter key, and not the
        // player.
        player.starts = false;
        player.enterByPad = enterByPad;
        // The two branches give pointers to different classes; the cast to QWidget gives the
        // conditional expression one type.
        fixture::tap(g.w, enterByPad ? fixture::padKey(g.w, pad::Role::Enter)
                                     : static_cast<QWidget *>(g.w.StartP));
        QCOMPARE(player.asked.size(), 1);
        QVERIFY2(player.failures.isEmpty(), qPrintable(player.failures.join('\n')));
        QCOMPARE(g.w.stand.Punkte, 3);
        // The start panel is enabled again, so the board has been played to its end.
        QVERIFY(g.w.StartP->isEnabled());
    }

    void aLevelSixBoardWithItsSumsIsPlayedByTouchAlone()
    {
        PadGame g(4);
        Player player(g.w, Player::Input::Touch);
        // All five colours, in rows: 6 light green, 6 light red, 12 dark green, 6 dark red, 6 yellow.
        playLevelSixBoard(g.w, player, {1, 2, 3, 3, 4, 0});
        // Seven questions are one for each of the five colours and two for sums, which the next
        // line counts. Six continues lie between seven questions, as the last one needs none after
        // it.
        QCOMPARE(player.asked.size(), 7);
        QCOMPARE(player.asked.filter(QStringLiteral("SUMME")).size(), 2);
        QCOMPARE(player.continuesGiven, 6);
        QVERIFY2(player.failures.isEmpty(), qPrintable(player.failures.join('\n')));
        QVERIFY(!g.w.SummenP->isHidden());
        QVERIFY(!g.w.gleich1L->isHidden());
    }

    void aWholeGameUpToTheVictoryIsPlayedByTouchAlone()
    {
        PadGame g(2024);
        Player player(g.w, Player::Input::Touch);
        // Nothing is tapped here: the player starts the boards as well, since starts is left as it
        // was. The victory panel coming up is the end of the game and of the wait.
        QVERIFY(fixture::runUntil([&] { return !g.w.HymneP->isHidden(); }));
        QVERIFY2(player.failures.isEmpty(), qPrintable(player.failures.join('\n')));
        // Niveau is a byte; the cast gives both sides of the comparison the same type and a
        // readable number on failure.
        QCOMPARE(int(g.w.stand.Niveau), 7);
        QVERIFY(player.asked.filter(QStringLiteral("SUMME")).size() > 0);
        QVERIFY(player.boardsStarted > 20);
    }

    // Some platforms send a mouse copy of every touch besides the touch; some only the
    // copy. Either way a tap acts once.
    void aTapActsOnceWhateverThePlatformDelivers_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("order"); // 0 touch, then the copy; 1 the copy first; 2 the copy alone
        // Three targets in three orders give nine rows. The targets differ in what a second click
        // would do: a digit would be typed again, the documentation would go back to its former
        // state, and the check would run twice.
        for (const char *target : {"digit", "cell", "check field"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, touch and copy").arg(target))) << target << 0;
            QTest::newRow(qPrintable(QStringLiteral("%1, copy and touch").arg(target))) << target << 1;
            QTest::newRow(qPrintable(QStringLiteral("%1, the copy alone").arg(target))) << target << 2;
        }
    }
    void aTapActsOnceWhateverThePlatformDelivers()
    {
        QFETCH(QString, target);
        QFETCH(int, order);
        PadGame g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, 1, 12);
        // Declared after the game, so it is destroyed first and takes the connection with it. The
        // lambda therefore cannot be called once the counter is gone.
        QObject context;
        int checks = 0;
        connect(w.CheckP, &ui::Label::clicked, &context, [&] { ++checks; });
        // The cell toggles the documentation, so the state before the tap decides what is
        // expected. If it was shown, isHidden() has to be true after one toggle; a second toggle
        // would bring back the starting state.
        const bool docShown = !w.DokuM->isHidden();
        QWidget *widget = target == QLatin1String("digit") ? fixture::padKey(w, pad::Role::Digit, 7)
            : target == QLatin1String("cell")              ? static_cast<QWidget *>(w.Chips[0])
                                                           : static_cast<QWidget *>(w.CheckP);
        // The check field gets a numerator to judge, since an empty entry would make this a
        // different case.
        if (target == QLatin1String("check field"))
            w.ZaehlerE->setText(QStringLiteral("1"));
        // Taken once, before the first event, so that the touch and its copy lie on the same point
        // even if the tap changes the window.
        const QPoint at = fixture::middleOf(w, widget);
        const int id = fixture::nextTouchId();
        if (order == 0) {
            fixture::touchDown(w, id, at);
            sendMouseCopy(w, QEvent::MouseButtonPress, at);
            fixture::touchUp(w, id, at);
            sendMouseCopy(w, QEvent::MouseButtonRelease, at);
        } else if (order == 1) {
            // Press and release of the two kinds are interleaved here: the copy's press, the
            // touch's press, the copy's release, the touch's release. The tap must be counted once
            // although both kinds are down at the same time.
            sendMouseCopy(w, QEvent::MouseButtonPress, at);
            fixture::touchDown(w, id, at);
            sendMouseCopy(w, QEvent::MouseButtonRelease, at);
            fixture::touchUp(w, id, at);
        } else {
            // No touch comes at all in this order, so a copy cannot simply be dropped: alone, it
            // has to act as the tap.
            sendMouseCopy(w, QEvent::MouseButtonPress, at);
            sendMouseCopy(w, QEvent::MouseButtonRelease, at);
        }
        if (target == QLatin1String("digit"))
            QCOMPARE(w.ZaehlerE->text(), QStringLiteral("7"));
        else if (target == QLatin1String("cell"))
            QCOMPARE(w.DokuM->isHidden(), docShown); // toggled once, not twice
        else
            QCOMPARE(checks, 1);
    }

    void aSecondFingerASlideOffAndALongPressDoNothingSurprising()
    {
        PadGame g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, 1, 12);
        ui::PadKey *five = fixture::padKey(w, pad::Role::Digit, 5);
        ui::PadKey *six = fixture::padKey(w, pad::Role::Digit, 6);

        // A second finger on another key while the first is down: only the first types.
        const int first = fixture::nextTouchId();
        const int second = fixture::nextTouchId();
        // Without automatic commit each step goes out when commit() is called, and the false keeps
        // the event loop from running in between. Both fingers are driven by one sequence, because
        // a touch event lists all points that are down.
        auto fingers = QTest::touchEvent(&w, fixture::touchScreen(), false);
        fingers.press(first, fixture::middleOf(w, five), &w).commit(false);
        // The first finger is named as stationary for as long as it rests, so the event does not
        // look as if it had been lifted.
        fingers.stationary(first).press(second, fixture::middleOf(w, six), &w).commit(false);
        fingers.stationary(first).release(second, fixture::middleOf(w, six), &w).commit(false);
        fingers.release(first, fixture::middleOf(w, five), &w).commit(false);
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("5"));
        QVERIFY(!six->isDown());

        // Sliding off a key before lifting types nothing and leaves no key down.
        const int slide = fixture::nextTouchId();
        fixture::touchDown(w, slide, fixture::middleOf(w, five));
        // Half a key's height and four pixels below the middle is just past the key's lower edge.
        // The next move goes on to the board, so lifting there must not count as a tap on the
        // board either.
        fixture::touchMove(w, slide, fixture::middleOf(w, five) + QPoint(0, pad::KeyHeight / 2 + 4));
        fixture::touchMove(w, slide, fixture::middleOf(w, w.SpielfeldP));
        fixture::touchUp(w, slide, fixture::middleOf(w, w.SpielfeldP));
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("5"));
        QVERIFY(!five->isDown());
        QVERIFY(w.DokuM->isVisible() == !w.DokuM->isHidden());

        // A long press types once; nothing repeats.
        const int hold = fixture::nextTouchId();
        fixture::touchDown(w, hold, fixture::middleOf(w, six));
        // Thirty ticks pass with the finger down and the entry stays at "5": a key types when it
        // is released, not when it is pressed. Lifting then adds a single 6, giving "56".
        QVERIFY(fixture::runTicks(w, 30));
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("5"));
        fixture::touchUp(w, hold, fixture::middleOf(w, six));
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("56"));
        QVERIFY(!six->isDown());
        // The application has no focus widget while none of its windows is active. The window
        // still remembers its own, which then stands in for it.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget() : w.focusWidget(),
                 static_cast<QWidget *>(w.ZaehlerE));
    }

    void aPadKeyTypesIntoTheFocusedEntryAndLeavesTheFocusThere()
    {
        PadGame g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, 1, 12);
        w.ZaehlerE->setText(QStringLiteral("12"));
        // setText() alone leaves nothing selected. focusEntry() gives the focus and selects the
        // "12", so the 3 replaces it instead of making "123".
        w.focusEntry(w.ZaehlerE);
        fixture::tapDigits(w, QStringLiteral("3")); // types over the selected answer
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("3"));
        fixture::tapDigits(w, QStringLiteral("45")); // at most three digits
        // The entry holds "345" already, so the 6 is refused and no earlier digit gives way to it.
        fixture::tapDigits(w, QStringLiteral("6"));
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("345"));
        fixture::tap(w, fixture::padKey(w, pad::Role::Delete));
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("34"));
        QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.ZaehlerE));

        // The switch goes to the denominator with its text selected, and back.
        w.NennerE->setText(QStringLiteral("99"));
        fixture::tap(w, fixture::padKey(w, pad::Role::Switch));
        QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.NennerE));
        // The switch selected the "99", so the 3 replaces it and the 6 is added. Without the
        // selection the result would be "993", the third digit being the last to fit.
        fixture::tapDigits(w, QStringLiteral("36"));
        QCOMPARE(w.NennerE->text(), QStringLiteral("36"));
        fixture::tap(w, fixture::padKey(w, pad::Role::Switch));
        QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.ZaehlerE));

        // A tap on the question gives it the focus; the next digit goes to the entry again.
        fixture::tap(w, w.AufgabeM);
        // The entry held "34". Reading "7" and not "347" afterwards shows that the answer is
        // selected again when the pad returns the focus to it.
        fixture::tapDigits(w, QStringLiteral("7"));
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("7"));
        QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.ZaehlerE));
    }

    // "Löschen" takes one digit off the end, also when the whole answer is selected (as
    // the game gives an entry the focus): it never clears the entry as a key on a
    // selection would.
    void deleteTakesOneDigitEvenFromASelectedAnswer_data()
    {
        QTest::addColumn<bool>("focusedElsewhere");
        QTest::newRow("selected in the focused entry") << false;
        QTest::newRow("the focus on the question") << true;
    }
    void deleteTakesOneDigitEvenFromASelectedAnswer()
    {
        QFETCH(bool, focusedElsewhere);
        PadGame g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, 1, 12);
        w.ZaehlerE->setText(QStringLiteral("123"));
        w.focusEntry(w.ZaehlerE);
        if (focusedElsewhere)
            fixture::tap(w, w.AufgabeM);
        else
            QVERIFY(w.ZaehlerE->hasSelectedText());
        // From "123" the first tap leaves "12" and the second "1", whether the text was selected
        // or the focus was on the question. Both times the focus has to end up in the entry.
        fixture::tap(w, fixture::padKey(w, pad::Role::Delete));
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("12"));
        fixture::tap(w, fixture::padKey(w, pad::Role::Delete));
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("1"));
        QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.ZaehlerE));
    }

    void betweenQuestionsOnlyEnterActs()
    {
        PadGame g;
        TMosaikaF &w = g.w;
        // An enabled start panel means that no question is open, which is what the loop below
        // depends on.
        QVERIFY(w.StartP->isEnabled());
        for (pad::Role role : {pad::Role::Digit, pad::Role::Delete, pad::Role::Switch}) {
            // Only a digit key needs a number to be found; -1 stands for none. The tap must leave
            // the entry empty and the focus on StartB, so that the Enter key still starts a board.
            fixture::tap(w, fixture::padKey(w, role, role == pad::Role::Digit ? 4 : -1));
            QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.StartB));
            QVERIFY(w.ZaehlerE->text().isEmpty());
        }
    }

    void thePhysicalKeysStillWorkAndLightThePad_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("numberBlock");
        QTest::addColumn<QString>("lit");
        QTest::addColumn<QString>("numerator");
        QTest::newRow("7") << int(Qt::Key_7) << false << "Ziffer7B" << "7";
        // Keys on the number block differ from the upper row by the keypad modifier alone and
        // light the same pad key. Rows with an empty numerator are keys that type no digit.
        QTest::newRow("7 on the number block") << int(Qt::Key_7) << true << "Ziffer7B" << "7";
        QTest::newRow("0 on the number block") << int(Qt::Key_0) << true << "Ziffer0B" << "0";
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false << "LoeschenB" << "";
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false << "WechselB" << "";
        QTest::newRow("Enter on the number block") << int(Qt::Key_Enter) << true << "EingabeB" << "";
    }
    void thePhysicalKeysStillWorkAndLightThePad()
    {
        QFETCH(int, key);
        QFETCH(bool, numberBlock);
        QFETCH(QString, lit);
        QFETCH(QString, numerator);
        PadGame g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, 1, 12);
        w.numberPad->setLightDuration(60000); // lit until the test has looked
        // Sent to the window's handle and not to the entry, so the key passes through the window
        // on its way to the focused widget, and the pad has its chance to light.
        QTest::keyClick(w.windowHandle(), Qt::Key(key), numberBlock ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(w.ZaehlerE->text(), numerator);
        // litKey() is empty while no key is lit, so this has to hold before the next line takes
        // the index out of it.
        QVERIFY(w.numberPad->litKey());
        QCOMPARE(w.numberPad->key(*w.numberPad->litKey())->objectName(), lit);
        QVERIFY(w.numberPad->findChild<ui::PadKey *>(lit)->lit());
        w.numberPad->setLightDuration(1);
        // Pressed again to light the key with the short duration. Going dark needs the event loop,
        // hence the wait below instead of a direct check.
        QTest::keyClick(w.windowHandle(), Qt::Key(key), numberBlock ? Qt::KeypadModifier : Qt::NoModifier);
        QVERIFY(fixture::runUntil([&] { return !w.numberPad->litKey(); }));
        QVERIFY(!w.numberPad->findChild<ui::PadKey *>(lit)->lit());
    }

    void thePadKeysAreButtonsWithGermanNames()
    {
        PadGame g;
        TMosaikaF &w = g.w;
        QStringList names;
        for (std::size_t i = 0; i < w.numberPad->keyCount(); ++i) {
            QAccessibleInterface *key = QAccessible::queryAccessibleInterface(w.numberPad->key(i));
            QVERIFY(key);
            QCOMPARE(key->role(), QAccessible::Button);
            QVERIFY(key->actionInterface());
            QVERIFY(key->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
            names << key->text(QAccessible::Name);
        }
        // Sorted so that the order of the keys on the pad does not matter. By character code the
        // digits come first, then the three words.
        names.sort();
        QCOMPARE(names, (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Eingabe",
                                     "Löschen", "Zähler/Nenner"}));
        // Pressed by an assistive tool, a digit types.
        fixture::questionAbout(w, 1, 12);
        QAccessible::queryAccessibleInterface(fixture::padKey(w, pad::Role::Digit, 2))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // The press may take effect only after doAction() has returned, so the test waits for the
        // digit.
        QVERIFY(fixture::runUntil([&] { return w.ZaehlerE->text() == QStringLiteral("2"); }));
    }

    void theDocumentationScrollsByASwipeAndClosesOnATap()
    {
        Game g;
        TMosaikaF &w = g.w;
        QVERIFY(!w.DokuM->isHidden());
        // The documentation is 585 pixels high. Starting 200 below its middle and ending 200 above
        // it, the finger stays on the text during the whole swipe of 20 steps of 20 pixels.
        const QPoint from = fixture::middleOf(w, w.DokuM) + QPoint(0, 200);
        const int id = fixture::nextTouchId();
        auto finger = QTest::touchEvent(&w, fixture::touchScreen(), false);
        finger.press(id, from, &w).commit(false);
        for (int step = 1; step <= 20; ++step)
            finger.move(id, from - QPoint(0, 20 * step), &w).commit(false);
        finger.release(id, from - QPoint(0, 400), &w).commit(false);
        // The text glides on after the finger has left, as the scroller moves it.
        QVERIFY(fixture::runUntil([&] { return w.DokuM->verticalScrollBar()->value() > 0; }));
        // The lift at the end of a swipe must not count as the tap that closes the documentation;
        // the next line is that tap.
        QVERIFY(!w.DokuM->isHidden());
        fixture::tap(w, w.DokuM);
        QVERIFY(w.DokuM->isHidden());
    }

    void theDedicationOpensAndClosesOnATap()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::tap(w, w.TitelL);
        QVERIFY(!w.WidmungsM->isHidden());
        fixture::tap(w, w.WidmungsM);
        QVERIFY(w.WidmungsM->isHidden());
    }

    void theMousePointerCanBeHidden()
    {
        Game g;
        app::AidOptions options;
        options.ohneMauszeiger = true;
        app::applyAids(g.w, options);
        // overrideCursor() is null when no override is set, so this guards the access to the shape
        // below.
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
        // Override cursors are stacked for the whole application and outlive this window, so the
        // test takes its own off again.
        QGuiApplication::restoreOverrideCursor();
    }
};

QTEST_MAIN(TouchTest)
#include "tst_touch.moc"
