// SPDX-License-Identifier: GPL-3.0-or-later
// The wording of the questions and the colours of the equals sign.

#include "flow/question_text.h"

#include <QtTest>

// Pins the German wording that flow::AufgabeText builds from a colour index and a level, and the
// two shades flow::Gleichfarben picks for the equals sign. QtTest runs each test once per row of
// the _data method of the same name, and QFETCH takes the row's values by column name, so names
// and types must agree on both sides. The tests call plain functions and share no state, so their
// order doesn't matter.
class QuestionTextTest : public QObject {
    Q_OBJECT

private slots:
    void questionsAreWordedExactly_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("text");
        // Neighbouring literals are joined into one string, and the five spaces between the
        // question and the request belong to the expected text.
        QTest::newRow("light red at level 2") << 2 << 2
            << "Wie groß ist der Anteil der HELLROTen an allen farbigen Quadraten?     Bitte gib die "
               "Anzahl der hellroten Quadrate als Zähler und die Anzahl aller Quadrate als Nenner ein!";
        QTest::newRow("yellow at level 5") << 0 << 5
            << "Wie groß ist der Anteil der GELBen an allen farbigen Quadraten?     Bitte gib die "
               "Anzahl der gelben Quadrate als Zähler und die Anzahl aller Quadrate als Nenner ein "
               "und vereinfache, wenn möglich!";
        QTest::newRow("green sum at level 1") << 5 << 1
            << "Wie groß ist die SUMME der Anteile aller GRÜNen an allen farbigen Quadraten?     "
               "Bitte gib die Anzahl der grünen Quadrate als Zähler und die Anzahl aller Quadrate als "
               "Nenner ein und vereinfache, wenn möglich!";
    }
    void questionsAreWordedExactly()
    {
        QFETCH(int, index);
        QFETCH(int, niveau);
        QFETCH(QString, text);
        // fromStdString reads UTF-8, so ß and the umlauts are compared as characters, not bytes.
        QCOMPARE(QString::fromStdString(flow::AufgabeText(std::uint8_t(index), std::uint8_t(niveau))), text);
    }

    void aSingleColourAsksToSimplifyFromLevelFour_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<bool>("simplify");
        for (int niveau = 1; niveau <= 7; ++niveau) {
            // Index 3 is a single colour: false up to level 3, true from level 4. Index 6 is a sum
            // and expects the request to simplify at each level.
            QTest::addRow("dark green, level %d", niveau) << 3 << niveau << (niveau >= 4);
            QTest::addRow("red sum, level %d", niveau) << 6 << niveau << true;
        }
    }
    void aSingleColourAsksToSimplifyFromLevelFour()
    {
        QFETCH(int, index);
        QFETCH(int, niveau);
        QFETCH(bool, simplify);
        const QString text = QString::fromStdString(flow::AufgabeText(std::uint8_t(index), std::uint8_t(niveau)));
        // Both endings are checked, so a text that ends in neither fails as well.
        QCOMPARE(text.endsWith(QStringLiteral(" ein und vereinfache, wenn möglich!")), simplify);
        QCOMPARE(text.endsWith(QStringLiteral(" ein!")), !simplify);
    }

    void theUpperCasedNameIsFollowedByEn()
    {
        // Ü takes two bytes in UTF-8, so upper-casing byte by byte in the C locale would leave it
        // small.
        QVERIFY(QString::fromStdString(flow::AufgabeText(1, 3)).contains(QStringLiteral("der HELLGRÜNen an")));
        QVERIFY(QString::fromStdString(flow::AufgabeText(6, 6)).contains(QStringLiteral("aller ROTen an")));
        QVERIFY(QString::fromStdString(flow::AufgabeText(3, 6)).contains(QStringLiteral("der dunkelgrünen Quadrate")));
    }

    void aSumShowsTheLightShadeFramedByTheDarkOne_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("sign");
        QTest::addColumn<int>("frame");
        // The single colours 0 to 4 have no second shade: sign and frame are both the colour
        // itself.
        for (int k = 0; k < 5; ++k)
            QTest::addRow("colour %d", k) << k << k << k;
        QTest::newRow("green") << 5 << 1 << 3;
        QTest::newRow("red") << 6 << 2 << 4;
    }
    void aSumShowsTheLightShadeFramedByTheDarkOne()
    {
        QFETCH(int, index);
        QFETCH(int, sign);
        QFETCH(int, frame);
        const flow::EqualsColours eq = flow::Gleichfarben(std::uint8_t(index));
        QCOMPARE(int(eq.gleichL), sign);
        QCOMPARE(int(eq.gleichP), frame);
    }
};

QTEST_APPLESS_MAIN(QuestionTextTest)
#include "tst_question_text.moc"
