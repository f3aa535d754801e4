// SPDX-License-Identifier: GPL-3.0-or-later
// What a label repaints. Its text is laid out once and drawn from that layout: the pixels
// must be those QPainter::drawText(rect, alignment, text) gives, for every label of the
// window in every language and for the texts, alignments and faces the game uses; its bevel must set the
// pixels one-pixel lines set. A blinking step repaints the glyphs alone and changes no
// palette, a tick that changes nothing shown repaints nothing, and a board's start paints
// each of its cells once.

#include "flow/hints.h"
#include "form_layout.h"
#include "game_fixture.h"
#include "language/language.h"
#include "language_rows.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>
#include <map>

using fixture::Game;

namespace {

// The rectangle left for the text: a raised bevel takes one pixel on each side, so a label of 210
// x 90 leaves 208 x 88, starting at (1, 1). With any other bevel value it is the whole label.
QRect innerOf(const ui::Label *label)
{
    return label->bevel() == ui::Label::Bevel::Raised ? label->rect().adjusted(1, 1, -1, -1) : label->rect();
}

// The label alone, without its children.
QImage painted(ui::Label *label)
{
    // The image starts transparent, so a pixel the label leaves unpainted shows as a difference
    // and does not pass as background. In render() the empty region stands for the whole widget,
    // and the empty flags leave out DrawChildren, which is on by default.
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), {});
    return image;
}

// The label painted without its text, and its text drawn over it by QPainter::drawText.
QImage byDrawText(ui::Label *label)
{
    const QString text = label->text();
    label->setText(QString());
    QImage image = painted(label);
    // The text is put back before the function returns, because callers compare painted(label)
    // with byDrawText(label) in one expression. C++ fixes no order for the two calls, and either
    // order has to find the label with its text.
    label->setText(text);
    QPainter painter(&image);
    const QRect inner = innerOf(label);
    // Slanted glyphs and overlong lines can reach past the rectangle; the clip keeps them off the
    // bevel.
    painter.setClipRect(inner);
    painter.setFont(label->paintedFont());
    painter.setPen(ui::fontColour(label));
    painter.drawText(inner, int(label->alignment()), text);
    return image;
}

// Records the paints and palette changes a widget receives.
class PaintWatch : public QObject {
public:
    // No removal is needed: Qt drops an event filter when the filter object is destroyed, so a
    // watch may die before its widget.
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    QList<QRect> paints;
    int paletteChanges = 0;

protected:
    // Runs before the widget handles the event. Returning false lets the event go on, so watching
    // does not alter what is painted.
    bool eventFilter(QObject *, QEvent *event) override
    {
        // One paint event gives one entry, the bounding rectangle of its region, however many
        // patches the region has. The tests therefore use the length of the list as the number of
        // paints.
        if (event->type() == QEvent::Paint)
            paints << static_cast<QPaintEvent *>(event)->region().boundingRect();
        else if (event->type() == QEvent::PaletteChange)
            ++paletteChanges;
        return false;
    }
};

// The caret stands still while it lives: its blinking repaints the panel under the entry.
class SteadyCaret {
public:
    // A flash time of 0 switches the blinking off for the whole application, hence the destructor
    // that restores the old value.
    SteadyCaret() { QApplication::setCursorFlashTime(0); }
    ~SteadyCaret() { QApplication::setCursorFlashTime(flashTime_); }
    SteadyCaret(const SteadyCaret &) = delete;
    SteadyCaret &operator=(const SteadyCaret &) = delete;

private:
    // This initialiser runs before the constructor's body, so it reads the user's flash time
    // before the body sets it to 0.
    int flashTime_ = QApplication::cursorFlashTime();
};

// Watches every label of the window, and what assistive tools are told, while it lives.
class WindowWatch {
public:
    // Watches the labels that exist now; one created later is not seen. Create it once the paints
    // that are of no interest have been delivered, since the counts start here, and declare it
    // after the window, so that it goes first.
    explicit WindowWatch(TMosaikaF &w)
    {
        const auto labels = w.findChildren<ui::Label *>();
        for (ui::Label *label : labels)
            watches_.emplace(label, std::make_unique<PaintWatch>(label));
        events_ = 0;
        // The handler is a plain function pointer, so the lambda can capture nothing and has to
        // count in a static member. For the same reason two watches alive together would share and
        // reset one count.
        previous_ = QAccessible::installUpdateHandler([](QAccessibleEvent *) { ++events_; });
    }
    ~WindowWatch() { QAccessible::installUpdateHandler(previous_); }
    WindowWatch(const WindowWatch &) = delete;
    WindowWatch &operator=(const WindowWatch &) = delete;

    // Throws std::out_of_range for a label that was not in the window when the watch was made.
    const PaintWatch &of(ui::Label *label) const { return *watches_.at(label); }
    // Counts labels with at least one paint, not paints: a label painted three times adds 1.
    int labelsPainted() const
    {
        return int(std::count_if(watches_.begin(), watches_.end(),
                                 [](const auto &watch) { return !watch.second->paints.isEmpty(); }));
    }
    int paletteChanges() const
    {
        int n = 0;
        for (const auto &watch : watches_)
            n += watch.second->paletteChanges;
        return n;
    }
    int accessibilityEvents() const { return events_; }

private:
    std::map<ui::Label *, std::unique_ptr<PaintWatch>> watches_;
    QAccessible::UpdateHandler previous_ = nullptr;
    static inline int events_ = 0;
};

} // namespace

// The tests work in two ways. The first ones render labels into images and compare pixels; the
// last three drive the game's ticks and count the events that reach the labels.
class LabelPaintTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, also when a check has failed and left the test
    // early, so a foreign language does not leak into the next row.
    void cleanup() { language::use(QString::fromLatin1(language::Source)); }

    void everyLabelOfTheWindowDrawsItsTextAsDrawTextDoes_data() { fixture::addLanguageRows(); }
    void everyLabelOfTheWindowDrawsItsTextAsDrawTextDoes()
    {
        QFETCH(QString, code);
        language::use(code);
        Game g;
        // The hint line with its longest texts, over two lines, in its italic face.
        for (const std::uint8_t type : {0, 2, 3}) {
            // A type without a text yields an empty optional and is passed over.
            if (const auto text = flow::Hinweistext(type)) {
                g.w.HintL->setText(QString::fromStdString(*text));
                QCOMPARE(painted(g.w.HintL), byDrawText(g.w.HintL));
            }
        }
        const auto labels = g.w.findChildren<ui::Label *>();
        int withText = 0;
        for (ui::Label *label : labels) {
            if (label->text().isEmpty())
                continue;
            ++withText;
            // Compared by hand instead of with QCOMPARE, so that the failure names the label and
            // its text.
            if (painted(label) != byDrawText(label))
                QFAIL(qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
        }
        // Guards against an empty success: if findChildren found nothing, or the labels had lost
        // their texts, the loop above would pass without comparing anything.
        QVERIFY(withText > 40);
    }

    void textsAlignmentsAndFacesDrawAsDrawTextDoes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("px");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("bevel");
        const int centred = Qt::AlignHCenter | Qt::AlignTop;
        const int caption = Qt::AlignCenter;
        const int right = Qt::AlignRight | Qt::AlignTop;
        const int left = Qt::AlignLeft | Qt::AlignTop;
        QTest::newRow("two lines, centred") << QStringLiteral("Orvelin\nv. 3.4 vi/mmv") << centred
                                            << "MS Sans Serif" << 13 << false << false;
        QTest::newRow("caption, bevel") << QStringLiteral("Starten (neues Spielfeld)") << caption
                                        << "Times New Roman" << 24 << false << true;
        QTest::newRow("three lines, caption") << QStringLiteral("a\nbb\nccc") << caption << "Arial" << 19
                                              << true << true;
        QTest::newRow("score, right") << QStringLiteral("1234") << right << "Arial Black" << 32 << false
                                      << false;
        // The alignment has no Qt::TextWordWrap, so this stays one line and its excess is cut at
        // both sides.
        QTest::newRow("wider than the label") << QStringLiteral("Fällt dir GAR NICHTS ein? Überlege!")
                                              << centred << "Arial" << 19 << true << false;
        QTest::newRow("blanks, tab, return") << QStringLiteral("  a\tb\rc  ") << left << "MS Sans Serif"
                                             << 16 << false << false;
        // The empty line must still take its height. Three lines of 37 pixels come to about 111,
        // more than the label's 90, so the overflow at top and bottom is compared too.
        QTest::newRow("empty line between") << QStringLiteral("oben\n\nunten") << caption << "Times New Roman"
                                            << 37 << true << false;
        QTest::newRow("bottom right") << QStringLiteral("x\nyy") << int(Qt::AlignRight | Qt::AlignBottom)
                                      << "MS Sans Serif" << 16 << false << true;
    }
    void textsAlignmentsAndFacesDrawAsDrawTextDoes()
    {
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QFETCH(QString, family);
        QFETCH(int, px);
        QFETCH(bool, italic);
        QFETCH(bool, bevel);
        ui::Label label;
        label.resize(210, 90);
        ui::setColour(&label, QColor(224, 96, 224));
        ui::setFontColour(&label, QColor(0, 0, 128));
        // The byte array from toLatin1() is a temporary that lives until the end of this
        // statement. Keep the conversion and the makeFont call together, or the family pointer
        // dangles.
        label.setFont(ui::makeFont({family.toLatin1().constData(), px, {}, false, italic}));
        label.setAlignment(Qt::Alignment(alignment));
        label.setBevel(bevel ? ui::Label::Bevel::Raised : ui::Label::Bevel::None);
        label.setText(text);
        QCOMPARE(painted(&label), byDrawText(&label));
        // Laid out again after a change of text, size and face.
        label.setText(text + QStringLiteral("!"));
        label.resize(180, 70);
        label.setFont(ui::makeFont({family.toLatin1().constData(), px + 3, {}, true, italic}));
        QCOMPARE(painted(&label), byDrawText(&label));
    }

    // The bevel as one-pixel lines drew it, for the labels' width and the pad keys'.
    void theBevelSetsThePixelsItsLinesSet_data()
    {
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("ring");
        QTest::addColumn<qreal>("zoom");
        QTest::newRow("panel") << QRect(0, 0, 329, 33) << 1 << false << 1.0;
        QTest::newRow("board frame, repainted as a ring") << QRect(0, 0, 521, 521) << 1 << true << 1.0;
        // Bounds that do not start at (0, 0) show whether the bevel follows the rectangle's
        // origin.
        QTest::newRow("pad key") << QRect(3, 2, 60, 48) << 3 << false << 1.0;
        QTest::newRow("pad key, ring") << QRect(3, 2, 60, 48) << 2 << true << 1.0;
        QTest::newRow("panel, zoomed") << QRect(0, 0, 329, 33) << 1 << false << 2.0;
        QTest::newRow("pad key, zoomed by 1.5") << QRect(3, 2, 60, 48) << 3 << true << 1.5;
    }
    void theBevelSetsThePixelsItsLinesSet()
    {
        QFETCH(QRect, bounds);
        QFETCH(int, width);
        QFETCH(bool, ring);
        QFETCH(qreal, zoom);
        const QColor light(255, 255, 255), shadow(160, 160, 160);
        // The ring is the bounds minus an inner hole with uneven margins of 9, 7, 5 and 11 pixels.
        // For the 60 x 48 key the hole is 46 x 30. Each margin is wider than the widest bevel
        // here, 3, so the ring clip cuts nothing off the bevel.
        const QRegion clip = ring ? QRegion(bounds).subtracted(bounds.adjusted(9, 7, -5, -11)) : QRegion(bounds);
        const auto canvas = [&] {
            // bottomRight() is the last pixel inside: for a width of 329 it is 328, so the canvas
            // is 332 wide, with three spare pixels. The key at (3, 2) gives 66 x 53, which at zoom
            // 1.5 becomes 99 x 80 device pixels.
            const QSize size(bounds.bottomRight().x() + 4, bounds.bottomRight().y() + 4);
            QImage image((QSizeF(size) * zoom).toSize(), QImage::Format_RGB32);
            // With the ratio set, the painter takes logical coordinates, so both ways of drawing
            // use the same bounds at each zoom.
            image.setDevicePixelRatio(zoom);
            image.fill(QColor(192, 64, 192));
            return image;
        };
        QImage byLines = canvas();
        {
            QPainter painter(&byLines);
            painter.setClipRegion(clip);
            // Each turn draws a frame one pixel further in. The shadow comes after the light and
            // so wins the two shared corners: for the key at (3, 2), the first frame has light at
            // (3, 2) but shadow at (62, 2) and (3, 49).
            for (int i = 0; i < width; ++i) {
                const QRect edge = bounds.adjusted(i, i, -i, -i);
                painter.setPen(light);
                painter.drawLine(edge.topLeft(), edge.topRight());
                painter.drawLine(edge.topLeft(), edge.bottomLeft());
                painter.setPen(shadow);
                painter.drawLine(edge.bottomLeft(), edge.bottomRight());
                painter.drawLine(edge.topRight(), edge.bottomRight());
            }
        }
        QImage painted = canvas();
        {
            QPainter painter(&painted);
            painter.setClipRegion(clip);
            ui::paintBevel(painter, bounds, width, light, shadow);
        }
        QCOMPARE(painted, byLines);
    }

    void theBlinkingLabelsTextRectHoldsEveryPixelTheBlinkChanges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Check1L") << QStringLiteral("Check1L");
        QTest::newRow("Check2L") << QStringLiteral("Check2L");
    }
    void theBlinkingLabelsTextRectHoldsEveryPixelTheBlinkChanges()
    {
        QFETCH(QString, name);
        Game g;
        auto *label = g.w.findChild<ui::Label *>(name);
        ui::setFontColour(label, ui::White);
        const QImage white = painted(label);
        ui::setFontColour(label, ui::Blue);
        const QImage blue = painted(label);
        const QRect glyphs = label->textRect();
        // If textRect() returned the whole label, the check below would hold for any pixel. A
        // label 100 wide must give less than 60.
        QVERIFY(glyphs.width() < label->width() / 2 + 10);
        int changed = 0;
        for (int y = 0; y < white.height(); ++y) {
            for (int x = 0; x < white.width(); ++x) {
                if (white.pixel(x, y) != blue.pixel(x, y)) {
                    ++changed;
                    QVERIFY2(glyphs.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                }
            }
        }
        // Without this, two identical images would pass, for instance if the colour change had no
        // effect.
        QVERIFY(changed > 20);
    }

    // A blinking step copies the glyphs' rectangle as first painted in that colour: the
    // copy holds the very pixels the label paints in whole, step after step.
    void aBlinkingStepCopiesThePixelsItWouldPaint_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        for (const QString &code : language::available()) {
            for (const char *name : {"Check1L", "Check2L"})
                QTest::addRow("%s, %s", qPrintable(code), name) << code << QString::fromLatin1(name);
        }
    }
    void aBlinkingStepCopiesThePixelsItWouldPaint()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        language::use(code);
        Game g;
        auto *label = g.w.findChild<ui::Label *>(name);
        QVERIFY(label->hasOwnTextColour());
        // Each colour comes twice: the second round meets a label that has already been painted in
        // both.
        for (const QColor &colour : {ui::White, ui::Blue, ui::White, ui::Blue}) {
            ui::setFontColour(label, colour);
            const QImage whole = painted(label);
            const QRect glyphs = label->textRect();
            // Were the rectangle the whole label, the partial rendering below would test nothing
            // beyond the full one.
            QVERIFY(glyphs != label->rect());
            QImage stepped(label->size(), QImage::Format_ARGB32_Premultiplied);
            stepped.fill(Qt::magenta);
            // render() puts the region's top left corner at the given offset, so the glyphs land
            // where they stand in the label. Without the offset they would go to (0, 0) and the
            // copy below would hold mostly magenta.
            label->render(&stepped, glyphs.topLeft(), QRegion(glyphs), {});
            QCOMPARE(stepped.copy(glyphs), whole.copy(glyphs));
        }
    }

    // The check field turns red after a wrong try and purple again: a blinking step on it
    // paints the glyphs on the colour the field has now, never on the one it had when the
    // glyphs were first painted.
    void aBlinkingStepPaintsOnThePanelsColourOfNow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Check1L") << QStringLiteral("Check1L");
        QTest::newRow("Check2L") << QStringLiteral("Check2L");
    }
    void aBlinkingStepPaintsOnThePanelsColourOfNow()
    {
        QFETCH(QString, name);
        Game g;
        auto *label = g.w.findChild<ui::Label *>(name);
        const auto step = [label](const QColor &colour) {
            ui::setFontColour(label, colour);
            const QRect glyphs = label->textRect();
            QImage stepped(label->size(), QImage::Format_ARGB32_Premultiplied);
            stepped.fill(Qt::magenta);
            label->render(&stepped, glyphs.topLeft(), QRegion(glyphs), {});
            return stepped.copy(glyphs);
        };
        for (const QColor &colour : {ui::White, ui::Blue})
            step(colour); // both colours painted once on purple
        // Red comes back after purple, so pixels kept from an earlier panel colour are caught in
        // both directions.
        for (const QColor &panel : {ui::Red, ui::Purple, ui::Red}) {
            ui::setColour(g.w.CheckP, panel);
            for (const QColor &colour : {ui::White, ui::Blue}) {
                // The partial step is rendered before painted(label) below, so it is the first
                // painting after the colour change and cannot profit from a full one.
                const QImage stepped = step(colour);
                // The corner of the glyphs' rectangle is expected to be bare background. A stale
                // panel colour or the magenta of an unpainted pixel fails here, before the full
                // comparison.
                QCOMPARE(stepped.pixelColor(0, 0), panel);
                QCOMPARE(stepped, painted(label).copy(label->textRect()));
            }
        }
    }

    void aBlinkingStepRepaintsOnlyTheGlyphsAndChangesNoPalette()
    {
        // Declared before the game, so the caret is steady from the window's first moment until
        // after its end.
        const SteadyCaret caret;
        Game g;
        fixture::questionAbout(g.w, game::LightGreen, 5);
        QVERIFY(fixture::runTicks(g.w, 2)); // the question painted
        QCoreApplication::processEvents();
        const WindowWatch watch(g.w);
        // Starts the idle count shortly before a blinking step, so the wait below is short.
        g.w.stand.Ruhezeit = 404;
        QVERIFY(fixture::runUntil([&] { return ui::fontColour(g.w.Check1L) == ui::White; }));
        // A repaint is only queued by the tick that asks for it; this delivers the paint events
        // before they are counted.
        QCoreApplication::processEvents();
        QCOMPARE(ui::fontColour(g.w.Check2L), ui::White);
        for (ui::Label *label : {g.w.Check1L, g.w.Check2L}) {
            const PaintWatch &seen = watch.of(label);
            QCOMPARE(seen.paletteChanges, 0);
            // Exactly one paint of exactly this rectangle: a second paint or a larger area fails.
            QCOMPARE(seen.paints, QList<QRect>{label->textRect()});
        }
        QCOMPARE(watch.labelsPainted(), 2);
        QCOMPARE(watch.accessibilityEvents(), 0);
    }

    // Between the blinking steps, and before the blinking begins, a tick changes nothing
    // that is shown: it repaints nothing and tells assistive tools nothing.
    void aTickThatChangesNothingShownRepaintsAndTellsNothing_data()
    {
        QTest::addColumn<int>("idle");
        QTest::newRow("steady") << 10;
        QTest::newRow("between blinking steps") << 406;
    }
    void aTickThatChangesNothingShownRepaintsAndTellsNothing()
    {
        QFETCH(int, idle);
        const SteadyCaret caret;
        Game g;
        fixture::questionAbout(g.w, game::LightGreen, 5);
        // Two ticks before the value under test: 406 starts at 404, and the ticks below carry it
        // over the blinking step before the watch begins.
        g.w.stand.Ruhezeit = std::uint16_t(idle - 2);
        QVERIFY(fixture::runTicks(g.w, 2)); // the question painted, the blinking step done
        QCoreApplication::processEvents();
        const WindowWatch watch(g.w);
        QObject context;
        fixture::onTick(g.w, &context, [&] {
            // Stopping from inside the tick ends the watched stretch at a known count: from 406 it
            // runs to 408, from 10 to 12.
            if (g.w.stand.Ruhezeit >= idle + 2)
                g.w.Timer1->stop();
        });
        QVERIFY(fixture::runUntil([&] { return !g.w.Timer1->isActive(); }));
        QCoreApplication::processEvents();
        // Makes sure the timer stopped in time, with one tick of tolerance; a later stop could
        // reach into the next change and blur the result.
        QVERIFY(g.w.stand.Ruhezeit <= idle + 3);
        QCOMPARE(watch.labelsPainted(), 0);
        QCOMPARE(watch.paletteChanges(), 0);
        QCOMPARE(watch.accessibilityEvents(), 0);
    }

    void aBoardsStartPaintsEachOfItsCellsOnce()
    {
        Game g(1, 4); // at level 6 this seed draws a 12 x 12 board
        g.w.stand.Niveau = 6;
        g.w.stand.Punkte = g.w.stand.AnzeigePunkte = game::Schwellen[4] + 10;
        QVERIFY(fixture::runTicks(g.w, 2));
        // Held by pointer because a QObject can be neither copied nor moved into a vector.
        std::vector<std::unique_ptr<PaintWatch>> cells;
        for (ui::Label *cell : g.w.Chips)
            cells.push_back(std::make_unique<PaintWatch>(cell));
        QObject context;
        std::vector<int> paintsAtQuestion;
        // Takes the counts once, on the first tick that finds the hint panel shown, and then ends
        // the game. Later paints of the cells do not enter the counts.
        fixture::onTick(g.w, &context, [&] {
            if (paintsAtQuestion.empty() && !g.w.HintP->isHidden()) {
                for (const auto &cell : cells)
                    paintsAtQuestion.push_back(int(cell->paints.size()));
                g.w.EndePClick();
            }
        });
        fixture::click(g.w, g.w.StartP);
        QCOMPARE(int(g.w.stand.Zeilen) * g.w.stand.Spalten, 144);
        // Holds only if the callback has run by the time click returns, and it keeps the indices
        // below in range. As the counts cover all of Chips, it also shows that this board uses
        // every cell.
        QCOMPARE(int(paintsAtQuestion.size()), 144);
        for (int k = 0; k < 144; ++k)
            QCOMPARE(paintsAtQuestion[std::size_t(k)], 1);
    }
};

QTEST_MAIN(LabelPaintTest)
#include "tst_label_paint.moc"
