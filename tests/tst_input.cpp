// SPDX-License-Identifier: GPL-3.0-or-later
// The input path as a child uses it: keys only, Enter reaches the mode's button after every
// overlay, count and scroll, and Tab leaves a memo; with the mouse, a double click is one
// click.

#include "game_fixture.h"

#include <QScrollBar>

using fixture::Game;

namespace {

// Ends every board at its first question, so that the input that started it returns.
struct BoardEnder {
    QObject context;
    bool started = false;

    explicit BoardEnder(TMosaikaF &w)
    {
        fixture::onTick(w, &context, [&w, this] {
            if (!started && !w.HintP->isHidden() && w.stand.Zeilen != 0) {
                started = true;
                w.stand.Beenden = true;
            }
        });
    }
};

// Presses Enter where the focus is; true if that started a board.
bool enterStartsABoard(TMosaikaF &w)
{
    BoardEnder ender(w);
    fixture::press(w, Qt::Key_Return);
    return ender.started;
}

// Puts the window into a mode as play would; in 'c' a question about 9 light red cells of
// 36 is open and the child has typed the numerator "1" of the right answer 1/4.
void enterMode(TMosaikaF &w, char mode)
{
    if (mode == 'w') {
        w.Modus('w');
        w.stand.Weiterklick = false;
    } else if (mode == 'c') {
        fixture::questionAbout(w, game::LightRed, 9);
        w.NennerE->setText(QStringLiteral("4"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    }
}

// The child's next keys: in mode 'c' a fresh numerator and Enter, else Enter.
void expectEnterWorks(TMosaikaF &w, char mode)
{
    const QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus && focus->isVisible(), focus ? qPrintable(focus->objectName()) : "no focus");
    switch (mode) {
    case 's':
        QVERIFY(enterStartsABoard(w));
        break;
    case 'w':
        fixture::press(w, Qt::Key_Return);
        QVERIFY(w.stand.Weiterklick);
        break;
    default:
        fixture::press(w, Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
        fixture::press(w, Qt::Key_Return);
        QVERIFY(w.stand.Beantwortet);
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("1"));
    }
}

QPoint centreOf(TMosaikaF &w, QWidget *component)
{
    return component->mapTo(&w, component->rect().center());
}

} // namespace

class InputTest : public QObject {
    Q_OBJECT

private slots:
    void enterWorksAfterAnOverlayIsClosedOrScrolled_data()
    {
        QTest::addColumn<QString>("overlay");
        QTest::addColumn<char>("mode");
        for (const char *overlay : {"dedication", "documentation", "scroll bar"}) {
            for (char mode : {'s', 'w', 'c'})
                QTest::addRow("%s in mode %c", overlay, mode) << QString::fromLatin1(overlay) << mode;
        }
    }
    void enterWorksAfterAnOverlayIsClosedOrScrolled()
    {
        QFETCH(QString, overlay);
        QFETCH(char, mode);
        Game g;
        TMosaikaF &w = g.w;
        enterMode(w, mode);
        QVERIFY(!w.DokuM->isHidden());

        if (overlay == QLatin1String("dedication")) {
            fixture::click(w, w.TitelL);
            QVERIFY(!w.WidmungsM->isHidden());
            const QString text = w.WidmungsM->toPlainText();
            fixture::click(w, w.WidmungsM); // its last line says: click into it to leave
            QVERIFY(w.WidmungsM->isHidden());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
            fixture::press(w, Qt::Key_Backspace);
            QCOMPARE(w.WidmungsM->toPlainText(), text);
        } else if (overlay == QLatin1String("documentation")) {
            fixture::click(w, w.DokuM);
            QVERIFY(w.DokuM->isHidden());
        } else {
            QScrollBar *bar = w.DokuM->verticalScrollBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 30));
            QVERIFY(bar->value() > 0);
            QVERIFY(!w.DokuM->isHidden());
        }
        expectEnterWorks(w, mode);
    }

    // Before the first board the check field takes clicks; the third earns two points,
    // counted with the start button disabled under the focus.
    void enterStartsABoardAfterACountBeforeTheFirstBoard()
    {
        Game g;
        TMosaikaF &w = g.w;
        QVERIFY(w.StartB->hasFocus());
        for (int i = 0; i < 3; ++i)
            fixture::click(w, w.CheckP);
        QCOMPARE(w.PunkteL->text(), QStringLiteral("2"));
        QVERIFY(enterStartsABoard(w));
    }

    // Tab reaches the hidden check button; the count after a wrong answer disables it.
    void aCountHandsTheFocusOfTheCheckButtonBackToTheEntry()
    {
        Game g;
        TMosaikaF &w = g.w;
        w.stand.Punkte = w.stand.AnzeigePunkte = 10;
        fixture::questionAbout(w, game::LightRed, 9);
        w.DokuM->hide();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
        fixture::press(w, Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        fixture::press(w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.CheckB));
        fixture::press(w, Qt::Key_Return); // 1/2 is wrong: a message, then a count
        QCOMPARE(int(w.stand.Fehlversuche), 1);
        QCOMPARE(w.PunkteL->text(), QStringLiteral("8"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.NennerE));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
        fixture::press(w, Qt::Key_Return);
        QVERIFY(w.stand.Beantwortet);
    }

    // The game gives the entry the focus with the old answer selected: typing replaces it.
    void theGameSelectsTheEntryItFocuses()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::boardWithCount(w, game::LightRed, 9);
        w.ZaehlerE->setText(QStringLiteral("1"));
        w.NennerE->setText(QStringLiteral("4"));
        fixture::ask(w, game::Yellow);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
        fixture::press(w, Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("3"));
        QCOMPARE(w.NennerE->text(), QStringLiteral("4"));

        // A numerator that is no number is replaced by "0", focused and selected.
        w.ZaehlerE->setText(QStringLiteral("x"));
        fixture::press(w, Qt::Key_Return);
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("0"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("3"));
    }

    void tabLeavesEveryMemo_data()
    {
        QTest::addColumn<QString>("memo");
        for (const char *memo : {"AufgabeM", "DokuM", "WidmungsM", "HymneM"})
            QTest::newRow(memo) << QString::fromLatin1(memo);
    }
    void tabLeavesEveryMemo()
    {
        QFETCH(QString, memo);
        Game g;
        auto *m = g.w.findChild<QTextEdit *>(memo);
        for (QWidget *p = m; p != &g.w; p = p->parentWidget())
            p->show();
        m->setFocus(Qt::TabFocusReason);
        QVERIFY(m->hasFocus());
        const QString text = m->toPlainText();
        fixture::press(g.w, Qt::Key_Tab);
        QVERIFY(!m->hasFocus());
        QCOMPARE(m->toPlainText(), text);
        m->setFocus(Qt::TabFocusReason);
        QTest::keyClick(m, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(!m->hasFocus());
        QCOMPARE(m->toPlainText(), text);
    }

    void aDoubleClickIsOneClick_data()
    {
        QTest::addColumn<QString>("target");
        for (const char *target : {"title bar", "title", "dedication", "documentation", "empty board",
                                   "cell", "check field", "continue", "start"})
            QTest::newRow(target) << QString::fromLatin1(target);
    }
    void aDoubleClickIsOneClick()
    {
        QFETCH(QString, target);
        Game g;
        TMosaikaF &w = g.w;
        BoardEnder ender(w);
        QPoint at;
        if (target == QLatin1String("title bar")) {
            at = w.TitelP->mapTo(&w, QPoint(240, 28)); // between the version and the title
        } else if (target == QLatin1String("title")) {
            at = centreOf(w, w.TitelL);
        } else if (target == QLatin1String("dedication")) {
            w.TitelPClick();
            at = centreOf(w, w.WidmungsM);
        } else if (target == QLatin1String("documentation")) {
            at = centreOf(w, w.DokuM);
        } else if (target == QLatin1String("empty board")) {
            w.DokuM->hide();
            at = centreOf(w, w.SpielP);
        } else if (target == QLatin1String("cell") || target == QLatin1String("check field")) {
            fixture::questionAbout(w, game::LightRed, 9);
            w.DokuM->hide();
            at = centreOf(w, target == QLatin1String("cell") ? w.Chips[14] : w.CheckP);
        } else if (target == QLatin1String("continue")) {
            w.Modus('w');
            at = centreOf(w, w.WeiterP);
        } else {
            at = centreOf(w, w.StartP);
        }

        int clicks = 0;
        for (ui::Label *label : w.findChildren<ui::Label *>())
            connect(label, &ui::Label::clicked, &ender.context, [&] { ++clicks; });
        for (ui::Memo *memo : w.findChildren<ui::Memo *>())
            connect(memo, &ui::Memo::clicked, &ender.context, [&] { ++clicks; });
        const bool documentationShown = !w.DokuM->isHidden();
        const bool dedicationShown = !w.WidmungsM->isHidden();

        fixture::doubleClickAt(w, at);
        QCOMPARE(clicks, 1);
        if (target.startsWith(QLatin1String("title")) || target == QLatin1String("dedication"))
            QCOMPARE(w.WidmungsM->isHidden(), dedicationShown);
        if (target == QLatin1String("documentation") || target.contains(QLatin1String("board"))
            || target == QLatin1String("cell"))
            QCOMPARE(w.DokuM->isHidden(), documentationShown);
        if (target == QLatin1String("check field")) {
            QCOMPARE(w.NennerE->text(), QStringLiteral("1")); // the first check fills this
            QVERIFY(w.ZaehlerE->text().isEmpty());            // a second would fill this
        }
        if (target == QLatin1String("start"))
            QVERIFY(ender.started);
    }
};

QTEST_MAIN(InputTest)
#include "tst_input.moc"
