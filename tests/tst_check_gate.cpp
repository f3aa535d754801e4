// SPDX-License-Identifier: GPL-3.0-or-later
// One check at a time: a check asked for while one runs waits for it.

#include "flow/check_gate.h"

#include <QtTest>

#include <functional>

class CheckGateTest : public QObject {
    Q_OBJECT

private slots:
    // The requests come from inside the running check, as from a handler run in its wait.
    void aRequestDuringACheckIsServedOnceAfterIt()
    {
        flow::CheckGate gate;
        int started = 0;
        int depth = 0;
        int deepest = 0;
        std::function<void()> check = [&] {
            ++started;
            deepest = std::max(deepest, ++depth);
            if (started == 1) {
                for (int i = 0; i < 3; ++i)
                    gate.request(check, [] { return true; });
            }
            --depth;
        };
        gate.request(check, [] { return true; });
        QCOMPARE(started, 2);
        QCOMPARE(deepest, 1);
        QVERIFY(!gate.running());
    }

    void aRequestNoLongerWantedIsDropped()
    {
        flow::CheckGate gate;
        int started = 0;
        bool open = true;
        std::function<void()> check = [&] {
            ++started;
            gate.request(check, [&] { return open; });
            open = false; // the running check finishes the question
        };
        gate.request(check, [&] { return open; });
        QCOMPARE(started, 1);
        // The gate is free again for the next question.
        open = true;
        gate.request([&] { ++started; }, [&] { return open; });
        QCOMPARE(started, 2);
    }

    void theGateReportsARunningCheck()
    {
        flow::CheckGate gate;
        bool seenRunning = false;
        gate.request([&] { seenRunning = gate.running(); }, [] { return true; });
        QVERIFY(seenRunning);
        QVERIFY(!gate.running());
    }
};

QTEST_APPLESS_MAIN(CheckGateTest)
#include "tst_check_gate.moc"
