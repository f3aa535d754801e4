// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program in every kind of wait: "Programm-Ende" and the title bar's close each
// end the application loop with 0, at once, wherever the game is waiting.

#include "game/levels.h"
#include "game_fixture.h"

#include <numeric>
#include <optional>

using fixture::Game;

namespace {

enum Wait { Answer, Continue, Count, LevelMessage, WrongMessage, ZeroMessage, IdleBoard, Victory };

const QString LevelGained = QStringLiteral("Wow!!! Du hast das nächsthöhere Niveau erreicht!");

bool questionOpen(const TMosaikaF &w)
{
    return !w.HintP->isHidden() && fixture::askedColour(w.AufgabeM->toPlainText()) >= 0;
}

bool reached(const TMosaikaF &w, Wait wait)
{
    const QString task = w.AufgabeM->toPlainText();
    switch (wait) {
    case Answer:
    case IdleBoard:
        return questionOpen(w);
    case Continue:
        return w.WeiterP->isEnabled();
    case Count:
        return w.stand.AnzeigePunkte != w.stand.Punkte && task != LevelGained;
    case LevelMessage:
        return task == LevelGained;
    case WrongMessage:
        return task.startsWith(QStringLiteral("Das ist leider falsch!"));
    case ZeroMessage:
        return task.startsWith(QStringLiteral("Du hast den schlimmsten aller Fehler"));
    case Victory:
        return !w.HymneP->isHidden();
    }
    return false;
}

// The answer that leads from the first question to the wait; none where it is reached first.
std::optional<std::pair<QString, QString>> answerFor(const TMosaikaF &w, Wait wait)
{
    switch (wait) {
    case Continue:
    case Count:
    case LevelMessage: {
        const int colour = fixture::askedColour(w.AufgabeM->toPlainText());
        const int m = fixture::countOnBoard(w, colour);
        const int total = fixture::visibleCells(w);
        const int g = m > 0 ? std::gcd(m, total) : 1;
        return std::pair{QString::number(m / g), QString::number(total / g)};
    }
    case WrongMessage:
        return std::pair{QStringLiteral("1"), QStringLiteral("1")};
    case ZeroMessage:
        return std::pair{QStringLiteral("1"), QStringLiteral("0")};
    default:
        return std::nullopt;
    }
}

} // namespace

class EndingTest : public QObject {
    Q_OBJECT

private slots:
    void endingEndsTheLoopInEveryWait_data()
    {
        QTest::addColumn<int>("wait");
        QTest::addColumn<bool>("byTitleBar");
        const std::pair<Wait, const char *> waits[] = {
            {Answer, "answer"},
            {Continue, "continue"},
            {Count, "score count"},
            {LevelMessage, "level message"},
            {WrongMessage, "wrong-answer message"},
            {ZeroMessage, "zero-denominator message"},
            {IdleBoard, "board started by the idle clock"},
            {Victory, "victory"},
        };
        for (const auto &[wait, name] : waits) {
            QTest::addRow("%s, Programm-Ende", name) << int(wait) << false;
            QTest::addRow("%s, title bar", name) << int(wait) << true;
        }
    }
    void endingEndsTheLoopInEveryWait()
    {
        QFETCH(int, wait);
        QFETCH(bool, byTitleBar);
        const auto at = Wait(wait);
        Game g(1, 8);
        TMosaikaF &w = g.w;
        const std::uint16_t score = at == Victory ? 1000 : at == LevelMessage ? 18 : at == Continue || at == Count ? 60 : 0;
        w.stand.Punkte = w.stand.AnzeigePunkte = score;
        w.stand.Niveau = game::NiveauFuer(score);

        // A driver of the test's own, since the game's clock stops at the victory.
        bool requested = false;
        bool answered = false;
        int ticksAfter = 0;
        QObject context;
        connect(w.Timer1, &QTimer::timeout, &context, [&] { ticksAfter += requested ? 1 : 0; });
        QTimer driver;
        connect(&driver, &QTimer::timeout, &context, [&] {
            if (requested)
                return;
            if (reached(w, at)) {
                requested = true;
                w.Timer1->setInterval(TMosaikaF::TickMs); // from here on, the real pace
                if (byTitleBar)
                    w.close();
                else
                    fixture::click(w, w.EndeP);
            } else if (!answered && questionOpen(w)) {
                if (const auto answer = answerFor(w, at)) {
                    answered = true;
                    // Outside this handler: a timer never runs its handler nested in itself,
                    // and the driver must see the waits that the check runs.
                    QTimer::singleShot(0, &w, [&w, answer] { fixture::answer(w, answer->first, answer->second); });
                }
            }
        });
        driver.start(1);

        bool guardFired = false;
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, &context, [&] {
            guardFired = true;
            QCoreApplication::exit(99);
        });
        guard.start(fixture::GuardMs);
        QTimer::singleShot(0, &w, [&] {
            if (at == IdleBoard)
                w.stand.Ruhezeit = 1795; // the clock starts a board five ticks from now
            else
                fixture::click(w, w.StartP);
        });

        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!guardFired);
        QVERIFY(requested);
        QVERIFY(w.stand.Beenden);
        QVERIFY(!w.isVisible());
        // Within a second at the game's pace: the waits on the stack end without more ticks.
        QVERIFY2(ticksAfter <= 10, qPrintable(QString::number(ticksAfter)));
    }
};

QTEST_MAIN(EndingTest)
#include "tst_ending.moc"
