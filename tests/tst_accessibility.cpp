// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the window, and what it reads out as the game goes on.

#include "flow/accessible_texts.h"
#include "flow/hints.h"
#include "aids.h"
#include "announcer.h"
#include "board_reader.h"
#include "form_layout.h"
#include "flow/question_text.h"
#include "game/levels.h"
#include "game/penalty.h"
#include "game_fixture.h"
#include "screen_reader.h"

using fixture::Game;
using fixture::ScreenReader;

namespace {

struct Node {
    QString component;
    QString name;
    QString description;
    QAccessible::Role role = QAccessible::NoRole;
    bool shown = false;
};

void walk(QAccessibleInterface *iface, QList<Node> &nodes)
{
    nodes << Node{iface->object() ? iface->object()->objectName() : QString(),
                  iface->text(QAccessible::Name), iface->text(QAccessible::Description),
                  iface->role(), !iface->state().invisible};
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), nodes);
}

// Every node reached from the window, as an assistive tool walks it.
QList<Node> tree(TMosaikaF &w)
{
    QList<Node> nodes;
    walk(QAccessible::queryAccessibleInterface(&w), nodes);
    return nodes;
}

Node find(const QList<Node> &nodes, const QString &component)
{
    for (const Node &node : nodes) {
        if (node.component == component)
            return node;
    }
    return {};
}

QString nameOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// Lets the gathered messages be read out.
void settle(TMosaikaF &w)
{
    QVERIFY(fixture::runTicks(w, 3));
}

// Gives the window the focus, as a click on it would; a bare X server does not by itself.
void activate(TMosaikaF &w)
{
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// Whether a live accessibility bus listens (tst_accessibility_on_bus).
bool onBus()
{
    return qEnvironmentVariableIsSet("MOSAIKA_ON_BUS");
}

// Waits until Qt has found the bus, and gives the window the focus.
void listen(TMosaikaF &w)
{
    QVERIFY(fixture::runUntil([] { return QAccessible::isActive(); }));
    activate(w);
}

// Poses a question, answers it wrongly, then rightly; returns what was announced.
QStringList wrongThenRight(TMosaikaF &w)
{
    QStringList heard;
    QObject context;
    QObject::connect(&w.aids->announcer(), &ui::Announcer::announced, &context,
                     [&heard](const QString &message) { heard << message; });
    fixture::questionAbout(w, game::LightGreen, 12);
    settle(w);
    fixture::answer(w, QStringLiteral("1"), QStringLiteral("2"));
    settle(w);
    fixture::answer(w, QStringLiteral("1"), QStringLiteral("3"));
    settle(w);
    return heard;
}

// The question, the correction, then the praise (one of three, as the memo shows it) with
// the level and the score the count ended on.
QStringList expectedFor(const TMosaikaF &w)
{
    return {QString::fromStdString(flow::AufgabeText(game::LightGreen, 1)).simplified(),
            QString::fromStdString(game::Fehlerfolge(1, 1, game::LightGreen).Meldung).simplified(),
            w.AufgabeM->toPlainText().simplified()
                + QStringLiteral(" Niveau: Anfänger(innen) Punkte: 3")};
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void theControlsAChildReachesHaveGermanNamesAndRoles_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<bool>("described");
        const auto row = [](const char *component, const char *name, QAccessible::Role role,
                            bool described) {
            QTest::newRow(component) << QString::fromLatin1(component) << QString::fromUtf8(name)
                                     << role << described;
        };
        row("SpielP", "Spielfeld", QAccessible::Grouping, true);
        row("ZaehlerE", "Zähler", QAccessible::EditableText, true);
        row("NennerE", "Nenner", QAccessible::EditableText, true);
        row("CheckB", "Lösung prüfen", QAccessible::Button, true);
        row("StartB", "Starten (neues Spielfeld)", QAccessible::Button, true);
        row("WeiterB", "Weiter (gleiches Spielfeld)", QAccessible::Button, true);
        row("EndeP", "Programm-Ende", QAccessible::Button, true);
        row("PunkteL", "Punkte: 0", QAccessible::StaticText, true);
        row("MeldungL", "Level:", QAccessible::StaticText, true);
        row("AufgabeM", "Aufgabe", QAccessible::EditableText, true);
        row("DokuM", "Anleitung", QAccessible::EditableText, true);
        row("WidmungsM", "Widmung", QAccessible::EditableText, true);
        row("HymneM", "Siegerehrung", QAccessible::EditableText, true);
        row("HintL", "Hinweis: Klicke nach der Eingabe auf das blaue Fragezeichen!",
            QAccessible::StaticText, false);
        row("TitelP", "Mosaika", QAccessible::Button, true);
    }
    void theControlsAChildReachesHaveGermanNamesAndRoles()
    {
        QFETCH(QString, component);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        QFETCH(bool, described);
        Game g;
        const Node node = find(tree(g.w), component);
        // With an assistive technology active, the board is a table the keys walk.
        if (component == QLatin1String("SpielP") && g.w.aids->reader().enabled())
            role = QAccessible::Table;
        QCOMPARE(node.component, component);
        QCOMPARE(node.name, name);
        QCOMPARE(node.role, role);
        QCOMPARE(!node.description.isEmpty(), described);
    }

    void everyNamedComponentIsInTheTreeAndNoShownOneReadsAnInternalName()
    {
        Game g;
        const QList<Node> nodes = tree(g.w);
        for (const flow::AccessibleText &row : flow::accessibleTexts()) {
            const bool presented = row.kind != flow::AccessibleKind::Unpresented;
            QVERIFY2(find(nodes, QLatin1String(row.component)).component.isEmpty() != presented,
                     row.component);
        }

        QStringList internal;
        for (const ui::PartRow &row : ui::formLayout())
            internal << QLatin1String(row.name);
        for (const Node &node : nodes) {
            // Qt's own parts of a text box carry no names of their own.
            if (!node.shown || node.component.startsWith(QLatin1String("qt_"))
                || node.role == QAccessible::ScrollBar)
                continue;
            QVERIFY2(!node.name.isEmpty(), qPrintable(node.component));
            QVERIFY2(!internal.contains(node.name), qPrintable(node.name));
        }
    }

    // Each thing to press once, as the control that takes the keyboard focus; the board
    // once, not inside a frame of the same name. Every node knows its parent, as tools that
    // walk upwards need.
    void eachActionIsOneControlTheOneThatTakesTheFocus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("component");
        QTest::addColumn<bool>("focusable");
        QTest::newRow("start") << "Starten (neues Spielfeld)" << "StartB" << true;
        QTest::newRow("continue") << "Weiter (gleiches Spielfeld)" << "WeiterB" << true;
        QTest::newRow("check") << "Lösung prüfen" << "CheckB" << true;
        QTest::newRow("title") << "Mosaika" << "TitelP" << false;
        QTest::newRow("board") << "Spielfeld" << "SpielP" << false;
    }
    void eachActionIsOneControlTheOneThatTakesTheFocus()
    {
        QFETCH(QString, name);
        QFETCH(QString, component);
        QFETCH(bool, focusable);
        Game g;
        QStringList named;
        for (const Node &node : tree(g.w)) {
            if (node.name == name)
                named << node.component;
        }
        QCOMPARE(named, QStringList{component});
        auto *widget = g.w.findChild<QWidget *>(component);
        // The board is a control of its own while an assistive technology is active.
        if (widget == g.w.SpielP)
            focusable = g.w.aids->reader().enabled();
        QCOMPARE(bool(widget->focusPolicy() & Qt::TabFocus), focusable);
    }

    void everyNodeKnowsItsParent()
    {
        Game g;
        const std::function<void(QAccessibleInterface *)> check = [&](QAccessibleInterface *iface) {
            for (int i = 0; i < iface->childCount(); ++i) {
                QAccessibleInterface *child = iface->child(i);
                QVERIFY(child);
                QCOMPARE(child->parent(), iface);
                QCOMPARE(iface->indexOfChild(child), i);
                check(child);
            }
        };
        check(QAccessible::queryAccessibleInterface(&g.w));
    }

    void aCellIsNamedByItsColourAndPlaceAndRenamedWhenItChanges()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::paintBoard(w, 6, 12, [](int i, int j) { return (i + j) % 5; });
        QCOMPARE(nameOf(w.Chips[0]), QStringLiteral("gelb, Zeile 1, Spalte 1"));
        QCOMPARE(nameOf(w.Chips[1 * 12 + 3]), QStringLiteral("dunkelrot, Zeile 2, Spalte 4"));
        QCOMPARE(nameOf(w.Chips[5 * 12 + 11]), QStringLiteral("hellgrün, Zeile 6, Spalte 12"));
        ui::setColour(w.Chips[0], ui::fromBgr(game::Farben[game::LightRed]));
        QCOMPARE(nameOf(w.Chips[0]), QStringLiteral("hellrot, Zeile 1, Spalte 1"));
    }

    void theSumRowReadsAsOneSum()
    {
        Game g;
        TMosaikaF &w = g.w;
        w.SummenLoeschen();
        w.stand.Niveau = 2;
        w.stand.Brueche[game::LightGreen] = {1, 3};
        w.SummandZeigen(game::LightGreen, true);
        QCOMPARE(nameOf(w.SummenP), QStringLiteral("Summe: hellgrün 1/3"));
        w.stand.Brueche[game::Yellow] = {2, 3};
        w.SummandZeigen(game::Yellow, true);
        QCOMPARE(nameOf(w.SummenP), QStringLiteral("Summe: gelb 2/3 + hellgrün 1/3 = 1 (Ganzes)"));
    }

    void aControlThatActsIsPressedLikeAButton()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightGreen, 12);
        w.ZaehlerE->setText(QStringLiteral("1"));
        w.NennerE->setText(QStringLiteral("3"));

        QAccessible::queryAccessibleInterface(w.WeiterB)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QVERIFY(!w.stand.Weiterklick); // disabled while a question is open

        QAccessibleActionInterface *check = QAccessible::queryAccessibleInterface(w.CheckB)->actionInterface();
        QVERIFY(check->actionNames().contains(QAccessibleActionInterface::pressAction()));
        check->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(fixture::runUntil([&w] { return w.stand.Beantwortet; })); // a button's press is animated

        // The end panel has no button beneath: it acts itself.
        QVERIFY(QAccessible::queryAccessibleInterface(w.EndeP)->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }

    void theSetUpIsNotReadOut()
    {
        Game g;
        QSignalSpy said(&g.w.aids->announcer(), &ui::Announcer::announced);
        settle(g.w);
        QCOMPARE(said.count(), 0);
    }

    // A question, a wrong answer and a right one: the child hears the question, the
    // correction, then the praise with the new score, each once and whole, on the alert.
    // No message doubles as a description: the focus moves with the questions, and a
    // screen reader would read it with the focus and then again from the alert.
    void aQuestionAnsweredWronglyThenRightlyIsAnnounced()
    {
        Game g;
        TMosaikaF &w = g.w;
        const QStringList heard = wrongThenRight(w);
        QCOMPARE(heard, expectedFor(w));
        QAccessibleInterface *alert = QAccessible::queryAccessibleInterface(w.aids->announcer().alert());
        QCOMPARE(alert->role(), QAccessible::Notification);
        QCOMPARE(alert->text(QAccessible::Name), heard.last());
        for (const flow::AccessibleText &row : flow::accessibleTexts()) {
            if (auto *widget = w.findChild<QWidget *>(QLatin1String(row.component)))
                QCOMPARE(widget->accessibleDescription(), row.description);
        }
    }

    void whatAnotherComponentCoversIsHiddenFromAssistiveTools()
    {
        Game g;
        TMosaikaF &w = g.w;
        const auto shown = [](QWidget *widget) {
            return !QAccessible::queryAccessibleInterface(widget)->state().invisible;
        };
        QVERIFY(!shown(w.SpielP)); // the documentation lies over the board
        w.DokuMClick();
        fixture::questionAbout(w, game::LightGreen, 12);
        QVERIFY(shown(w.SpielP));
        QVERIFY(shown(w.Chips[0]));
        QVERIFY(!shown(w.ZaehlerL)); // the check field lies over the result
        fixture::answer(w, QStringLiteral("1"), QStringLiteral("3"));
        QVERIFY(shown(w.ZaehlerL));
        QCOMPARE(nameOf(w.ZaehlerL), QStringLiteral("Zähler der Lösung: 1"));
    }

    void aNewLevelIsAnnouncedWithoutRepeatingThePraise()
    {
        Game g;
        TMosaikaF &w = g.w;
        w.stand.Punkte = w.stand.AnzeigePunkte = 18;
        w.PunkteL->setText(QStringLiteral("18"));
        fixture::questionAbout(w, game::LightGreen, 12);
        settle(w);
        QSignalSpy said(&w.aids->announcer(), &ui::Announcer::announced);
        fixture::answer(w, QStringLiteral("1"), QStringLiteral("3"));
        const QString praise = w.AufgabeM->toPlainText().simplified();
        settle(w);

        QCOMPARE(said.count(), 2);
        const QString first = said[0][0].toString();
        QCOMPARE(first.count(praise), 1);
        QVERIFY(first.contains(QStringLiteral("Wow!!! Du hast das nächsthöhere Niveau erreicht!")));
        QCOMPARE(said[1][0].toString(), QStringLiteral("Punkte: 21 Niveau: Fortgeschrittene"));
    }

    void theScoreIsAnnouncedOnceWhenItsCountEnds()
    {
        Game g;
        TMosaikaF &w = g.w;
        QSignalSpy said(&w.aids->announcer(), &ui::Announcer::announced);
        w.stand.Punkte = 15;
        w.PunkteZaehlen();
        settle(w);
        QCOMPARE(said.count(), 1);
        QCOMPARE(said[0][0].toString(), QStringLiteral("Niveau: Anfänger(innen) Punkte: 15"));
    }

    // The hint line's messages: a missing entry, the forbidden denominator, and the
    // standard hint back 15 s after an error hint.
    void theHintLinesMessagesAreReadOut_data()
    {
        QTest::addColumn<QString>("zaehler");
        QTest::addColumn<QString>("nenner");
        QTest::addColumn<QString>("hint");
        QTest::newRow("no denominator") << "1" << "" << "Du hast (noch) keinen Nenner eingegeben!";
        QTest::newRow("no numerator") << "" << "3" << "Du hast (noch) keinen Zähler eingegeben!";
        QTest::newRow("denominator 0") << "1" << "0" << "Du hast den VERBOTENEN Nenner 0 eingegeben!!!";
    }
    void theHintLinesMessagesAreReadOut()
    {
        QFETCH(QString, zaehler);
        QFETCH(QString, nenner);
        QFETCH(QString, hint);
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightGreen, 12);
        settle(w);
        QSignalSpy said(&w.aids->announcer(), &ui::Announcer::announced);
        fixture::answer(w, zaehler, nenner);
        settle(w);
        QCOMPARE(said.count(), 1);
        QVERIFY2(said[0][0].toString().contains(hint), qPrintable(said[0][0].toString()));

        if (w.HintP->isHidden())
            return; // the forbidden denominator is a wrong try: no error hint stays
        said.clear();
        QVERIFY(fixture::runTicks(w, 150 + ui::Announcer::SettleTicks + 1));
        QCOMPARE(said.count(), 1);
        QCOMPARE(said[0][0].toString(), QStringLiteral("Klicke nach der Eingabe auf das blaue Fragezeichen!"));
    }

    // Enter on a wrong answer nobody changed checks nothing; the child hears why, from the
    // screen reader alone: the window shows no new message.
    void enterOnAnUnchangedWrongAnswerSaysItMustBeChangedFirst()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightGreen, 12);
        fixture::answer(w, QStringLiteral("1"), QStringLiteral("2"));
        settle(w);
        const QString memo = w.AufgabeM->toPlainText();
        QSignalSpy said(&w.aids->announcer(), &ui::Announcer::announced);
        fixture::press(w, Qt::Key_Return);
        QCOMPARE(said.count(), 1);
        QCOMPARE(said[0][0].toString(), QString::fromStdString(flow::AntwortUnveraendert()));
        QCOMPARE(nameOf(w.aids->announcer().alert()), QString::fromStdString(flow::AntwortUnveraendert()));
        QCOMPARE(w.stand.Fehlversuche, 1);
        QCOMPARE(w.AufgabeM->toPlainText(), memo);
        QCOMPARE(w.CheckP->text(), QStringLiteral("No!"));

        // The check button, reached by Tab and pressed with the space bar, says the same and
        // judges nothing either.
        said.clear();
        QTest::keyClick(w.CheckB, Qt::Key_Space);
        QCOMPARE(said.count(), 1);
        QCOMPARE(said[0][0].toString(), QString::fromStdString(flow::AntwortUnveraendert()));
        QCOMPARE(w.stand.Fehlversuche, 1);

        // Changed, the answer is checked again: no such line.
        said.clear();
        fixture::typeInto(w.NennerE, QStringLiteral("3"));
        fixture::press(w, Qt::Key_Return);
        settle(w);
        QVERIFY(w.stand.Beantwortet);
        for (const QList<QVariant> &message : said)
            QVERIFY(message[0].toString() != QString::fromStdString(flow::AntwortUnveraendert()));
    }

    void theVictoryIsAnnouncedAlthoughTheClockStops()
    {
        Game g;
        TMosaikaF &w = g.w;
        QSignalSpy said(&w.aids->announcer(), &ui::Announcer::announced);
        w.stand.Niveau = 7;
        fixture::click(w, w.StartP);
        QCOMPARE(said.count(), 1);
        QCOMPARE(said[0][0].toString(),
                 QStringLiteral("Herzlichen Glückwunsch! Du hast mich geschafft - ich gebe auf!!!"));
    }

    // The same, through the accessibility events a screen reader gets. Only a live
    // accessibility bus delivers them; tst_accessibility_on_bus runs this file on one.
    void aScreenReaderHearsAQuestionAnsweredWronglyThenRightly()
    {
        if (!onBus())
            QSKIP("needs a live accessibility bus (tst_accessibility_on_bus)");
        Game g;
        TMosaikaF &w = g.w;
        listen(w);
        ScreenReader reader;
        wrongThenRight(w);
        QCOMPARE(reader.heard, expectedFor(w));
        QCOMPARE(reader.alertEvents, reader.heard.size());
        QCOMPARE(reader.described, QStringList());
    }

    // A board started by Enter: the focus goes from the start button to the numerator in
    // one step, and a screen reader hears "Zähler" once. Levels 3 and 6 pass a continue
    // gate that ends at once on the way.
    void aBoardStartMovesTheFocusOnce_data()
    {
        QTest::addColumn<int>("punkte");
        QTest::newRow("level 1") << 0;
        QTest::newRow("level 2") << 20;
        QTest::newRow("level 3") << 60;
        QTest::newRow("level 6") << 400;
    }
    void aBoardStartMovesTheFocusOnce()
    {
        QFETCH(int, punkte);
        Game g;
        TMosaikaF &w = g.w;
        if (onBus())
            listen(w);
        w.stand.Punkte = w.stand.AnzeigePunkte = std::uint16_t(punkte);
        w.stand.Niveau = game::NiveauFuer(w.stand.Punkte);
        QCOMPARE(QApplication::focusWidget(), w.StartB);

        QList<QWidget *> moves;
        QObject context;
        connect(qApp, &QApplication::focusChanged, &context,
                [&moves](QWidget *, QWidget *now) { moves << now; });
        std::unique_ptr<ScreenReader> reader;
        if (onBus())
            reader = std::make_unique<ScreenReader>();
        QList<QWidget *> seen;
        QStringList heard;
        fixture::onTick(w, &context, [&] {
            if (w.HintP->isHidden() || w.stand.Beantwortet || w.stand.Beenden)
                return;
            seen = moves;
            heard = reader ? reader->focused : QStringList();
            w.stand.Beenden = true; // the question is open: enough
        });
        fixture::press(w, Qt::Key_Return);
        QCOMPARE(seen, QList<QWidget *>{w.ZaehlerE});
        if (reader)
            QCOMPARE(heard, QStringList{QStringLiteral("Zähler")});
    }

    // On a desktop with a screen reader the board is a table the keys walk, without any
    // option: the screen reader gets the cell under the cursor as it moves.
    void aScreenReaderReadsTheCellUnderTheCursor()
    {
        if (!onBus())
            QSKIP("needs a live accessibility bus (tst_accessibility_on_bus)");
        Game g;
        TMosaikaF &w = g.w;
        listen(w);
        fixture::paintBoard(w, 6, 12, [](int i, int j) { return (i + j) % 5; });
        fixture::ask(w, game::LightGreen);
        w.AufgabeM->setFocus(Qt::OtherFocusReason);
        ScreenReader reader;
        fixture::press(w, Qt::Key_Tab);
        settle(w);
        fixture::press(w, Qt::Key_Right);
        fixture::press(w, Qt::Key_Down);
        fixture::press(w, Qt::Key_End);
        QCOMPARE(reader.focused, (QStringList{QStringLiteral("Spielfeld"),
                                              QStringLiteral("gelb, Zeile 1, Spalte 1"),
                                              QStringLiteral("hellgrün, Zeile 1, Spalte 2"),
                                              QStringLiteral("hellrot, Zeile 2, Spalte 2"),
                                              QStringLiteral("hellrot, Zeile 2, Spalte 12")}));
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(w.SpielP);
        QCOMPARE(board->role(), QAccessible::Table);
        QVERIFY(board->tableInterface()->cellAt(1, 11)->state().focused);
    }

    void aScreenReaderLearnsWhenANameChanges()
    {
        if (!onBus())
            QSKIP("needs a live accessibility bus (tst_accessibility_on_bus)");
        Game g;
        TMosaikaF &w = g.w;
        listen(w);
        fixture::boardWithCount(w, game::LightGreen, 12);
        ScreenReader reader;
        ui::setColour(w.Chips[0], ui::fromBgr(game::Farben[game::LightRed]));
        w.stand.Punkte = 3;
        w.PunkteZaehlen();
        QVERIFY(reader.renamed.contains(w.Chips[0]));
        QVERIFY(reader.renamed.contains(w.PunkteL));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
