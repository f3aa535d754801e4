// SPDX-License-Identifier: GPL-3.0-or-later
// The tick, the blinking check field and the waits.

#include "game_fixture.h"

using fixture::Game;

class ClockTest : public QObject {
    Q_OBJECT

private slots:
    void warteZeroReturnsWithoutPumping()
    {
        Game g;
        bool handled = false;
        QMetaObject::invokeMethod(&g.w, [&handled] { handled = true; }, Qt::QueuedConnection);
        g.w.Warte(0);
        QVERIFY(!handled);
        QCoreApplication::processEvents();
        QVERIFY(handled);
    }

    void warteEndsAfterNHandledTicks_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("1") << 1;
        QTest::newRow("5") << 5;
        QTest::newRow("20") << 20;
        QTest::newRow("255") << 255;
    }
    void warteEndsAfterNHandledTicks()
    {
        QFETCH(int, n);
        Game g;
        // Between boards nothing but the tick moves the idle counter: it counts handled ticks.
        g.w.stand.Ruhezeit = 0;
        g.w.Warte(std::uint8_t(n));
        QCOMPARE(int(g.w.stand.Ruhezeit), n);
    }

    void aWaitWhoseFlagIsSetPumpsOnceAndReturns()
    {
        Game g;
        g.w.Timer1->stop();
        int handled = 0;
        const auto post = [&] {
            QMetaObject::invokeMethod(&g.w, [&handled] { ++handled; }, Qt::QueuedConnection);
        };
        post();
        g.w.stand.Weiterklick = true;
        g.w.WarteAufWeiter();
        QCOMPARE(handled, 1);

        post();
        g.w.stand.Beantwortet = true;
        g.w.WarteAufAntwort();
        QCOMPARE(handled, 2);
        QVERIFY(!g.w.HintP->isHidden());
        QCOMPARE(g.w.GleichL->text(), QStringLiteral("="));
    }

    void theEndRequestEndsEveryWaitOnTheStack()
    {
        Game g;
        bool innerDone = false;
        bool outerDone = false;
        QObject context;
        int ticks = 0;
        fixture::onTick(g.w, &context, [&] {
            if (++ticks == 5)
                g.w.stand.Beenden = true;
        });
        // A long tick wait runs inside the continue wait, as a level message runs inside a board.
        QMetaObject::invokeMethod(&g.w, [&] {
            g.w.Warte(200);
            innerDone = true;
        }, Qt::QueuedConnection);
        g.w.stand.Weiterklick = false;
        g.w.WarteAufWeiter();
        outerDone = true;
        QVERIFY(innerDone);
        QVERIFY(outerDone);
        QVERIFY(ticks < 200);

        // Once the end is requested, a tick wait no longer pumps at all.
        bool handled = false;
        QMetaObject::invokeMethod(&g.w, [&handled] { handled = true; }, Qt::QueuedConnection);
        g.w.Warte(20);
        QVERIFY(!handled);
    }

    // The idle answer starts a whole evaluation from inside the tick handler; its message
    // wait and its score count need the ticks that come after.
    void aWaitBegunInsideATickEnds()
    {
        Game g;
        fixture::questionAbout(g.w, game::LightRed, 9);
        g.w.stand.Punkte = g.w.stand.AnzeigePunkte = 30;
        g.w.stand.Ruhezeit = 1800;
        QVERIFY(fixture::runUntil([&] { return g.w.stand.Beantwortet && g.w.stand.AnzeigePunkte == 0; }));
        QCOMPARE(g.w.PunkteL->text(), QStringLiteral("0"));
        QVERIFY(g.w.AufgabeM->toPlainText().startsWith(QStringLiteral("Fällt dir GAR NICHTS ein?")));
    }

    void theCheckFieldBlinksFromTick405WhiteFirst()
    {
        Game g;
        fixture::questionAbout(g.w, game::LightGreen, 5);
        QObject context;
        QMap<int, QColor> seen;
        fixture::onTick(g.w, &context, [&] {
            const int t = g.w.stand.Ruhezeit;
            if (t >= 395 && t <= 420 && !seen.contains(t))
                seen.insert(t, ui::fontColour(g.w.Check1L));
            QCOMPARE(ui::fontColour(g.w.Check2L), ui::fontColour(g.w.Check1L));
        });
        QVERIFY(fixture::runUntil([&] { return seen.contains(420); }));
        const QColor blue(0, 0, 255), white(255, 255, 255);
        for (int t = 395; t <= 420; ++t) {
            const bool whitePhase = (t >= 405 && t < 410) || (t >= 415 && t < 420);
            QCOMPARE(seen.value(t), whitePhase ? white : blue);
        }
    }

    void theLabelsStaySteadyWhileNoQuestionWaits()
    {
        Game g;
        g.w.stand.Ruhezeit = 398;
        QVERIFY(fixture::runTicks(g.w, 20));
        QCOMPARE(ui::fontColour(g.w.Check1L), QColor(0, 0, 255));
    }

    void afterTheVictoryOnlyTheEndRequestEndsATickWait()
    {
        Game g;
        g.w.HymneZeigen();
        QVERIFY(!g.w.Timer1->isActive());
        QCoreApplication::processEvents(); // a tick already queued before the stop
        QTimer::singleShot(30, &g.w, [&] { g.w.EndePClick(); });
        g.w.Warte(1);
        QVERIFY(g.w.stand.Beenden);
    }
};

QTEST_MAIN(ClockTest)
#include "tst_clock.moc"
