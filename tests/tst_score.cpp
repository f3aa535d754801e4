// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the score on the display and announcing the levels it passes.

#include "game/levels.h"
#include "game_fixture.h"

using fixture::Game;

namespace {

// What the player sees during a count: each new score, and "+"/"-" while a level message
// stands in the task memo, with the ticks it stood there.
struct CountLog {
    // Scores and level signs share one list, so their order can be compared: a "+" right after
    // "20" means the message came once 20 was on the display.
    QStringList events;
    QList<int> messageTicks;
    int messageStart = 0;

    // The connections end with the context object, so the caller decides how long the log listens.
    void watch(TMosaikaF &w, QObject *context)
    {
        QObject::connect(w.PunkteL, &ui::Label::textChanged, context,
                         [this](const QString &text) { events << text; });
        // The message is known by its first words. Any other text that follows a "+" or "-" counts
        // as its end, and the difference of the tick counter is how long it stood. If a score came
        // in between, the last event would be a number and no duration would be noted.
        QObject::connect(w.AufgabeM, &QTextEdit::textChanged, context, [this, &w] {
            const QString memo = w.AufgabeM->toPlainText();
            if (memo.startsWith(QLatin1String("Wow!!!")) || memo.startsWith(QLatin1String("Oh! Damit"))) {
                events << (memo.startsWith(QLatin1String("Wow")) ? QStringLiteral("+") : QStringLiteral("-"));
                messageStart = w.stand.Ruhezeit;
            } else if (!events.isEmpty() && (events.last() == QLatin1String("+") || events.last() == QLatin1String("-"))) {
                messageTicks << w.stand.Ruhezeit - messageStart;
            }
        });
    }
};

} // namespace

// Sets the score the game has reached, leaves the shown one behind it and lets the count catch up.
// Waiting passes in ticks, on which the tests hook their own steps to look at the window or
// interfere in mid-count.
class ScoreTest : public QObject {
    Q_OBJECT

private slots:
    void theDisplayCountsPointByPointAndAnnouncesLevels_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("19 to 25") << 19 << 25 << QStringList{"20", "+", "21", "22", "23", "24", "25"}
                                  << 2 << "Anfänger(innen)" << "Fortgeschrittene";
        QStringList up;
        for (int v = 16; v <= 65; ++v) {
            up << QString::number(v);
            if (v == 20 || v == 60)
                up << QStringLiteral("+");
        }
        QTest::newRow("15 to 65") << 15 << 65 << up << 3 << "Anfänger(innen)" << "Durchblicker(innen)";
        // 20 still belongs to level 2, so no message comes on the way down to it; the next row
        // goes on to 19 and gets its "-".
        QTest::newRow("25 to 20") << 25 << 20 << QStringList{"24", "23", "22", "21", "20"} << 2
                                  << "Fortgeschrittene" << "Fortgeschrittene";
        QTest::newRow("20 to 16") << 20 << 16 << QStringList{"19", "-", "18", "17", "16"} << 1
                                  << "Fortgeschrittene" << "Anfänger(innen)";
        QStringList down;
        for (int v = 74; v >= 0; --v) {
            down << QString::number(v);
            // Downwards the sign comes one point below the bound: 59 leaves level 3 and 19 leaves
            // level 2, while upwards it comes at 60 and 20.
            if (v == 59 || v == 19)
                down << QStringLiteral("-");
        }
        QTest::newRow("75 to 0") << 75 << 0 << down << 1 << "Durchblicker(innen)" << "Anfänger(innen)";
        QStringList top;
        for (int v = 996; v <= 1010; ++v) {
            top << QString::number(v);
            if (v == 1000)
                top << QStringLiteral("+");
        }
        QTest::newRow("995 to 1010") << 995 << 1010 << top << 7 << "absolute Gurus" << "für wen bloß?";
    }
    void theDisplayCountsPointByPointAndAnnouncesLevels()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, events);
        QFETCH(int, niveau);
        QFETCH(QString, before);
        QFETCH(QString, after);
        Game g;
        TMosaikaF &w = g.w;
        // Shown score and level must agree at the start, since the count announces only levels
        // passed from here on.
        w.stand.AnzeigePunkte = std::uint16_t(from);
        w.stand.Niveau = game::NiveauFuer(std::uint16_t(from));
        w.stand.Punkte = std::uint16_t(to);
        w.AufgabeM->setText(QStringLiteral("the question"));
        QObject context;
        CountLog log;
        log.watch(w, &context);
        // Overwritten with each new score, so it ends up with the level line as it was at the last
        // one. That this is still the old level shows that the line changes only after the count.
        QString lineDuringCount;
        QObject::connect(w.PunkteL, &ui::Label::textChanged, &context,
                         [&] { lineDuringCount = w.MeldungL->text(); });
        w.PunkteZaehlen();

        QCOMPARE(log.events, events);
        QCOMPARE(lineDuringCount, QStringLiteral("Niveau: ") + before);
        QCOMPARE(w.MeldungL->text(), QStringLiteral("Niveau: ") + after);
        QCOMPARE(int(w.stand.Niveau), niveau);
        QCOMPARE(int(w.stand.AnzeigePunkte), to);
        // The messages borrow the task memo, and the question must be back in it afterwards.
        QCOMPARE(w.AufgabeM->toPlainText(), QStringLiteral("the question"));
        for (int ticks : log.messageTicks)
            QCOMPARE(ticks, 20);
        // One duration for each sign; without this the loop above would also pass if none had been
        // noted.
        QCOMPARE(log.messageTicks.size(), int(events.count(QStringLiteral("+")) + events.count(QStringLiteral("-"))));
        QVERIFY(w.HymneP->isHidden());
    }

    void nothingToCountChangesNothing()
    {
        Game g;
        g.w.PunkteZaehlen();
        QCOMPARE(g.w.PunkteL->text(), QStringLiteral("0"));
        // Still the text from before any count, so with equal scores the level line is not even
        // rewritten.
        QCOMPARE(g.w.MeldungL->text(), QStringLiteral("Level:"));
    }

    void theButtonsAreDisabledDuringTheCountAndRestoredAfter()
    {
        Game g;
        TMosaikaF &w = g.w;
        w.Modus('w');
        w.stand.Punkte = 4;
        bool allDisabled = true;
        QObject context;
        fixture::onTick(w, &context, [&] {
            // Looks only while the shown score lags behind; after that the buttons may come back.
            if (w.stand.AnzeigePunkte != w.stand.Punkte)
                allDisabled = allDisabled && !w.CheckB->isEnabled() && !w.StartB->isEnabled()
                    && !w.WeiterB->isEnabled();
        });
        w.PunkteZaehlen();
        QVERIFY(allDisabled);
        // Restored means as this mode had them, not all switched on: only this button was enabled
        // before the count.
        QVERIFY(w.WeiterB->isEnabled());
        QVERIFY(!w.StartB->isEnabled());
        QVERIFY(!w.CheckB->isEnabled());
    }

    void theEndRequestRunsTheCountThroughWithoutWaiting()
    {
        Game g;
        TMosaikaF &w = g.w;
        w.stand.Punkte = 500;
        QObject context;
        fixture::onTick(w, &context, [&] {
            // Asks for the end at 3 of 500 points. The count must still reach its goal, with the
            // right level, but no longer wait at each step.
            if (w.PunkteL->text() == QLatin1String("3"))
                w.stand.Beenden = true;
        });
        w.PunkteZaehlen();
        QCOMPARE(w.PunkteL->text(), QStringLiteral("500"));
        QCOMPARE(int(w.stand.AnzeigePunkte), 500);
        QCOMPARE(int(w.stand.Niveau), 6);
        // Far fewer ticks than the 500 points, so most steps took no waiting time.
        QVERIFY(w.stand.Ruhezeit < 100);
    }

    void anInnerCountFinishesFirstAndTheOuterKeepsItsBounds()
    {
        Game g;
        TMosaikaF &w = g.w;
        w.stand.Punkte = 10;
        bool nested = false;
        QObject context;
        fixture::onTick(w, &context, [&] {
            // The flag keeps this to one inner count: the label still shows 3 when the inner one
            // starts to tick, and each tick would otherwise start another.
            if (!nested && w.PunkteL->text() == QLatin1String("3")) {
                nested = true;
                w.stand.Punkte = 15;
                w.PunkteZaehlen();
                QCOMPARE(w.PunkteL->text(), QStringLiteral("15"));
            }
        });
        w.PunkteZaehlen();
        QVERIFY(nested);
        // The inner count ran to 15 and returned; the outer then went on to the 10 it had set out
        // for. The label shows the last text written, while the stored score stays at 15.
        QCOMPARE(w.PunkteL->text(), QStringLiteral("10"));
        QCOMPARE(int(w.stand.AnzeigePunkte), 15);
    }
};

// The window and its labels need a full application with a GUI.
QTEST_MAIN(ScoreTest)
#include "tst_score.moc"
