// SPDX-License-Identifier: GPL-3.0-or-later
// The interaction modes, the hint line, the Enter key and the small input handlers.

#include "game_fixture.h"

using fixture::Game;

namespace {

// Drives a whole game window, made anew in each test, through direct calls and simulated clicks
// and keys, then reads the widgets and the shared state in stand. Modus decides which controls are
// live and which button is the default; Hinweis fills the hint line and may run a penalty. Enter
// works through the default button or the focused one, so what a key does depends on the mode, the
// focus and whether the last answer has changed since it was checked. Tests therefore set mode and
// focus before they press a key.
const QColor Gray(128, 128, 128);
const QColor Black(0, 0, 0);

} // namespace

class ModesTest : public QObject {
    Q_OBJECT

private slots:
    void eachModeSetsItsControls_data()
    {
        QTest::addColumn<char>("mode");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("next");
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("hint");
        QTest::newRow("c") << 'c' << false << false << false << true << true;
        QTest::newRow("s") << 's' << true << true << false << false << false;
        QTest::newRow("w") << 'w' << true << false << true << false << false;
    }
    void eachModeSetsItsControls()
    {
        QFETCH(char, mode);
        QFETCH(bool, readOnly);
        QFETCH(bool, start);
        QFETCH(bool, next);
        QFETCH(bool, check);
        QFETCH(bool, hint);
        Game g;
        TMosaikaF &w = g.w;
        // Set to a value other than 0, so that the final check proves the mode reset it.
        w.stand.Ruhezeit = 99;
        w.CheckP->hide();
        w.Modus(mode);
        w.Modus(mode); // twice in a row leaves the same state
        QCOMPARE(w.ZaehlerE->isReadOnly(), readOnly);
        QCOMPARE(w.NennerE->isReadOnly(), readOnly);
        QCOMPARE(w.StartB->isEnabled(), start);
        QCOMPARE(w.StartP->isEnabled(), start);
        QCOMPARE(w.WeiterB->isEnabled(), next);
        QCOMPARE(w.WeiterP->isEnabled(), next);
        QCOMPARE(w.CheckB->isEnabled(), check);
        // isHidden asks for the widget's own flag, so the answer does not depend on whether its
        // parents are on screen.
        QCOMPARE(!w.HintP->isHidden(), hint);
        QCOMPARE(!w.CheckP->isHidden(), check); // shown in 'c', left alone otherwise
        QCOMPARE(ui::fontColour(w.StartP), start ? Black : Gray);
        QCOMPARE(w.StartP->font().bold(), start);
        QCOMPARE(ui::fontColour(w.WeiterP), next ? Black : Gray);
        QCOMPARE(w.WeiterP->font().bold(), next);
        // The row's flags name the mode: check set means 'c', start set means 's', neither means
        // 'w'. The focus is asked for in the last two.
        QPushButton *defaultButton = check ? w.CheckB : (start ? w.StartB : w.WeiterB);
        QVERIFY(defaultButton->isDefault());
        if (!check)
            QVERIFY(defaultButton->hasFocus());
        QCOMPARE(int(w.stand.Ruhezeit), 0);
    }

    void aDisabledPanelShowsItsGrayCaption()
    {
        Game g;
        g.w.Modus('c');
        // Looks at painted pixels, because a style may draw a disabled widget in another colour
        // than the one set on it.
        const QImage image = g.w.grab().toImage();
        const QRect caption(g.w.StartP->mapTo(&g.w, QPoint(0, 0)), g.w.StartP->size());
        bool gray = false;
        for (int x = caption.left(); x < caption.right(); ++x) {
            for (int y = caption.top(); y < caption.bottom(); ++y)
                gray = gray || image.pixelColor(x, y) == Gray;
        }
        QVERIFY(gray);
    }

    void anUnknownModeOnlyResetsTheIdleCounter()
    {
        Game g;
        g.w.stand.Ruhezeit = 50;
        g.w.Modus('x');
        QCOMPARE(int(g.w.stand.Ruhezeit), 0);
        // The window still stands as in 's', start enabled and entries read-only, so 'x' switched
        // neither.
        QVERIFY(g.w.StartP->isEnabled());
        QVERIFY(g.w.ZaehlerE->isReadOnly());
    }

    void hintsSetTheLineAndTheErrorFlag()
    {
        Game g;
        g.w.stand.Ruhezeit = 7;
        g.w.Hinweis(3);
        QCOMPARE(g.w.HintL->text(), QStringLiteral("Du hast (noch) keinen\nNenner eingegeben!"));
        QVERIFY(g.w.stand.HinweisFehler);
        QCOMPARE(int(g.w.stand.Ruhezeit), 0);
        // The flag and the line part ways here: type 1 clears HinweisFehler while the words of
        // type 3 stay on show.
        g.w.Hinweis(1); // no text of its own
        QCOMPARE(g.w.HintL->text(), QStringLiteral("Du hast (noch) keinen\nNenner eingegeben!"));
        QVERIFY(!g.w.stand.HinweisFehler);
        g.w.Hinweis(0);
        QCOMPARE(g.w.HintL->text(), QStringLiteral("Klicke nach der Eingabe\nauf das blaue Fragezeichen!"));
    }

    void theForbiddenZeroHintRunsTheZeroPenalty()
    {
        Game g;
        fixture::questionAbout(g.w, game::LightGreen, 12);
        g.w.stand.Punkte = g.w.stand.AnzeigePunkte = 30;
        g.w.Hinweis(4);
        QCOMPARE(g.w.HintL->text(), QStringLiteral("Du hast den VERBOTENEN\nNenner 0 eingegeben!!!"));
        QCOMPARE(int(g.w.stand.Punkte), 0);
        QVERIFY(g.w.stand.Beantwortet);
        QVERIFY(g.w.CheckP->isHidden());
    }

    void typingReArmsTheCheckFieldWithoutCountingAsActivity()
    {
        Game g;
        fixture::questionAbout(g.w, game::LightGreen, 12);
        fixture::answer(g.w, QStringLiteral("1"), QStringLiteral("2")); // wrong: red "No!"
        QCOMPARE(g.w.CheckP->text(), QStringLiteral("No!"));
        QCOMPARE(ui::colour(g.w.CheckP), QColor(255, 0, 0));
        QVERIFY(!g.w.CheckP->isEnabled());
        QVERIFY(!g.w.CheckB->isDefault());

        g.w.stand.Ruhezeit = 33;
        // One key press in the denominator has to bring back the text, colour, enabled state and
        // default role that the wrong answer took away.
        QTest::keyClick(g.w.NennerE, Qt::Key_3);
        QCOMPARE(g.w.CheckP->text(), QStringLiteral("?"));
        QCOMPARE(ui::colour(g.w.CheckP), QColor(128, 0, 128));
        QVERIFY(g.w.CheckP->isEnabled());
        QVERIFY(g.w.CheckB->isDefault());
        // Allows for the counter rising meanwhile; a reset to 0 would fail.
        QVERIFY(g.w.stand.Ruhezeit >= 33);
    }

    void continuingSetsItsFlagAndHidesTheDocumentation()
    {
        Game g;
        g.w.stand.Fehlversuche = 3;
        g.w.stand.Ruhezeit = 12;
        g.w.Modus('w');
        fixture::click(g.w, g.w.WeiterP);
        QVERIFY(g.w.stand.Weiterklick);
        QCOMPARE(int(g.w.stand.Fehlversuche), 0);
        QCOMPARE(int(g.w.stand.Ruhezeit), 0);
        QVERIFY(g.w.DokuM->isHidden());
    }

    void programmEndeSetsTheEndFlagAndCloses()
    {
        Game g;
        fixture::click(g.w, g.w.EndeP);
        QVERIFY(g.w.stand.Beenden);
        QVERIFY(!g.w.isVisible());
    }

    // Enter presses the enabled default button; a memo with the focus keeps the key.
    void theEnterKeyFollowsTheMode()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::boardWithCount(w, game::LightRed, 9);

        w.Modus('w');
        w.stand.Weiterklick = false;
        fixture::press(w, Qt::Key_Return);
        QVERIFY(w.stand.Weiterklick);
        // The default role stays when the focus leaves the button.
        w.stand.Weiterklick = false;
        w.ZaehlerE->setFocus();
        fixture::press(w, Qt::Key_Return);
        QVERIFY(w.stand.Weiterklick);

        fixture::ask(w, game::LightRed);
        w.ZaehlerE->setText(QStringLiteral("1"));
        w.NennerE->setText(QStringLiteral("4"));
        // Key_Enter is the keypad key and Key_Return the main one; both have to work.
        fixture::press(w, Qt::Key_Enter);
        QVERIFY(w.stand.Beantwortet);
        QCOMPARE(int(w.stand.Punkte), 3);

        // After a check, Enter does nothing until an entry changes.
        fixture::ask(w, game::Yellow);
        // Only the numerator is replaced; the denominator still holds the 4 of the question
        // before.
        w.ZaehlerE->setText(QStringLiteral("1"));
        fixture::press(w, Qt::Key_Return); // 1 over 4: wrong, the question stays open
        QCOMPARE(int(w.stand.Fehlversuche), 1);
        // The wrong answer took the default role from CheckB, so this press is not judged and the
        // count stays at 1.
        fixture::press(w, Qt::Key_Return);
        QCOMPARE(int(w.stand.Fehlversuche), 1);
        w.ZaehlerE->setFocus();
        // Typing appends to the 1 already there, giving 12, and the change gives CheckB its
        // default role back.
        QTest::keyClick(w.ZaehlerE, Qt::Key_2);
        fixture::press(w, Qt::Key_Return); // 12 over 4: wrong again
        QCOMPARE(int(w.stand.Fehlversuche), 2);

        // A memo with the focus takes Enter and nothing is pressed.
        w.Modus('s');
        w.AufgabeM->setFocus();
        QVERIFY(w.AufgabeM->hasFocus());
        fixture::press(w, Qt::Key_Return);
        QVERIFY(w.StartP->isEnabled());
        QCOMPARE(int(w.stand.Zeilen), 6);
        w.WidmungsM->show();
        w.WidmungsM->setFocus();
        const QString before = w.WidmungsM->toPlainText();
        fixture::press(w, Qt::Key_Return);
        // The one extra character is the line break that the memo took in.
        QCOMPARE(w.WidmungsM->toPlainText().size(), before.size() + 1);
    }

    // The check's button, pressed while the wrong answer is unchanged, judges nothing again
    // (the check waits for a change); it tells assistive tools so.
    void aFocusedPushButtonAnswersEnterDefaultOrNot()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightGreen, 12);
        fixture::answer(w, QStringLiteral("1"), QStringLiteral("2")); // wrong: CheckB loses the role
        QVERIFY(!w.CheckB->isDefault());
        w.CheckB->setFocus(); // reached by Tab
        QVERIFY(w.CheckB->hasFocus());
        // Counts presses apart from judgements: one click arrives although Fehlversuche stays at
        // 1.
        QSignalSpy pressed(w.CheckB, &QPushButton::clicked);
        fixture::press(w, Qt::Key_Return);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(int(w.stand.Fehlversuche), 1);
        // Changed, it judges again.
        fixture::typeInto(w.NennerE, QStringLiteral("4"));
        w.CheckB->setFocus();
        fixture::press(w, Qt::Key_Return);
        QCOMPARE(int(w.stand.Fehlversuche), 2);
    }

    // Continued by Enter: the focus goes from the continue button to the next question's
    // numerator in one step, never by way of what Qt would pick when the button goes.
    void continuingMovesTheFocusOnceToTheNumerator()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightRed, 9);
        fixture::answer(w, QStringLiteral("1"), QStringLiteral("4"));
        QVERIFY(w.stand.Beantwortet);
        w.Modus('w');
        w.stand.Weiterklick = false;
        QCOMPARE(QApplication::focusWidget(), w.WeiterB);

        QList<QWidget *> moves;
        // Ends the connection when the test returns. Declared after moves, it is destroyed first,
        // so the lambda cannot write to a list that is gone.
        QObject context;
        connect(qApp, &QApplication::focusChanged, &context,
                [&moves](QWidget *, QWidget *now) { moves << now; });
        fixture::press(w, Qt::Key_Return);
        QVERIFY(w.stand.Weiterklick);
        fixture::ask(w, game::Yellow); // what the sequence does next
        // The list is compared whole: a stop at another widget, or a null for no focus in between,
        // would add an entry and fail.
        QCOMPARE(moves, QList<QWidget *>{w.ZaehlerE});
    }

    void aFocusedPushButtonAnswersTheSpaceBar()
    {
        Game g;
        g.w.Modus('w');
        g.w.stand.Weiterklick = false;
        // The space bar acts on the focused button, whatever the default role, so the focus is
        // checked first.
        QVERIFY(g.w.WeiterB->hasFocus());
        fixture::press(g.w, Qt::Key_Space);
        QVERIFY(g.w.stand.Weiterklick);
    }

    void enterDoesNothingWhileTheScoreCounts()
    {
        Game g;
        g.w.Modus('s');
        g.w.stand.Punkte = 5;
        bool startedDuringCount = false;
        QObject context;
        fixture::onTick(g.w, &context, [&] {
            // Presses Enter on ticks where the shown score still lags, and stops once a start has
            // been seen, so a later tick cannot overwrite that result.
            if (g.w.stand.AnzeigePunkte != g.w.stand.Punkte && !startedDuringCount) {
                fixture::press(g.w, Qt::Key_Return);
                // Zeilen is 0 until a game starts, so another value means that the key got
                // through.
                startedDuringCount = g.w.stand.Zeilen != 0;
            }
        });
        // The ticks that matter run inside this call, so the flag can be read as soon as it
        // returns.
        g.w.PunkteZaehlen();
        QVERIFY(!startedDuringCount);
        QVERIFY(g.w.StartB->isEnabled());
    }
};

// Widgets, focus and painting need a QApplication, which this macro creates and the APPLESS
// variant does not.
QTEST_MAIN(ModesTest)
#include "tst_modes.moc"
