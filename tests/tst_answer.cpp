// SPDX-License-Identifier: GPL-3.0-or-later
// Judging an answer in the window: entries, reference fraction, praise, score, wrong tries.

#include "game_fixture.h"

using fixture::Game;

// Plays single questions through the real window: a test paints a board, asks about a colour,
// enters a fraction, has it checked and then reads the state and the widgets. The check runs its
// pauses and the counting of the score before it returns, so results can be read straight
// afterwards; whatever is only visible in between has to be recorded by a handler connected
// beforehand. Punkte holds the score and AnzeigePunkte the shown value that counts towards it, so
// tests that preset a score set both.
class AnswerTest : public QObject {
    Q_OBJECT

private slots:
    // 9 of 36 cells light red at level 1: the reference fraction is 1/4.
    void anAcceptedAnswerIsPraisedScoredAndRevealed_data()
    {
        // A reduced answer earns the level times the cells divided by 36, plus 2: here 1 * 36 / 36
        // + 2 = 3. An equal but unreduced one earns just the 2. The row 100/400 has a denominator
        // above 255, so entries must be compared at more than eight bits.
        QTest::addColumn<QString>("zaehler");
        QTest::addColumn<QString>("nenner");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("j5");
        QTest::newRow("1/4") << "1" << "4" << 3 << false;
        QTest::newRow("9/36") << "9" << "36" << 2 << true;
        QTest::newRow("2/8") << "2" << "8" << 2 << true;
        QTest::newRow("100/400") << "100" << "400" << 2 << true;
    }
    void anAcceptedAnswerIsPraisedScoredAndRevealed()
    {
        QFETCH(QString, zaehler);
        QFETCH(QString, nenner);
        QFETCH(int, points);
        QFETCH(bool, j5);
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightRed, 9);
        // Shown on purpose, so that finding it hidden afterwards proves that the accepted answer
        // hid it.
        w.DokuM->show();
        fixture::answer(w, zaehler, nenner);

        QVERIFY(w.stand.Beantwortet);
        QVERIFY(w.CheckP->isHidden());
        QVERIFY(w.HintP->isHidden());
        QVERIFY(w.DokuM->isHidden());
        // The labels show the reduced reference fraction, whatever equal fraction was entered:
        // 9/36 reveals 1/4 too.
        QCOMPARE(w.ZaehlerL->text(), QStringLiteral("1"));
        QCOMPARE(w.NennerL->text(), QStringLiteral("4"));
        QCOMPARE(w.stand.Brueche[game::LightRed], (game::TBruch{1, 4}));
        QCOMPARE(int(w.stand.Punkte), points);
        QCOMPARE(int(w.stand.AnzeigePunkte), points);
        QCOMPARE(w.PunkteL->text(), QString::number(points));
        // Comparing with j5 works both ways: the longer praise must appear for an unreduced
        // fraction and must be missing for 1/4.
        QCOMPARE(w.AufgabeM->toPlainText().startsWith(QStringLiteral("Jawohl, das stimmt!   Allerdings")), j5);
        QCOMPARE(int(w.stand.Fehlversuche), 0);
        // The result field shows once the check field is gone.
        QCOMPARE(w.childAt(QPoint(780, 410)), w.ErgebnisP);
    }

    void aFractionWithoutCommonDivisorEarnsJ1()
    {
        Game g;
        fixture::questionAbout(g.w, game::LightGreen, 7);
        fixture::answer(g.w, QStringLiteral("7"), QStringLiteral("36"));
        QCOMPARE(g.w.AufgabeM->toPlainText(), QStringLiteral("Jawohl! Der Bruch bringt`s!"));
        QCOMPARE(int(g.w.stand.Punkte), 3);
    }

    void fromLevelFiveAnUnreducedFractionIsSentBack()
    {
        Game g;
        TMosaikaF &w = g.w;
        // Level and score are set before the question is asked, so the question is already posed
        // and judged at level 5.
        w.stand.Niveau = 5;
        w.stand.Punkte = w.stand.AnzeigePunkte = 250;
        fixture::questionAbout(w, game::DarkRed, 9);
        fixture::answer(w, QStringLiteral("9"), QStringLiteral("36"));
        QVERIFY(w.AufgabeM->toPlainText().startsWith(QStringLiteral("Der Bruch stimmt zwar")));
        QCOMPARE(int(w.stand.Punkte), 250);
        QVERIFY(!w.stand.Beantwortet);
        QVERIFY(!w.CheckP->isHidden());
        // The field stays visible but disabled, so the same unreduced fraction cannot be handed in
        // again. Being sent back costs no points and does not count as a wrong try.
        QVERIFY(!w.CheckP->isEnabled());
        QCOMPARE(int(w.stand.Fehlversuche), 0);

        fixture::click(w, w.CheckP); // disabled: nothing happens
        QCOMPARE(int(w.stand.Punkte), 250);

        // A new entry can be checked again although the field was disabled. The reduced fraction
        // earns 5 * 36 / 36 + 2 = 7 points, which takes 250 to 257.
        fixture::answer(w, QStringLiteral("1"), QStringLiteral("4"));
        QVERIFY(w.stand.Beantwortet);
        QCOMPARE(int(w.stand.Punkte), 257);
    }

    void fourWrongTriesCostAFifthEachAndRevealTheResult()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightRed, 9);
        w.stand.Punkte = w.stand.AnzeigePunkte = 100;
        // Each score is four fifths of the one before, rounded down: 100, 80, 64, then 51 from
        // 51.2 and 40 from 40.8.
        const QList<int> scores{80, 64, 51, 40};
        for (int attempt = 1; attempt <= 4; ++attempt) {
            // The tries are 2/3, 3/3, 4/3 and 5/3, none of them equal to 1/4.
            fixture::answer(w, QString::number(attempt + 1), QStringLiteral("3"));
            QCOMPARE(int(w.stand.AnzeigePunkte), scores[attempt - 1]);
            QCOMPARE(w.CheckP->isHidden(), attempt == 4);
            QCOMPARE(w.stand.Beantwortet, attempt == 4);
        }
        // The fourth wrong try closes the question and sets the counter back, so the next question
        // starts with all its tries.
        QCOMPARE(int(w.stand.Fehlversuche), 0);
        QVERIFY(w.AufgabeM->toPlainText().startsWith(
            QStringLiteral("Das ist leider zum 4. Mal falsch! Ich zeige dir jetzt das richtige Ergebnis")));
        // A blank replaces the equals sign, because the entry left standing beside the revealed
        // result is not equal to it.
        QCOMPARE(w.GleichL->text(), QStringLiteral(" "));
        QCOMPARE(w.ZaehlerL->text(), QStringLiteral("1"));
    }

    void aZeroDenominatorResetsTheScoreAndFinishesTheQuestion()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightGreen, 12);
        w.stand.Punkte = w.stand.AnzeigePunkte = 50;
        QStringList shown;
        QObject context;
        // Both messages come and go within the one call to answer, so the text is sampled at every
        // tick. The first 20 characters are enough to tell them apart, and the strings looked for
        // below are exactly that long.
        fixture::onTick(w, &context, [&] { shown << w.AufgabeM->toPlainText().left(20); });
        // A minus sign does not get round the rule: -0 counts as a zero denominator.
        fixture::answer(w, QStringLiteral("3"), QStringLiteral("-0"));
        QCOMPARE(int(w.stand.Punkte), 0);
        QCOMPARE(w.PunkteL->text(), QStringLiteral("0"));
        QVERIFY(w.stand.Beantwortet);
        QVERIFY(w.CheckP->isHidden());
        QCOMPARE(w.GleichL->text(), QStringLiteral(" "));
        // The forbidden zero is replaced by 1 in the entry itself, so it does not stay in the
        // field.
        QCOMPARE(w.NennerE->text(), QStringLiteral("1"));
        QCOMPARE(w.HintL->text(), QStringLiteral("Du hast den VERBOTENEN\nNenner 0 eingegeben!!!"));
        // The zero message stands first; the count from 50 down to 0 then leaves level 2.
        QVERIFY(shown.contains(QStringLiteral("Du hast den schlimms")));
        QVERIFY(shown.contains(QStringLiteral("Oh! Damit rutschst d")));
        QCOMPARE(int(w.stand.Niveau), 1);
    }

    // An empty field stops the check before anything is judged. The denominator comes first and is
    // filled with 1, then the numerator with 0, one per click; neither click counts as a wrong
    // try.
    void emptyEntriesAreFilledOneCheckAtATime()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightGreen, 12);
        fixture::click(w, w.CheckP);
        QCOMPARE(w.NennerE->text(), QStringLiteral("1"));
        QCOMPARE(w.ZaehlerE->text(), QString());
        QVERIFY(w.NennerE->hasFocus());
        QCOMPARE(w.HintL->text(), QStringLiteral("Du hast (noch) keinen\nNenner eingegeben!"));
        QVERIFY(w.stand.HinweisFehler);
        fixture::click(w, w.CheckP);
        QCOMPARE(w.ZaehlerE->text(), QStringLiteral("0"));
        QCOMPARE(w.HintL->text(), QStringLiteral("Du hast (noch) keinen\nZähler eingegeben!"));
        QCOMPARE(int(w.stand.Fehlversuche), 0);
        fixture::click(w, w.CheckP); // 0 over 1 is judged now: wrong
        QCOMPARE(int(w.stand.Fehlversuche), 1);
        QVERIFY(w.HintP->isHidden());
    }

    void anEntryThatIsNoNumberIsReplaced_data()
    {
        QTest::addColumn<QString>("zaehler");
        QTest::addColumn<QString>("nenner");
        QTest::addColumn<QString>("zaehlerAfter");
        QTest::addColumn<QString>("nennerAfter");
        // The expected fraction is zero, so a numerator replaced by 0, or a denominator replaced
        // by 1 under a numerator of 0, still gives a right answer. This shows that a replaced
        // entry is judged in the same check, whereas an empty one ends it. Read in base 16, 1a
        // would be a number; it has to be refused.
        QTest::newRow("letters") << "abc" << "4" << "0" << "4";
        QTest::newRow("a digit of base 16 only, numerator") << "1a" << "4" << "0" << "4";
        QTest::newRow("a digit of base 16 only, denominator") << "0" << "1a" << "0" << "1";
    }
    void anEntryThatIsNoNumberIsReplaced()
    {
        QFETCH(QString, zaehler);
        QFETCH(QString, nenner);
        QFETCH(QString, zaehlerAfter);
        QFETCH(QString, nennerAfter);
        Game g;
        TMosaikaF &w = g.w;
        fixture::boardWithCount(w, game::Yellow, 36);
        fixture::ask(w, game::LightGreen); // no light green cell: 0 over 36
        fixture::answer(w, zaehler, nenner);
        QCOMPARE(w.ZaehlerE->text(), zaehlerAfter);
        QCOMPARE(w.NennerE->text(), nennerAfter);
        QVERIFY(w.stand.Beantwortet);
        QCOMPARE(w.AufgabeM->toPlainText(), QStringLiteral("Jawohl! Der Bruch bringt`s!"));
        // A zero fraction keeps the number of cells as its denominator: the reference is 0/36, not
        // 0/1.
        QCOMPARE(w.NennerL->text(), QStringLiteral("36"));
        QCOMPARE(w.ZaehlerL->text(), QStringLiteral("0"));
    }

    void aSumQuestionCountsBothShades_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("sum");
        QTest::addColumn<int>("light");
        QTest::addColumn<int>("dark");
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("n");
        // 6 light and 6 dark cells make 12 of 36, which reduces to 1/3. The other two rows leave
        // one shade empty, so a sum must also work when only the other shade is on the board.
        QTest::newRow("green, 6 light and 6 dark of 36") << 6 << 5 << 6 << 6 << 1 << 3;
        QTest::newRow("green, one light cell of 36") << 6 << 5 << 1 << 0 << 1 << 36;
        QTest::newRow("red, one dark cell of 144") << 12 << 6 << 0 << 1 << 1 << 144;
    }
    void aSumQuestionCountsBothShades()
    {
        QFETCH(int, size);
        QFETCH(int, sum);
        QFETCH(int, light);
        QFETCH(int, dark);
        QFETCH(int, z);
        QFETCH(int, n);
        Game g;
        TMosaikaF &w = g.w;
        w.stand.Niveau = 6;
        w.stand.Punkte = w.stand.AnzeigePunkte = 500;
        // The first cells in the light shade, the next in the dark one, the rest yellow.
        fixture::paintBoard(w, size, size, [&](int i, int j) {
            // k numbers the cells row by row. Sum 5 is made of colours 1 and 3, sum 6 of colours 2
            // and 4, so the light shade is sum - 4 and the dark one sum - 2.
            const int k = i * size + j;
            return k < light ? sum - 4 : (k < light + dark ? sum - 2 : 0);
        });
        fixture::ask(w, sum);
        QVERIFY(w.AufgabeM->toPlainText().contains(QStringLiteral("SUMME der Anteile aller %1en")
                                                        .arg(QString::fromStdString(game::FarbnameGross(std::uint8_t(sum))))));
        fixture::answer(w, QString::number(z), QString::number(n));
        QVERIFY(w.stand.Beantwortet);
        QCOMPARE(w.ZaehlerL->text(), QString::number(z));
        QCOMPARE(w.NennerL->text(), QString::number(n));
        QCOMPARE(w.stand.Brueche[sum], (game::TBruch{std::uint8_t(z), std::uint8_t(n)}));
        // The bonus grows with the board: at level 6 a board of 36 cells gives 6 + 2 = 8 points,
        // one of 144 cells 24 + 2 = 26.
        QCOMPARE(int(w.stand.Punkte), 500 + 6 * size * size / 36 + 2);
    }

    // The sign stands on the colour asked about; a sum shows the light shade framed by
    // the dark one. Read from the window as the player sees it.
    void theEqualsSignTakesTheColourOfTheQuestion_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("sign");
        QTest::addColumn<QColor>("frame");
        QTest::newRow("yellow") << 0 << QColor(255, 255, 0) << QColor(255, 255, 0);
        QTest::newRow("light green") << 1 << QColor(0, 255, 0) << QColor(0, 255, 0);
        QTest::newRow("light red") << 2 << QColor(255, 0, 0) << QColor(255, 0, 0);
        QTest::newRow("dark green") << 3 << QColor(0, 102, 0) << QColor(0, 102, 0);
        QTest::newRow("dark red") << 4 << QColor(102, 0, 0) << QColor(102, 0, 0);
        QTest::newRow("green sum") << 5 << QColor(0, 255, 0) << QColor(0, 102, 0);
        QTest::newRow("red sum") << 6 << QColor(255, 0, 0) << QColor(102, 0, 0);
    }
    void theEqualsSignTakesTheColourOfTheQuestion()
    {
        QFETCH(int, index);
        QFETCH(QColor, sign);
        QFETCH(QColor, frame);
        Game g;
        TMosaikaF &w = g.w;
        w.stand.Niveau = 6;
        // The first index picks the colour, so all five colours are on the board and each question
        // in the table has cells to count.
        fixture::paintBoard(w, 6, 6, [](int i, int) { return i % 5; });
        fixture::ask(w, index);
        const QImage image = w.grab().toImage();
        // The picture covers the whole window, so the corners of label and panel are converted to
        // window coordinates before the offsets are added.
        const QPoint label = w.GleichL->mapTo(&w, QPoint(0, 0));
        const QPoint panel = w.GleichP->mapTo(&w, QPoint(0, 0));
        QCOMPARE(image.pixelColor(label + QPoint(2, 2)), sign);        // beside the "="
        QCOMPARE(image.pixelColor(label + QPoint(38, 66)), sign);
        QCOMPARE(image.pixelColor(panel + QPoint(24, 8)), frame);      // above the label
        QCOMPARE(image.pixelColor(panel + QPoint(24, 93)), frame);     // below it
        QCOMPARE(image.pixelColor(panel + QPoint(1, 50)), frame);      // left of it
    }

    // After a wrong-answer message the game pauses for exactly 20 ticks before it goes
    // on: with nothing to count the check returns then, else the count's first step comes.
    // The idle counter, zeroed by the check, counts the handled ticks.
    void aWrongAnswerPausesForTwentyTicks_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("ticksToReturn");
        // With 100 points shown the wrong answer costs 20. They are counted down one per tick
        // after the pause of 20 ticks, so the check returns after 40.
        QTest::newRow("nothing to count") << 0 << 20;
        QTest::newRow("20 points to count down") << 100 << 40;
    }
    void aWrongAnswerPausesForTwentyTicks()
    {
        QFETCH(int, shown);
        QFETCH(int, ticksToReturn);
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightRed, 9);
        w.stand.Punkte = w.stand.AnzeigePunkte = std::uint16_t(shown);
        // The entries are typed before the handlers are connected and the check is clicked last,
        // so the handlers see just what the check causes.
        fixture::typeInto(w.ZaehlerE, QStringLiteral("1"));
        fixture::typeInto(w.NennerE, QStringLiteral("2"));

        QObject context;
        // -1 means not seen yet. Each handler stores a tick only while its variable is negative,
        // so later changes cannot overwrite the first one.
        int atMessage = -1;
        int atFirstCount = -1;
        // Both connections are bound to context, which is destroyed before the window, so neither
        // handler can run while the window is being taken down.
        connect(w.AufgabeM, &QTextEdit::textChanged, &context, [&] {
            if (atMessage < 0 && w.AufgabeM->toPlainText().startsWith(QStringLiteral("Das ist leider falsch!")))
                atMessage = w.stand.Ruhezeit;
        });
        connect(w.PunkteL, &ui::Label::textChanged, &context, [&] {
            if (atFirstCount < 0)
                atFirstCount = w.stand.Ruhezeit;
        });
        fixture::click(w, w.CheckP);

        // The message appears before the first tick is handled, so the whole pause lies after it.
        QCOMPARE(atMessage, 0);
        QCOMPARE(int(w.stand.Ruhezeit), ticksToReturn);
        // With nothing to count the score label never changes, and the mark stays at -1.
        QCOMPARE(atFirstCount, shown > 0 ? 20 : -1);
        QCOMPARE(int(w.stand.AnzeigePunkte), shown * 4 / 5);
    }

    void checksBeforeTheFirstBoardJudgeZeroOverZero()
    {
        Game g;
        TMosaikaF &w = g.w;
        w.DokuM->hide();
        // The first two clicks fill in the empty denominator and numerator; the third one judges 0
        // over 1 against the reference 0 over 0 and accepts it. With no cells the bonus is 0, so
        // only the fixed 2 points are earned.
        for (int i = 0; i < 3; ++i)
            fixture::click(w, w.CheckP);
        QCOMPARE(w.AufgabeM->toPlainText(), QStringLiteral("Jawohl! Der Bruch bringt`s!"));
        QCOMPARE(int(w.stand.Punkte), 2);
        QCOMPARE(w.stand.Brueche[0], (game::TBruch{0, 0}));
    }

    void aWrongTryNamesTheColourAndKeepsTheQuestionOpen()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightGreen, 12);
        fixture::answer(w, QStringLiteral("1"), QStringLiteral("2"));
        QCOMPARE(w.AufgabeM->toPlainText(),
                 QStringLiteral("Das ist leider falsch!  Bitte korrigiere deine Eingabe!  Gesucht ist "
                                "der Anteil der HELLGRÜNen an allen farbigen Quadraten!"));
        QVERIFY(!w.stand.Beantwortet);
        QVERIFY(w.HintP->isHidden());
        // The sign stays while the question is open; it gives way to a blank only when the result
        // is revealed after a failure.
        QCOMPARE(w.GleichL->text(), QStringLiteral("="));
    }
};

QTEST_MAIN(AnswerTest)
#include "tst_answer.moc"
