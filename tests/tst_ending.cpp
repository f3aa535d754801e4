// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program in every kind of wait: "Programm-Ende" and the title bar's close each
// end the application loop with 0, at once, wherever the game is waiting.

#include "waits.h"

using fixture::Game;

class EndingTest : public QObject {
    Q_OBJECT

private slots:
    void endingEndsTheLoopInEveryWait_data()
    {
        QTest::addColumn<int>("wait");
        QTest::addColumn<bool>("byTitleBar");
        for (const auto &[wait, name] : fixture::AllWaits) {
            QTest::addRow("%s, Programm-Ende", name) << int(wait) << false;
            QTest::addRow("%s, title bar", name) << int(wait) << true;
        }
    }
    void endingEndsTheLoopInEveryWait()
    {
        QFETCH(int, wait);
        QFETCH(bool, byTitleBar);
        Game g(1, 8);
        TMosaikaF &w = g.w;

        int ticksAfter = 0;
        QObject context;
        fixture::onTick(w, &context, [&] { ++ticksAfter; });
        const int exitCode = fixture::playInto(w, fixture::Wait(wait), [&](int step) {
            if (step > 0)
                return;
            ticksAfter = 0;
            w.Timer1->setInterval(TMosaikaF::TickMs); // from here on, the real pace
            if (byTitleBar)
                w.close();
            else
                fixture::click(w, w.EndeP);
        });
        QCOMPARE(exitCode, 0);
        QVERIFY(w.stand.Beenden);
        QVERIFY(!w.isVisible());
        // Within a second at the game's pace: the waits on the stack end without more ticks.
        QVERIFY2(ticksAfter <= 10, qPrintable(QString::number(ticksAfter)));
    }
};

QTEST_MAIN(EndingTest)
#include "tst_ending.moc"
