// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the player first sees it: layout, design colours, stacking, tab order.

#include "flow/memo_texts.h"
#include "flow/question_text.h"
#include "form_layout.h"
#include "game/judging.h"
#include "game/penalty.h"
#include "game_fixture.h"
#include "language/language.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>

using fixture::Game;

namespace {

// The point is in pixels of the image. It equals a window coordinate as long as the grab has a
// device pixel ratio of 1.
QColor pixel(const QImage &image, QPoint p)
{
    return image.pixelColor(p);
}

} // namespace

// Most tests build a bare TMosaikaF, which already has its layout, texts, fonts and timer, and so
// check the design state without a game. Where clicks or closing matter, a Game gives a window
// ready to be played. Components are found by object name or by member, and points are in window
// coordinates. The expected values of several tests depend on one another: moving a component
// changes the table of bounds and also the points that are clicked or sampled elsewhere.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowHasItsCaptionPlaceAndSize()
    {
        TMosaikaF w;
        QCOMPARE(w.objectName(), QStringLiteral("MosaikaF"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Mosaika II"));
        w.show();
        // Checked both directly after show() and after the events have run, since a late resize or
        // move would only be seen the second time.
        QCOMPARE(w.frameGeometry(), QRect(6, 7, 922, 719));
        QCoreApplication::processEvents();
        QCOMPARE(w.frameGeometry(), QRect(6, 7, 922, 719));
    }

    void everyComponentIsNamedAndUnderItsParent()
    {
        TMosaikaF w;
        int named = 0;
        // The layout table drives the test, so each row is looked up by the name it gives. A row
        // without a parent name belongs directly to the window.
        for (const ui::PartRow &row : ui::formLayout()) {
            QObject *part = w.findChild<QObject *>(QString::fromLatin1(row.name));
            QVERIFY2(part, row.name);
            ++named;
            // Parts that are not widgets, such as the timer, have no parent widget and are only
            // checked for being there.
            if (auto *widget = qobject_cast<QWidget *>(part)) {
                const QString parent = row.parent ? QString::fromLatin1(row.parent) : QStringLiteral("MosaikaF");
                QCOMPARE(widget->parentWidget()->objectName(), parent);
            }
        }
        // The loop alone would not notice a row dropped from the table, as it asks only for what
        // the table lists; the count does.
        QCOMPARE(named, 61);
        QVERIFY(qobject_cast<QTimer *>(w.findChild<QObject *>(QStringLiteral("Timer1"))));
    }

    // Window coordinates, as a player measures them on the screen.
    void componentsLieWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("text");
        QTest::newRow("HilfeL") << "HilfeL" << QRect(16, 608, 521, 65)
                                << "Doku-Text: Auf das Spielfeld (hier oben) klicken!";
        QTest::newRow("SpielfeldP") << "SpielfeldP" << QRect(16, 80, 521, 521) << "Spielfeld";
        QTest::newRow("SpielP") << "SpielP" << QRect(20, 84, 513, 513) << "SpielP";
        // A null QString() leaves the text unchecked, as for the memos, which have a test of their
        // own. An empty "" as for ArbeitsP is compared, and the component must then have no text.
        QTest::newRow("DokuM") << "DokuM" << QRect(16, 80, 521, 585) << QString();
        QTest::newRow("WidmungsM") << "WidmungsM" << QRect(16, 80, 881, 601) << QString();
        QTest::newRow("ArbeitsP") << "ArbeitsP" << QRect(552, 80, 345, 521) << "";
        // StartB and StartP share one rectangle, as do WeiterB and WeiterP: the push button lies
        // exactly under the panel that the player sees.
        QTest::newRow("StartB under StartP") << "StartB" << QRect(560, 552, 329, 33) << "Start (neues Feld)";
        QTest::newRow("StartP") << "StartP" << QRect(560, 552, 329, 33) << "Starten (neues Spielfeld)";
        QTest::newRow("WeiterB under WeiterP") << "WeiterB" << QRect(560, 512, 329, 33) << "Weiter (gleiches Feld)";
        QTest::newRow("WeiterP") << "WeiterP" << QRect(560, 512, 329, 33) << "Weiter (gleiches Spielfeld)";
        QTest::newRow("CheckB") << "CheckB" << QRect(808, 616, 75, 25) << "CheckB";
        QTest::newRow("EndeP") << "EndeP" << QRect(552, 608, 345, 65) << "Programm-Ende";
        QTest::newRow("HintP") << "HintP" << QRect(568, 516, 313, 65) << "HintP";
        QTest::newRow("AufgabeM") << "AufgabeM" << QRect(560, 96, 329, 169) << QString();
        QTest::newRow("ZaehlerE") << "ZaehlerE" << QRect(632, 288, 73, 45) << "";
        QTest::newRow("NennerE") << "NennerE" << QRect(632, 360, 73, 45) << "";
        QTest::newRow("CheckP over ErgebnisP") << "CheckP" << QRect(776, 280, 105, 137) << "?";
        QTest::newRow("ErgebnisP") << "ErgebnisP" << QRect(776, 280, 105, 137) << "";
        QTest::newRow("ZaehlerL") << "ZaehlerL" << QRect(792, 296, 73, 41) << "Zähler";
        QTest::newRow("NennerL") << "NennerL" << QRect(792, 364, 73, 41) << "Nenner";
        QTest::newRow("Check1L") << "Check1L" << QRect(784, 288, 89, 25) << "Lösung";
        QTest::newRow("Check2L") << "Check2L" << QRect(784, 392, 89, 17) << "prüfen";
        QTest::newRow("PunkteL") << "PunkteL" << QRect(656, 432, 209, 57) << "0";
        QTest::newRow("MeldungL") << "MeldungL" << QRect(576, 472, 297, 23) << "Level:";
        QTest::newRow("GleichL") << "GleichL" << QRect(724, 312, 41, 69) << "=";
        QTest::newRow("SummenP") << "SummenP" << QRect(16, 604, 521, 69) << "";
        QTest::newRow("gleich1L") << "gleich1L" << QRect(336, 628, 169, 33) << "= 1 (Ganzes)";
        QTest::newRow("zdrtL") << "zdrtL" << QRect(288, 612, 40, 20) << "zdrtL";
        QTest::newRow("TitelL") << "TitelL" << QRect(296, 16, 321, 41) << "Mosaika";
        QTest::newRow("VersionsL") << "VersionsL" << QRect(56, 16, 172, 49) << "Orvelin";
        QTest::newRow("wwwL") << "wwwL" << QRect(696, 16, 172, 41) << "Freeware";
        QTest::newRow("HymneM") << "HymneM" << QRect(40, 104, 473, 473) << QString();
        QTest::newRow("HintL") << "HintL" << QRect(576, 524, 297, 49) << "HintL";
    }
    void componentsLieWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        QFETCH(QString, text);
        TMosaikaF w;
        auto *widget = w.findChild<QWidget *>(name);
        QVERIFY(widget);
        // A widget's own position is relative to its parent, so it is mapped to the window first.
        // SpielP, for instance, is expected at (20, 84), four pixels inside SpielfeldP at (16,
        // 80).
        QCOMPARE(QRect(widget->mapTo(&w, QPoint(0, 0)), widget->size()), bounds);
        if (!text.isNull())
            QCOMPARE(widget->property("text").toString(), text);
    }

    void theMemosHoldTheirTexts()
    {
        TMosaikaF w;
        // The text is compared in the source language, so no other language may be in use when
        // this test runs.
        QCOMPARE(w.AufgabeM->toPlainText(), QStringLiteral("Spiel starten:\n\nStart-Schalter anklicken\n"
                                                           "(über dem \"Programm-Ende\")\n\noder "
                                                           "Eingabe-Taste drücken!"));
        QVERIFY(w.DokuM->toPlainText().contains(QStringLiteral("Dokumentationstext zu")));
        QVERIFY(w.WidmungsM->toPlainText().startsWith(QStringLiteral("Mosaika - ein Spiel")));
        QVERIFY(w.HymneM->toPlainText().contains(QStringLiteral("Herzlichen Glückwunsch!")));
        QVERIFY(w.AufgabeM->isReadOnly());
        QVERIFY(w.DokuM->isReadOnly());
        QVERIFY(!w.WidmungsM->isReadOnly());
        QVERIFY(!w.HymneM->isReadOnly());
        QCOMPARE(w.DokuM->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // Three characters at most. The number pad relies on this limit too, a fourth digit being
        // refused by the entry.
        QCOMPARE(w.ZaehlerE->maxLength(), 3);
        QCOMPARE(w.NennerE->maxLength(), 3);
    }

    void theDesignStateHasItsVisibilityAndEnabledState()
    {
        TMosaikaF w;
        // isHidden() is needed because the window is never shown here: isVisible() would be false
        // for all widgets and would prove nothing. The casts give the list one element type.
        for (QWidget *hidden : {static_cast<QWidget *>(w.HymneP), static_cast<QWidget *>(w.WidmungsM),
                                static_cast<QWidget *>(w.SummenP), static_cast<QWidget *>(w.HintP)})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        QVERIFY(!w.DokuM->isHidden());
        QVERIFY(!w.WeiterP->isEnabled());
        QVERIFY(w.StartP->isEnabled());
        QCOMPARE(w.Timer1->interval(), 100);
        QCOMPARE(w.Timer1->timerType(), Qt::PreciseTimer);
        // The timer runs from construction on; nothing has to be shown or started for it.
        QVERIFY(w.Timer1->isActive());
    }

    void fontsAreTheLayoutsPixelSizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("px");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("window font in a label") << "PunkteTitelL" << 16 << false << false;
        QTest::newRow("EndeP") << "EndeP" << 24 << true << false;
        // CheckP is listed for its inherited font. font() returns the font as resolved through the
        // parents, so a change to the work area's font shows up in this row.
        QTest::newRow("CheckP inherits the work area's") << "CheckP" << 64 << false << false;
        QTest::newRow("PunkteL") << "PunkteL" << 32 << false << false;
        QTest::newRow("TitelL") << "TitelL" << 37 << true << true;
        QTest::newRow("HintL") << "HintL" << 19 << false << true;
        QTest::newRow("WidmungsM") << "WidmungsM" << 27 << true << true;
        QTest::newRow("Check1L") << "Check1L" << 13 << false << false;
        QTest::newRow("zgbL") << "zgbL" << 16 << true << false;
    }
    void fontsAreTheLayoutsPixelSizes()
    {
        QFETCH(QString, name);
        QFETCH(int, px);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        TMosaikaF w;
        const QFont font = w.findChild<QWidget *>(name)->font();
        QCOMPARE(font.pixelSize(), px);
        QCOMPARE(font.italic(), italic);
        // bold() is true for heavy weights in general, so a font of weight Black would report bold
        // even in a row that says false.
        if (font.weight() != QFont::Black) // "Arial Black": its regular style is heavy
            QCOMPARE(font.bold(), bold);
    }

    void theGrabShowsTheDesignColours_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("window: fuchsia") << QPoint(4, 700) << QColor(255, 0, 255);
        QTest::newRow("title bar: purple") << QPoint(250, 12) << QColor(128, 0, 128);
        QTest::newRow("documentation: aqua") << QPoint(30, 600) << QColor(0, 255, 255);
        QTest::newRow("work area: button face") << QPoint(556, 200) << ui::ButtonFace;
        QTest::newRow("task memo: blue") << QPoint(570, 250) << QColor(0, 0, 255);
        QTest::newRow("numerator: aqua") << QPoint(690, 320) << QColor(0, 255, 255);
        QTest::newRow("check field: purple") << QPoint(790, 350) << QColor(128, 0, 128);
        QTest::newRow("fraction bar: black") << QPoint(660, 348) << QColor(0, 0, 0);
        QTest::newRow("end panel: purple") << QPoint(570, 660) << QColor(128, 0, 128);
        // The documentation ends at y = 80 + 585 = 665 and HilfeL at 608 + 65 = 673, so y = 670
        // hits the strip of the help line that stays uncovered. Its colour there is the window's
        // fuchsia.
        QTest::newRow("help line under the memo: parent") << QPoint(30, 670) << QColor(255, 0, 255);
    }
    void theGrabShowsTheDesignColours()
    {
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        TMosaikaF w; // never shown, so never activated: the design state
        // grab() renders a window that has not been shown as well, so no activation is needed to
        // get the picture.
        const QImage image = w.grab().toImage();
        QCOMPARE(pixel(image, at), colour);
    }

    void siblingsStackInCreationOrder()
    {
        TMosaikaF w;
        QStringList order;
        // children() lists siblings from the bottom of the stack to the top, so this order decides
        // who covers whom. CheckB comes before EndeP and lies under it; HintP is last and covers
        // the start and continue panels when it is shown.
        for (QObject *child : w.children()) {
            // The window's children include objects that are not widgets, and these have no place
            // in the stack.
            if (child->isWidgetType())
                order << child->objectName();
        }
        QCOMPARE(order, (QStringList{"HilfeL", "HymneP", "WidmungsM", "SpielfeldP", "DokuM", "CheckB",
                                     "ArbeitsP", "SummenP", "TitelP", "EndeP", "WeiterP", "StartP",
                                     "HintP"}));
    }

    void thePushButtonsAreNeverSeen()
    {
        Game g;
        for (QPushButton *button : {g.w.StartB, g.w.WeiterB, g.w.CheckB}) {
            const QPoint centre = button->mapTo(&g.w, button->rect().center());
            // childAt() returns the topmost visible widget, the one a click would reach. A button
            // whose panel had moved, been hidden or dropped below it in the stack would be
            // returned here itself.
            QWidget *top = g.w.childAt(centre);
            QVERIFY2(top != button, qPrintable(button->objectName()));
        }
        // These points also lie inside HintP, which spans (568, 516) to (880, 580). The panels are
        // found there because HintP is hidden at this stage and childAt() passes over hidden
        // widgets.
        QCOMPARE(g.w.childAt(QPoint(700, 568)), g.w.StartP);
        QCOMPARE(g.w.childAt(QPoint(700, 528)), g.w.WeiterP);
        QCOMPARE(g.w.childAt(QPoint(840, 628)), g.w.EndeP);
    }

    void tabVisitsTheFocusableComponentsInOrder()
    {
        TMosaikaF w;
        QStringList chain;
        QWidget *next = w.AufgabeM;
        // The focus chain is a ring through all widgets of the window, so the walk ends when it is
        // back at its start. Testing at the bottom lets AufgabeM be recorded before it ends the
        // loop.
        do {
            // A bit test and not a comparison, because policies such as Qt::StrongFocus contain
            // the tab bit together with others.
            if (next->focusPolicy() & Qt::TabFocus)
                chain << next->objectName();
            next = next->nextInFocusChain();
        } while (next != w.AufgabeM);
        QCOMPARE(chain, (QStringList{"AufgabeM", "ZaehlerE", "NennerE", "StartB", "WeiterB", "CheckB",
                                     "DokuM", "HymneM", "WidmungsM"}));
    }

    void clicksOnLabelsAndFramesDoNothing()
    {
        Game g;
        TMosaikaF &w = g.w;
        // The points come from the layout table: (790, 296) is in Check1L, (790, 402) in Check2L,
        // (100, 670) in HilfeL below the documentation and (60, 30) in VersionsL.
        fixture::clickAt(w, QPoint(790, 296)); // "Lösung" inside the check field
        fixture::clickAt(w, QPoint(790, 402)); // "prüfen"
        fixture::clickAt(w, QPoint(100, 670)); // the help line below the documentation
        fixture::clickAt(w, QPoint(60, 30));   // the version label
        QCOMPARE(w.NennerE->text(), QString());
        QVERIFY(!w.DokuM->isHidden());
        QVERIFY(w.WidmungsM->isHidden());

        fixture::clickAt(w, QPoint(200, 300)); // the documentation itself hides it
        QVERIFY(w.DokuM->isHidden());
        // SpielfeldP begins at x = 16 and SpielP at x = 20, so x = 17 is on the frame between
        // them. A click on a cell would bring the documentation back; the frame must not pass one
        // on.
        fixture::clickAt(w, QPoint(17, 300)); // the board frame's navy border
        QVERIFY(w.DokuM->isHidden());
    }

    void closingByTheTitleBarEndsEveryWait()
    {
        Game g;
        // Set to false first, so that the true below can only come from closing the window.
        g.w.stand.Beenden = false;
        g.w.close();
        QVERIFY(g.w.stand.Beenden);
    }

    // What a memo shows stands whole in its box, in every language: the documentation's and
    // the dedication's hand-broken lines stay one line each, and what is not meant to scroll
    // fits its height.
    void everyMemoTextFitsItsBox_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("linesAsBroken");
        QTest::addColumn<bool>("scrolls");
        for (const QString &code : language::available()) {
            // The functions that build the texts take no language, so the language has to be
            // switched before the rows of its group are made. The finished strings are stored in
            // the rows.
            language::use(code);
            // Returns an address because a lambda with a deduced return type would drop the
            // reference and copy the row, and the values streamed in would go to the copy.
            const auto row = [&](const char *name) {
                return &QTest::addRow("%s: %s", qPrintable(code), name);
            };
            *row("documentation") << "DokuM" << QString::fromStdString(flow::Dokumentation()) << true << true;
            *row("dedication") << "WidmungsM" << QString::fromStdString(flow::Widmung()) << true << false;
            *row("victory") << "HymneM" << QString::fromStdString(flow::Hymne()) << true << false;
            *row("invitation") << "AufgabeM" << QString::fromStdString(flow::Einladung()) << true << false;
            for (int colour = 0; colour < game::ColourCount; ++colour) {
                for (int niveau : {3, 6}) {
                    QTest::addRow("%s: question %d at level %d", qPrintable(code), colour, niveau)
                        << "AufgabeM" << QString::fromStdString(flow::AufgabeText(std::uint8_t(colour), std::uint8_t(niveau)))
                        << false << false;
                }
                // The codes are tried with each colour, because the colour goes into the message
                // as well.
                for (int wrong : {1, 3, 4, int(game::CodeZeroDenominator), 6}) {
                    QTest::addRow("%s: wrong-answer code %d, colour %d", qPrintable(code), wrong, colour)
                        << "AufgabeM"
                        << QString::fromStdString(game::Fehlerfolge(std::uint8_t(wrong), std::uint8_t(wrong), std::uint8_t(colour)).Meldung)
                        << false << false;
                }
            }
            game::RandomSource random;
            // 9 of 36 is a quarter. The answer 9/36 therefore has the right value without being
            // reduced, and the last number decides the message: with 5 it is not accepted as
            // reduced, with 4 it is right with a hint to reduce later.
            const game::Reference quarter = game::Referenzbruch(9, 36);
            *row("not reduced") << "AufgabeM" << QString::fromStdString(game::beurteilen(quarter, 9, 36, 5, random).text)
                                << false << false;
            *row("right, reduce later") << "AufgabeM" << QString::fromStdString(game::beurteilen(quarter, 9, 36, 4, random).text)
                                        << false << false;
            QSet<QString> praises; // drawn at random among three
            // Seeds are tried in turn until three different praises have turned up, so no text
            // depends on chance. The loop needs three distinct praises in every language: two
            // equal translations would keep it from ending.
            for (std::uint32_t seed = 0; praises.size() < 3; ++seed) {
                random.seed(seed);
                praises << QString::fromStdString(game::beurteilen(quarter, 1, 4, 4, random).text);
            }
            for (const QString &praise : std::as_const(praises))
                *row(qPrintable(praise)) << "AufgabeM" << praise << false << false;
            // These two are looked up at run time by their source text in the context "Window", so
            // they have to match the source strings to the letter.
            for (const char *level : {"Wow!!! Du hast das nächsthöhere Niveau erreicht!",
                                      "Oh! Damit rutschst du leider im Niveau zurück..."})
                *row(level) << "AufgabeM" << QCoreApplication::translate("Window", level) << false
                            << false;
        }
        // The table is built before the rows are tested, so the language must go back here, or the
        // windows of the tests would appear in the last one of the list.
        language::use(QString::fromLatin1(language::Source));
    }
    void everyMemoTextFitsItsBox()
    {
        QFETCH(QString, memo);
        QFETCH(QString, text);
        QFETCH(bool, linesAsBroken);
        QFETCH(bool, scrolls);
        Game g;
        auto *m = g.w.findChild<ui::Memo *>(memo);
        // Victory and dedication are hidden at the start, and a memo in a hidden parent would not
        // be laid out as the player sees it. The loop shows the memo and each parent up to the
        // window.
        for (QWidget *p = m; p != &g.w; p = p->parentWidget())
            p->show();
        m->setText(text);
        // Showing and resizing take effect through events; measured before they have run, the text
        // could still be laid out for another width.
        QCoreApplication::processEvents();

        QTextDocument *doc = m->document();
        if (linesAsBroken) {
            // A block is one paragraph, that is one hand-broken line of the text. More than one
            // layout line in it means that the box was too narrow and the line was wrapped.
            for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
                QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
            }
        }
        if (!scrolls) {
            // The height may be fractional and is rounded up, so that a line cut by part of a
            // pixel counts as too high. It is compared with the viewport, which leaves out the
            // memo's frame.
            const int height = qCeil(doc->documentLayout()->documentSize().height());
            QVERIFY2(height <= m->viewport()->height(),
                     qPrintable(QStringLiteral("%1 > %2").arg(height).arg(m->viewport()->height())));
        }
    }
};

// Supplies main() with a QApplication. The moc output is included after it because the class with
// Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(WindowTest)
#include "tst_window.moc"
