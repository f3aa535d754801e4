// SPDX-License-Identifier: GPL-3.0-or-later
// The sum row below the board.

#include "game_fixture.h"

using fixture::Game;

namespace {

// isHidden() reads the widget's own flag, so a label counts as shown here even while the panel
// around it is hidden; isVisible() would answer no for both. The name must belong to a child of
// the window, since the pointer found is used at once.
bool shown(const TMosaikaF &w, const char *name)
{
    return !w.findChild<QWidget *>(QString::fromLatin1(name))->isHidden();
}

// Reads through the property system, so one helper serves labels of whatever class, as long as
// they have a text property.
QString text(const TMosaikaF &w, const char *name)
{
    return w.findChild<QWidget *>(QString::fromLatin1(name))->property("text").toString();
}

} // namespace

// The tests store fractions in Brueche, call SummandZeigen and SummenLoeschen, and read the labels
// back by object name. Order matters: the clear sets every stored fraction to 0 over 1, so a
// fraction meant to be seen is stored after it.
class SumRowTest : public QObject {
    Q_OBJECT

private slots:
    void clearingHidesAndEmptiesEverything()
    {
        Game g;
        TMosaikaF &w = g.w;
        // A stored fraction and a shown summand give the clear something to undo.
        w.stand.Brueche[6] = {3, 4};
        w.SummandZeigen(2, true);
        w.SummenLoeschen();
        for (const char *name : {"zgbL", "ngbL", "zhgnL", "nhgnL", "zhrtL", "nhrtL", "zdgnL", "ndgnL",
                                 "zdrtL", "ndrtL"}) {
            QVERIFY(!shown(w, name));
            QCOMPARE(text(w, name), QString());
        }
        for (const char *name : {"BruchstrichGelbL", "BruchstrichHGruenL", "BruchstrichHRotL",
                                 "BruchstrichDGruenL", "BruchstrichDRotL", "plus1L", "plus2L", "plus3L",
                                 "plus4L", "gleich1L", "SummenP"})
            QVERIFY(!shown(w, name));
        for (const game::TBruch &b : w.stand.Brueche)
            QCOMPARE(b, (game::TBruch{0, 1}));
    }

    void showingASummandWritesItsFractionAndShowsThePanel()
    {
        Game g;
        TMosaikaF &w = g.w;
        w.stand.Niveau = 3;
        w.SummenLoeschen();
        w.stand.Brueche[3] = {5, 12};
        w.SummandZeigen(3, true);
        QVERIFY(shown(w, "SummenP"));
        QCOMPARE(text(w, "zdgnL"), QStringLiteral("5"));
        QCOMPARE(text(w, "ndgnL"), QStringLiteral("12"));
        QVERIFY(shown(w, "BruchstrichDGruenL"));
        QVERIFY(shown(w, "plus3L"));
        // A summand not stored since the clear shows 0 over 1.
        w.SummandZeigen(4, true);
        QCOMPARE(text(w, "zdrtL"), QStringLiteral("0"));
        QCOMPARE(text(w, "ndrtL"), QStringLiteral("1"));
    }

    void hidingAnySummandHidesTheWholeRowUntilTheNextIsShown()
    {
        Game g;
        TMosaikaF &w = g.w;
        w.stand.Niveau = 6;
        w.SummenLoeschen();
        w.stand.Brueche[1] = {1, 6};
        w.SummandZeigen(1, true);
        w.SummandZeigen(3, false);
        QVERIFY(!shown(w, "SummenP"));
        QVERIFY(shown(w, "zhgnL"));
        QVERIFY(!shown(w, "plus3L"));
        // The stored fraction changes while the labels of summand 1 stand as written. That the
        // numerator still reads "1" and not "9" below shows that index 5 does not rewrite it.
        w.stand.Brueche[1] = {9, 9};
        w.SummandZeigen(5, true); // a sum colour only shows the panel
        QVERIFY(shown(w, "SummenP"));
        QCOMPARE(text(w, "zhgnL"), QStringLiteral("1"));
        w.SummandZeigen(6, false);
        QVERIFY(!shown(w, "SummenP"));
    }

    void plusSignsAndTheWholeFollowTheLevel_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<bool>("yellowPlusAndWhole");
        QTest::addColumn<bool>("lightRedPlus");
        // The yellow plus and the whole begin at level 2, the light red plus at level 3. Level 6
        // makes sure that they stay on above those levels.
        QTest::newRow("level 1") << 1 << false << false;
        QTest::newRow("level 2") << 2 << true << false;
        QTest::newRow("level 3") << 3 << true << true;
        QTest::newRow("level 6") << 6 << true << true;
    }
    void plusSignsAndTheWholeFollowTheLevel()
    {
        QFETCH(int, niveau);
        QFETCH(bool, yellowPlusAndWhole);
        QFETCH(bool, lightRedPlus);
        Game g;
        TMosaikaF &w = g.w;
        w.stand.Niveau = std::uint8_t(niveau);
        w.SummenLoeschen();
        w.SummandZeigen(0, true);
        w.SummandZeigen(2, true);
        w.SummandZeigen(4, true);
        QCOMPARE(shown(w, "plus1L"), yellowPlusAndWhole);
        QCOMPARE(shown(w, "gleich1L"), yellowPlusAndWhole);
        QCOMPARE(shown(w, "plus2L"), lightRedPlus);
        QVERIFY(shown(w, "plus4L"));
        w.SummandZeigen(4, false);
        QVERIFY(!shown(w, "plus4L"));
        QVERIFY(!shown(w, "zdrtL"));
        // At level 1 gleich1L was hidden before this call too, so the check below tells something
        // from level 2 on.
        w.SummandZeigen(0, false);
        QVERIFY(!shown(w, "gleich1L"));
    }
};

QTEST_MAIN(SumRowTest)
#include "tst_sum_row.moc"
