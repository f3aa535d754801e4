// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom lock: in every kind of wait, a close request, Alt+F4 and minimising leave
// the game running; the teacher's keys end it there, at once, as "Programm-Ende" does.

#include "flow/window_keys.h"
#include "language_rows.h"
#include "player.h"
#include "waits.h"

#include <QWindow>

using fixture::Game;

namespace {

const ui::Classroom Locked{.kiosk = true};

// A close request as the window manager sends it (title bar, Alt+F4, task bar).
bool requestClose(TMosaikaF &w)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(w.windowHandle(), &close);
    return close.isAccepted();
}

void pressTeacherKeys()
{
    const QKeySequence keys{QLatin1String(flow::TeacherKeys)};
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClick(target, keys[0].key(), keys[0].keyboardModifiers());
}

} // namespace

class KioskTest : public QObject {
    Q_OBJECT

private slots:
    void theLockedWindowOffersNoWayOut()
    {
        Game g(1, 3, Locked);
        TMosaikaF &w = g.w;
        QVERIFY(w.EndeP->isHidden());
        // In its place an empty panel, still covering the check field's twin button.
        const QWidget *cover = w.childAt(w.EndeP->geometry().center());
        QCOMPARE(cover->objectName(), QStringLiteral("SperreP"));
        QCOMPARE(w.childAt(w.CheckB->geometry().center()), cover);
        const Qt::WindowFlags flags = w.windowFlags();
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

        // The game is the game: a board played with the keys alone, Tab never lands outside.
        fixture::Player player(w, fixture::Player::Input::Keyboard);
        QVERIFY(fixture::runUntil([&] { return player.boardsStarted == 2; }));
        QVERIFY2(player.failures.isEmpty(), qPrintable(player.failures.join('\n')));
        for (int i = 0; i < 20; ++i) {
            fixture::press(w, Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != w.EndeP);
        }
    }

    // The invitation points to the start field; where the end field is hidden, not to that.
    void theLockedInvitationDoesNotPointToTheHiddenEndField_data() { fixture::addLanguageRows(); }
    void theLockedInvitationDoesNotPointToTheHiddenEndField()
    {
        QFETCH(QString, code);
        language::use(code);
        for (const bool locked : {false, true}) {
            Game g(1, 3, ui::Classroom{.kiosk = locked});
            const QString invitation = g.w.AufgabeM->toPlainText();
            QCOMPARE(invitation.contains(g.w.EndeP->text()), !locked);
            QCOMPARE(invitation.count(QLatin1Char('\n')), 5);
        }
        language::use(QString::fromLatin1(language::Source));
    }

    void onlyTheTeachersKeysEndTheGame_data()
    {
        QTest::addColumn<int>("wait");
        for (const auto &[wait, name] : fixture::AllWaits)
            QTest::addRow("%s", name) << int(wait);
    }
    void onlyTheTeachersKeysEndTheGame()
    {
        QFETCH(int, wait);
        Game g(1, 8, Locked);
        TMosaikaF &w = g.w;

        bool closeAccepted = false;
        bool endedEarly = false;
        int ticksAfter = 0;
        QObject context;
        fixture::onTick(w, &context, [&] { ++ticksAfter; });
        const int exitCode = fixture::playInto(w, fixture::Wait(wait), [&](int step) {
            if (step == 0) {
                closeAccepted = requestClose(w) || w.close();
                QTest::keyClick(&w, Qt::Key_F4, Qt::AltModifier);
                w.showMinimized();
            } else if (step < 5) {
                // The game goes on as before, its window back.
                endedEarly = endedEarly || w.stand.Beenden || !w.isVisible();
            } else if (step == 5) {
                endedEarly = endedEarly || w.isMinimized();
                ticksAfter = 0;
                w.Timer1->setInterval(TMosaikaF::TickMs); // from here on, the real pace
                pressTeacherKeys();
            }
        });
        QVERIFY(!closeAccepted);
        QVERIFY(!endedEarly);
        QCOMPARE(exitCode, 0);
        QVERIFY(w.stand.Beenden);
        QVERIFY(!w.isVisible());
        QVERIFY2(ticksAfter <= 10, qPrintable(QString::number(ticksAfter)));
    }
};

QTEST_MAIN(KioskTest)
#include "tst_kiosk.moc"
