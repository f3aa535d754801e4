// SPDX-License-Identifier: GPL-3.0-or-later
// Judging an answer: the reference fraction, the verdict, the praise and the points.

#include "game/judging.h"

#include <QtTest>

using game::Verdict;

namespace {

const QStringList ReducedPraise{QStringLiteral("Der Bruch ist optimal! Weiter so!"),
                                QStringLiteral("Der Bruch ist goldrichtig! Super!"),
                                QStringLiteral("Bärenstark! Besser geht`s nicht!")};
const QString J1 = QStringLiteral("Jawohl! Der Bruch bringt`s!");
const QString J5 = QStringLiteral("Jawohl, das stimmt!   Allerdings lässt sich der Bruch noch "
                                  "vereinfachen (siehe rechts). Das wird jedoch erst auf einem "
                                  "höheren Niveau verlangt.");
const QString R = QStringLiteral("Der Bruch stimmt zwar, aber er lässt sich vereinfachen (kürzen). "
                                 "Dividiere Zähler und Nenner durch einen gemeinsamen Teiler!");

} // namespace

class JudgingTest : public QObject {
    Q_OBJECT

private slots:
    void ggTIsTheGreatestCommonDivisor_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("g");
        QTest::newRow("9 of 36") << 9 << 36 << 9;
        QTest::newRow("7 of 36") << 7 << 36 << 1;
        QTest::newRow("all of 144") << 144 << 144 << 144;
        QTest::newRow("12 of 36") << 12 << 36 << 12;
        QTest::newRow("larger first") << 36 << 24 << 12;
        QTest::newRow("20 of 84") << 20 << 84 << 4;
    }
    void ggTIsTheGreatestCommonDivisor()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, g);
        QCOMPARE(int(game::ggT(std::uint16_t(a), std::uint16_t(b))), g);
    }

    void aColourWithoutCellsIsZeroOverTheCellTotal()
    {
        const game::Reference ref = game::Referenzbruch(0, 36);
        QCOMPARE(ref.z, 0);
        QCOMPARE(ref.n, 36);
        QCOMPARE(ref.g, 1);
        const game::Reference none = game::Referenzbruch(0, 0);
        QCOMPARE(none.n, 0);
    }

    // Board 6 x 6 with 9 cells of the colour (1/4, g = 9), and with 7 cells (g = 1).
    void answersAreJudgedAndScored_data()
    {
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<int>("bonusIncluded");
        QTest::addColumn<QString>("text");
        const int W = int(Verdict::Wrong), N = int(Verdict::NotReduced), A = int(Verdict::Accepted);
        QTest::newRow("1/4 reduced") << 9 << 36 << 1 << 1 << 4 << A << 3 << "reduced praise";
        QTest::newRow("9/36 unreduced") << 9 << 36 << 1 << 9 << 36 << A << 2 << J5;
        QTest::newRow("2/8 unreduced") << 9 << 36 << 1 << 2 << 8 << A << 2 << J5;
        QTest::newRow("100/400 unreduced") << 9 << 36 << 1 << 100 << 400 << A << 2 << J5;
        QTest::newRow("1/3 wrong") << 9 << 36 << 1 << 1 << 3 << W << 0 << "";
        QTest::newRow("7/36 already reduced") << 7 << 36 << 1 << 7 << 36 << A << 3 << J1;
        QTest::newRow("14/72 unreduced, g 1") << 7 << 36 << 1 << 14 << 72 << A << 3 << J5;
        QTest::newRow("level 5 asks to reduce") << 9 << 36 << 5 << 9 << 36 << N << 0 << R;
        QTest::newRow("level 5 reduced") << 9 << 36 << 5 << 1 << 4 << A << 7 << "reduced praise";
        QTest::newRow("no cells: 0/1") << 0 << 36 << 1 << 0 << 1 << A << 3 << J1;
        QTest::newRow("no cells: 0/36") << 0 << 36 << 3 << 0 << 36 << A << 5 << J1;
        QTest::newRow("no cells: 0 over -1") << 0 << 36 << 1 << 0 << 65535 << A << 3 << J1;
        QTest::newRow("negative never equal") << 9 << 36 << 1 << 65535 << 65532 << W << 0 << "";
        QTest::newRow("before the first board") << 0 << 0 << 1 << 0 << 1 << A << 2 << J1;
        QTest::newRow("12x12 level 4 reduced") << 36 << 144 << 4 << 1 << 4 << A << 18 << "reduced praise";
        QTest::newRow("12x12 level 4 g 4") << 4 << 144 << 4 << 4 << 144 << A << 6 << J5;
        QTest::newRow("7x9 level 6 reduced") << 7 << 63 << 6 << 1 << 9 << A << 12 << "reduced praise";
        QTest::newRow("12x12 level 7 reduced") << 12 << 144 << 7 << 1 << 12 << A << 30 << "reduced praise";
        QTest::newRow("12x12 level 7 unreduced") << 12 << 144 << 7 << 2 << 24 << N << 0 << R;
    }
    void answersAreJudgedAndScored()
    {
        QFETCH(int, m);
        QFETCH(int, cells);
        QFETCH(int, niveau);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, verdict);
        QFETCH(int, bonusIncluded);
        QFETCH(QString, text);

        game::RandomSource random;
        random.seed(1);
        const game::Reference ref = game::Referenzbruch(std::uint8_t(m), std::uint16_t(cells));
        const game::Judgement j = game::beurteilen(ref, std::uint16_t(a), std::uint16_t(b),
                                                   std::uint8_t(niveau), random);
        QCOMPARE(int(j.verdict), verdict);
        if (text == QLatin1String("reduced praise"))
            QVERIFY2(ReducedPraise.contains(QString::fromStdString(j.text)), j.text.c_str());
        else
            QCOMPARE(QString::fromStdString(j.text), text);
        if (j.verdict == Verdict::Accepted)
            QCOMPARE(int(game::neuePunkte(0, j.points)), bonusIncluded);
    }

    void allThreePraisesAreDrawn()
    {
        game::RandomSource random;
        random.seed(7);
        const game::Reference ref = game::Referenzbruch(9, 36);
        QSet<QString> seen;
        for (int i = 0; i < 60; ++i)
            seen.insert(QString::fromStdString(game::beurteilen(ref, 1, 4, 1, random).text));
        QCOMPARE(seen.size(), 3);
    }

    void theScoreWrapsAt16Bits()
    {
        QCOMPARE(int(game::neuePunkte(65535, 3)), 4);
        QCOMPARE(int(game::neuePunkte(100, 3)), 105);
    }
};

QTEST_APPLESS_MAIN(JudgingTest)
#include "tst_judging.moc"
