// SPDX-License-Identifier: GPL-3.0-or-later
// The question sequence of each level, run against a stand-in for the window that answers
// every question at once and continues only where a continue is really awaited.

#include "flow/sequencer.h"

#include <QtTest>

namespace {

// Holds the same state as the sequencer and answers through its flags, so a whole board runs
// through in a single call without any waiting. What the sequencer asks for goes into the log in
// order, and that log is what the tests compare.
struct FakeStage : flow::Stage {
    explicit FakeStage(game::GameState &state) : s(state) {}

    game::GameState &s;
    QStringList log;
    // Called after each answer, so a test can change the state in mid-board; empty unless set.
    std::function<void()> onAnswer;

    void Modus(char mode) override { log << QStringLiteral("mode %1").arg(QLatin1Char(mode)); }
    // A new question takes back both flags. A continue left over from the question before would
    // otherwise count for this one.
    void AufgabeStellen(std::uint8_t index) override
    {
        s.Beantwortet = false;
        s.Weiterklick = false;
        log << QStringLiteral("ask %1").arg(index);
    }
    void WarteAufAntwort() override
    {
        // The check clears the continue request, as the real evaluation does.
        s.Beantwortet = true;
        s.Weiterklick = false;
        if (onAnswer)
            onAnswer();
    }
    // Logs a continue only if none has been requested yet. The sequencer may therefore call this
    // more than once, and the log still shows just the clicks a player has to make.
    void WarteAufWeiter() override
    {
        if (!s.Weiterklick) {
            log << QStringLiteral("continue");
            s.Weiterklick = true;
        }
    }
    void SummandZeigen(std::uint8_t index, bool shown) override
    {
        log << QStringLiteral("%1 %2").arg(shown ? "show" : "hide").arg(index);
    }
    void SummenLoeschen() override { log << QStringLiteral("clear"); }
    // The two counts leave no trace in the log, so the expected sequences do not depend on when
    // they are called.
    void PunkteZaehlen() override {}
    void FarbenZaehlen() override {}
    void Plus2Zeigen(bool shown) override { log << QStringLiteral("plus2 %1").arg(shown ? "on" : "off"); }

    // Only the questions and the continues the player must give.
    QString questions() const
    {
        QStringList out;
        for (const QString &line : log) {
            if (line.startsWith(QLatin1String("ask")) || line == QLatin1String("continue"))
                out << line;
        }
        return out.join(QStringLiteral(", "));
    }
};

// Takes the cells of the five single colours by index and needs all five. The sums are filled in
// from them: 7, 7, 7, 7, 8 gives 7 + 7 = 14 green in entry 5 and 7 + 8 = 15 red in entry 6.
game::GameState boardWith(int niveau, const QList<int> &counts, int farbe = 1)
{
    game::GameState s;
    s.Niveau = std::uint8_t(niveau);
    s.Farbe = std::uint8_t(farbe);
    for (int k = 0; k < 5; ++k)
        s.Anzahl[k] = std::uint8_t(counts[k]);
    s.Anzahl[5] = std::uint8_t(counts[1] + counts[3]);
    s.Anzahl[6] = std::uint8_t(counts[2] + counts[4]);
    // Any value but 0 would do; it lets the tests see that the round sets the counter back.
    s.Ruhezeit = 77;
    return s;
}

} // namespace

class SequencerTest : public QObject {
    Q_OBJECT

private slots:
    void eachLevelAsksItsQuestionsInOrder_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("farbe");
        QTest::addColumn<QString>("expected");
        QTest::newRow("level 1") << 1 << QList<int>{24, 12, 0, 0, 0} << 1 << "ask 1";
        // At level 1 the chosen colour is asked even if it has no cells, and so is the one at
        // level 2 below. From level 3 on, a single colour without cells is skipped.
        QTest::newRow("level 1 asks even without cells")
            << 1 << QList<int>{36, 0, 0, 0, 0} << 2 << "ask 2";
        QTest::newRow("level 2") << 2 << QList<int>{24, 0, 12, 0, 0} << 2
                                 << "ask 2, continue, ask 0";
        QTest::newRow("level 2 without the second colour")
            << 2 << QList<int>{36, 0, 0, 0, 0} << 1 << "ask 1, continue, ask 0";
        QTest::newRow("level 3 full") << 3 << QList<int>{7, 7, 7, 7, 8} << 0
            << "ask 1, continue, ask 2, continue, ask 3, continue, ask 4, continue, ask 0";
        QTest::newRow("level 4 without light red") << 4 << QList<int>{9, 9, 0, 9, 9} << 0
            << "ask 1, continue, ask 3, continue, ask 4, continue, ask 0";
        QTest::newRow("level 5 first colour missing") << 5 << QList<int>{9, 0, 9, 9, 9} << 0
            << "ask 2, continue, ask 3, continue, ask 4, continue, ask 0";
        // Level 6 goes by colour family: both greens and their sum, both reds and their sum, and
        // yellow last. The levels below take the colours by index.
        QTest::newRow("level 6 full") << 6 << QList<int>{7, 7, 7, 7, 8} << 0
            << "ask 1, continue, ask 3, continue, ask 5, continue, ask 2, continue, ask 4, "
               "continue, ask 6, continue, ask 0";
        // The sum is asked as soon as one of its two colours has cells; it need not have both.
        QTest::newRow("level 6 light green but no dark green") << 6 << QList<int>{9, 9, 9, 0, 9} << 0
            << "ask 1, continue, ask 5, continue, ask 2, continue, ask 4, continue, ask 6, "
               "continue, ask 0";
        QTest::newRow("level 6 dark green only") << 6 << QList<int>{9, 0, 9, 9, 9} << 0
            << "ask 3, continue, ask 5, continue, ask 2, continue, ask 4, continue, ask 6, "
               "continue, ask 0";
        QTest::newRow("level 6 one light green cell, no dark green") << 6 << QList<int>{9, 1, 9, 0, 17} << 0
            << "ask 1, continue, ask 5, continue, ask 2, continue, ask 4, continue, ask 6, "
               "continue, ask 0";
        QTest::newRow("level 6 one dark red cell, no light red") << 6 << QList<int>{9, 9, 0, 1, 17} << 0
            << "ask 1, continue, ask 3, continue, ask 5, continue, ask 4, continue, ask 6, "
               "continue, ask 0";
        // With no green at all its sum would be 0, so question 5 is dropped along with 1 and 3.
        QTest::newRow("level 6 no green at all") << 6 << QList<int>{9, 0, 9, 0, 18} << 0
            << "ask 2, continue, ask 4, continue, ask 6, continue, ask 0";
        // Only yellow is left, and it is asked even when it fills the whole board.
        QTest::newRow("level 6 one colour only") << 6 << QList<int>{36, 0, 0, 0, 0} << 0 << "ask 0";
    }
    void eachLevelAsksItsQuestionsInOrder()
    {
        QFETCH(int, niveau);
        QFETCH(QList<int>, counts);
        QFETCH(int, farbe);
        QFETCH(QString, expected);
        game::GameState s = boardWith(niveau, counts, farbe);
        FakeStage stage(s);
        flow::RundeSpielen(s, stage);
        QCOMPARE(stage.questions(), expected);
        QCOMPARE(stage.log.first(), QStringLiteral("clear"));
        QCOMPARE(stage.log.last(), QStringLiteral("mode s"));
        // The board started with 77.
        QCOMPARE(int(s.Ruhezeit), 0);
        // Only level 6 has sum questions, so at the other levels the flag must never be left set.
        QVERIFY(!s.Summenfrage || niveau == 6);
    }

    void levelOneShowsNoSummandAndLevelTwoShowsBoth()
    {
        game::GameState one = boardWith(1, {24, 12, 0, 0, 0}, 1);
        FakeStage first(one);
        flow::RundeSpielen(one, first);
        QVERIFY(!first.log.join(',').contains(QLatin1String("show")));

        game::GameState two = boardWith(2, {24, 0, 12, 0, 0}, 2);
        FakeStage second(two);
        flow::RundeSpielen(two, second);
        QCOMPARE(second.log.filter(QStringLiteral("show")), (QStringList{"show 2", "show 0"}));
        // The colour began as 2 and follows the questions, of which yellow is the last.
        QCOMPARE(int(two.Farbe), 0);
    }

    void theRedSumShowsOnlyItsOwnTwoSummands()
    {
        game::GameState s = boardWith(6, {7, 7, 7, 7, 8});
        FakeStage stage(s);
        flow::RundeSpielen(s, stage);
        const int ask6 = int(stage.log.indexOf(QStringLiteral("ask 6")));
        // Six entries before the question and three after it. The greens are hidden before the
        // reds appear, so during the question only the two summands of red can be seen; the greens
        // come back once it is answered.
        const QStringList around = stage.log.mid(ask6 - 6, 10);
        QCOMPARE(around, (QStringList{"mode c", "hide 1", "hide 3", "show 4", "show 2", "plus2 off",
                                      "ask 6", "show 1", "show 3", "plus2 on"}));
        const int ask5 = int(stage.log.indexOf(QStringLiteral("ask 5")));
        // After the green sum the second plus stays off, unlike after the red one, which switches
        // it on.
        QCOMPARE(stage.log.mid(ask5 - 3, 7),
                 (QStringList{"show 3", "show 1", "plus2 off", "ask 5", "show 1", "show 3",
                              "plus2 off"}));
    }

    void theLevelIsReadOncePerBoard()
    {
        // A level-5 board that reaches level 6 on its first answer asks no sum questions.
        game::GameState s = boardWith(5, {7, 7, 7, 7, 8});
        FakeStage stage(s);
        // Lifts the level with the first answer, while the round is still running.
        stage.onAnswer = [&s] { s.Niveau = 6; };
        flow::RundeSpielen(s, stage);
        QVERIFY(!stage.questions().contains(QLatin1String("ask 5")));
        QVERIFY(!stage.questions().contains(QLatin1String("ask 6")));
        // Colours 1 to 4 and then yellow, which is the set for level 5.
        QCOMPARE(stage.log.filter(QStringLiteral("ask")).size(), 5);
    }

    void boardSizeAndSecondColourFollowTheLevel()
    {
        game::RandomSource random;
        // A fixed seed gives the same boards on each run, so the checks on spread below cannot
        // fail by chance.
        random.seed(3);
        QSet<int> seen;
        for (int i = 0; i < 300; ++i) {
            for (std::uint8_t niveau : {1, 2, 3}) {
                const flow::BoardChoice c = flow::Spielfeldwahl(niveau, random);
                QCOMPARE(int(c.Zeilen), 6);
                QCOMPARE(int(c.Spalten), 6);
                QCOMPARE(c.Farbe.has_value(), niveau <= 2);
                if (c.Farbe)
                    QVERIFY(*c.Farbe == 1 || *c.Farbe == 2);
            }
            const flow::BoardChoice big = flow::Spielfeldwahl(5, random);
            QVERIFY(big.Zeilen >= 6 && big.Zeilen <= 12);
            QVERIFY(big.Spalten >= 6 && big.Spalten <= 12);
            QVERIFY(!big.Farbe);
            // Packs both sides into one number: 9 rows and 12 columns give 912. No side exceeds
            // 12, so two different boards never share a number.
            seen.insert(big.Zeilen * 100 + big.Spalten);
        }
        // Seven values on each side allow 49 boards. If one side followed from the other there
        // could be at most 7.
        QVERIFY(seen.size() > 30); // rows and columns vary independently
        for (const int side : {6, 12}) { // both ends of the range are drawn, on either side
            QVERIFY(std::any_of(seen.begin(), seen.end(), [&](int s) { return s / 100 == side; }));
            QVERIFY(std::any_of(seen.begin(), seen.end(), [&](int s) { return s % 100 == side; }));
        }
        QVERIFY(seen.contains(1212));
    }

    void rowsAreDrawnBeforeColumns()
    {
        // Two sources with the same seed give the same numbers. The copy is drawn first for the
        // rows and then for the columns, so a swapped order in the code shows up as swapped sides.
        game::RandomSource random, copy;
        random.seed(11);
        copy.seed(11);
        const flow::BoardChoice c = flow::Spielfeldwahl(4, random);
        // A draw from 0 to 6, moved up by 6, gives 6 to 12.
        QCOMPARE(int(c.Zeilen), int(copy.Random(7) + 6));
        QCOMPARE(int(c.Spalten), int(copy.Random(7) + 6));
    }
};

QTEST_APPLESS_MAIN(SequencerTest)
#include "tst_sequencer.moc"
