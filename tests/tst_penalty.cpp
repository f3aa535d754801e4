// SPDX-License-Identifier: GPL-3.0-or-later
// Wrong-answer codes: the penalty, the messages and what ends a question.

#include "game/penalty.h"

#include <QtTest>

// Checks the score after a wrong answer and the outcome that follows from an answer code. Both
// checks are table driven: Qt Test runs each _data() method first and then calls the method of the
// same name once per row, which fetches the columns by name. The rows share no state, so one can
// be added or dropped without touching the others.
class PenaltyTest : public QObject {
    Q_OBJECT

private slots:
    void aWrongTryCostsAFifthOfTheShownScore_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("after");
        QTest::newRow("100") << 100 << 80;
        QTest::newRow("80") << 80 << 64;
        // The product is rounded down, not the fifth: 64 * 4 / 5 = 51, whereas 64 - 64 / 5 would
        // give 52. In the same way 1 drops to 0 rather than staying at 1.
        QTest::newRow("64") << 64 << 51;
        QTest::newRow("51") << 51 << 40;
        QTest::newRow("4") << 4 << 3;
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("0") << 0 << 0;
        // 65535 * 4 = 262140 no longer fits 16 bits. Cut to 16 bits it would be 65532, and a fifth
        // of that is 13106 instead of 52428.
        QTest::newRow("65535 in 32 bits") << 65535 << 52428;
    }
    void aWrongTryCostsAFifthOfTheShownScore()
    {
        QFETCH(int, shown);
        QFETCH(int, after);
        QCOMPARE(int(game::Strafpunkte(std::uint16_t(shown))), after);
    }

    void eachCodeHasItsMessageAndConsequences_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("finishes");
        QTest::addColumn<bool>("zero");
        QTest::addColumn<bool>("hidesHint");
        QTest::newRow("first try") << 1 << 1 << 2
            << "Das ist leider falsch!  Bitte korrigiere deine Eingabe!  Gesucht ist der Anteil der "
               "HELLROTen an allen farbigen Quadraten!"
            << false << false << false;
        QTest::newRow("second try") << 2 << 2 << 1
            << "Das ist leider zum 2. Mal falsch! Bitte korrigiere deine Eingabe!  Gesucht ist der "
               "Anteil der HELLGRÜNen an allen farbigen Quadraten!"
            << false << false << false;
        QTest::newRow("third try") << 3 << 3 << 0
            << "Das ist leider zum 3. Mal falsch! Bitte korrigiere deine Eingabe!  Gesucht ist der "
               "Anteil der GELBen an allen farbigen Quadraten!"
            << false << false << false;
        QTest::newRow("fourth try") << 4 << 4 << 5
            << "Das ist leider zum 4. Mal falsch! Ich zeige dir jetzt das richtige Ergebnis für den "
               "Anteil der GRÜNen an allen farbigen Quadraten!"
            << true << false << false;
        // Code 10 ends the question although the try count is 0, and its message names no colour,
        // so the colour 3 leaves no trace in the text.
        QTest::newRow("zero denominator") << 10 << 0 << 3
            << "Du hast den schlimmsten aller Fehler begangen: Die Eingabe von 0 als Nenner setzt "
               "deine Punkte auf 0 zurück! "
            << true << true << false;
        // The one row that hides the hint, on top of ending the question and clearing the score.
        QTest::newRow("idle answer") << 6 << 6 << 6
            << "Fällt dir GAR NICHTS ein? -      Ich zeige dir jetzt das richtige Ergebnis für den "
               "Anteil der ROTen an allen farbigen Quadraten!"
            << true << true << true;
        // Code and try count differ on purpose: the "5." in the text must come from the tries,
        // while code 2 still lets the question go on.
        QTest::newRow("number is the try count") << 2 << 5 << 4
            << "Das ist leider zum 5. Mal falsch! Bitte korrigiere deine Eingabe!  Gesucht ist der "
               "Anteil der DUNKELROTen an allen farbigen Quadraten!"
            << false << false << false;
    }
    void eachCodeHasItsMessageAndConsequences()
    {
        QFETCH(int, code);
        QFETCH(int, tries);
        QFETCH(int, colour);
        QFETCH(QString, message);
        QFETCH(bool, finishes);
        QFETCH(bool, zero);
        QFETCH(bool, hidesHint);
        const game::WrongAnswer w =
            game::Fehlerfolge(std::uint8_t(code), std::uint8_t(tries), std::uint8_t(colour));
        // fromStdString() decodes UTF-8, which keeps umlauts such as the one in HELLGRÜNen
        // comparable.
        QCOMPARE(QString::fromStdString(w.Meldung), message);
        QCOMPARE(w.finishes, finishes);
        QCOMPARE(w.scoreToZero, zero);
        QCOMPARE(w.hidesHint, hidesHint);
    }
};

QTEST_APPLESS_MAIN(PenaltyTest)
#include "tst_penalty.moc"
