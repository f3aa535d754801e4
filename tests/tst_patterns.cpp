// SPDX-License-Identifier: GPL-3.0-or-later
// Pattern mode: every colour of a board keeps a pattern of its own, also for a viewer who
// cannot tell the colours apart, and the mode off leaves every colour as it was.

#include "aids.h"
#include "colour_vision.h"
#include "game_fixture.h"
#include "flow/sum_row.h"
#include "patterns_view.h"

#include <map>

using fixture::Game;
using vision::Viewer;

Q_DECLARE_METATYPE(Viewer)

namespace {

// One cell of every palette colour, on a board of n x n cells.
std::array<QImage, game::CellColourCount> cellsOfEveryColour(TMosaikaF &w, int n)
{
    fixture::paintBoard(w, n, n, [n](int i, int j) { return (i * n + j) % game::CellColourCount; });
    std::array<QImage, game::CellColourCount> images;
    for (int k = 0; k < game::CellColourCount; ++k)
        images[k] = w.Chips[k]->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return images;
}

// A rendered area as a viewer sees it: its background, the ink of its pattern, and where
// the ink lies. The background and the ink are the two commonest colours; edge pixels in
// between count as ink when their luminance is nearer to it.
struct Seen {
    double background = 0; // luminance
    double ink = 0;
    double coverage = 0;   // share of the pixels that are ink
    int width = 0;
    int height = 0;
    std::vector<bool> mask;
};

Seen see(const QImage &image, Viewer viewer)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    std::vector<std::pair<int, QRgb>> byCount;
    for (const auto &[rgb, n] : counts)
        byCount.emplace_back(n, rgb);
    std::sort(byCount.rbegin(), byCount.rend());
    const auto lum = [viewer](QRgb rgb) {
        return vision::luminance(vision::simulate(viewer, vision::toLinear(QColor(rgb))));
    };

    Seen seen;
    seen.width = image.width();
    seen.height = image.height();
    seen.background = lum(byCount[0].second);
    seen.mask.assign(std::size_t(seen.width * seen.height), false);
    if (byCount.size() < 2)
        return seen;
    seen.ink = lum(byCount[1].second);
    int inked = 0;
    for (int y = 0; y < seen.height; ++y) {
        for (int x = 0; x < seen.width; ++x) {
            const double l = lum(image.pixel(x, y));
            const bool ink = std::abs(l - seen.ink) < std::abs(l - seen.background);
            seen.mask[std::size_t(y * seen.width + x)] = ink;
            inked += ink ? 1 : 0;
        }
    }
    seen.coverage = double(inked) / (seen.width * seen.height);
    return seen;
}

// The share of ink pixels whose neighbour at the shift is ink too.
double alongShift(const Seen &seen, int dx, int dy)
{
    int from = 0;
    int both = 0;
    for (int y = std::max(0, -dy); y < std::min(seen.height, seen.height - dy); ++y) {
        for (int x = std::max(0, -dx); x < std::min(seen.width, seen.width - dx); ++x) {
            if (!seen.mask[std::size_t(y * seen.width + x)])
                continue;
            ++from;
            both += seen.mask[std::size_t((y + dy) * seen.width + x + dx)] ? 1 : 0;
        }
    }
    return from ? double(both) / from : 0;
}

// The texture of the ink, whatever its place: for every shift within a small window, the
// share of ink pixels whose shifted neighbour is ink too. Direction, spacing and whether
// the ink runs in lines or breaks into dots all show in it.
constexpr int Reach = 8;

std::vector<double> texture(const Seen &seen)
{
    std::vector<double> shares;
    for (int dy = -Reach; dy <= Reach; ++dy) {
        for (int dx = -Reach; dx <= Reach; ++dx) {
            if (dx || dy)
                shares.push_back(alongShift(seen, dx, dy));
        }
    }
    return shares;
}

// Mean difference of two textures, 0 for the same texture and up to 1.
double apart(const std::vector<double> &a, const std::vector<double> &b)
{
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i] - b[i]);
    return sum / double(a.size());
}

// The palette colour whose cell pattern the area shows: the nearest texture, which must be
// near indeed; a plain area is yellow's.
int patternOf(const QPixmap &area,
              const std::array<QImage, game::CellColourCount> &cells)
{
    const Seen seen = see(area.toImage().convertToFormat(QImage::Format_RGB32), Viewer::Normal);
    if (seen.coverage == 0)
        return game::Yellow;
    const std::vector<double> mine = texture(seen);
    int best = -1;
    double nearest = 1;
    for (int k = game::LightGreen; k < game::CellColourCount; ++k) {
        const double d = apart(mine, texture(see(cells[k], Viewer::Normal)));
        if (d < nearest) {
            nearest = d;
            best = k;
        }
    }
    return nearest < 0.05 ? best : -1;
}

// The colour of a label's text as drawn and the colours around it. The text and whatever
// it brings along (a halo) are the pixels that differ from the label drawn without text.
// The halo is the commonest colour just inside the rim of those pixels; the text the
// commonest other colour inside them. Around the glyphs are the pixels two steps across or
// along from one that touch none.
struct TextAndSurroundings {
    QRgb text = 0;
    std::vector<QRgb> around;
};

QRgb commonest(const std::map<QRgb, int> &counts)
{
    return std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
               return a.second < b.second;
           })->first;
}

TextAndSurroundings textOf(ui::Label *label)
{
    const QImage with = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString text = label->text();
    label->setText(QString());
    const QImage without = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    label->setText(text);

    const int w = with.width();
    const int h = with.height();
    const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h; };
    const auto changed = [&](int x, int y) {
        return inside(x, y) && with.pixel(x, y) != without.pixel(x, y);
    };
    const auto surrounded = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (!changed(x + dx, y + dy))
                    return false;
            }
        }
        return true;
    };
    // The rim itself blends into what lies beneath: the halo shows one step further in.
    const auto onRim = [&](int x, int y) {
        if (!surrounded(x, y))
            return false;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (!surrounded(x + dx, y + dy))
                    return true;
            }
        }
        return false;
    };
    std::map<QRgb, int> rim;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (onRim(x, y))
                ++rim[with.pixel(x, y)];
        }
    }
    TextAndSurroundings seen;
    if (rim.empty())
        return seen;
    const QRgb halo = commonest(rim);
    std::map<QRgb, int> inner;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (surrounded(x, y) && with.pixel(x, y) != halo)
                ++inner[with.pixel(x, y)];
        }
    }
    seen.text = inner.empty() ? halo : commonest(inner);
    // The glyphs: from the pixels of the text's colour that the text changed, every pixel
    // joined to them that is nearer to the text's colour than to the halo's (the soft edges,
    // and a dot of ink of the same colour beneath a stroke).
    const auto distance = [](QRgb a, QRgb b) {
        return std::hypot(qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b));
    };
    const auto ofGlyph = [&](QRgb rgb) { return distance(rgb, seen.text) < distance(rgb, halo); };
    std::vector<bool> textMask(std::size_t(w * h), false);
    std::vector<QPoint> todo;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (changed(x, y) && with.pixel(x, y) == seen.text)
                todo.emplace_back(x, y);
        }
    }
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (!inside(p.x(), p.y()) || textMask[std::size_t(p.y() * w + p.x())]
            || !ofGlyph(with.pixel(p.x(), p.y())))
            continue;
        textMask[std::size_t(p.y() * w + p.x())] = true;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx)
                todo.emplace_back(p.x() + dx, p.y() + dy);
        }
    }
    const auto isText = [&](int x, int y) { return inside(x, y) && textMask[std::size_t(y * w + x)]; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx)
                    touches = touches || isText(x + dx, y + dy);
            }
            const bool twoOff = isText(x - 2, y) || isText(x + 2, y) || isText(x, y - 2) || isText(x, y + 2);
            if (twoOff && !touches)
                seen.around.push_back(with.pixel(x, y));
        }
    }
    return seen;
}

// The lowest contrast between a label's text and what lies around it, as the viewer sees
// them; 0 when no text is found.
double lowestTextContrast(ui::Label *label, Viewer viewer)
{
    const TextAndSurroundings seen = textOf(label);
    const auto lum = [viewer](QRgb rgb) {
        return vision::luminance(vision::simulate(viewer, vision::toLinear(QColor(rgb))));
    };
    double lowest = seen.around.empty() ? 0 : 21;
    for (const QRgb around : seen.around)
        lowest = std::min(lowest, vision::contrast(lum(seen.text), lum(around)));
    return lowest;
}

void addViewers()
{
    QTest::addColumn<Viewer>("viewer");
    QTest::newRow("normal vision") << Viewer::Normal;
    QTest::newRow("protanopia") << Viewer::Protanopia;
    QTest::newRow("deuteranopia") << Viewer::Deuteranopia;
    QTest::newRow("tritanopia") << Viewer::Tritanopia;
    QTest::newRow("grayscale") << Viewer::Grayscale;
}

} // namespace

class PatternsTest : public QObject {
    Q_OBJECT

private slots:
    void withTheModeOffEveryCellShowsExactlyItsColour()
    {
        Game g;
        // On and off again: the mode off is the colours alone.
        g.w.aids->patterns().setEnabled(true);
        g.w.aids->patterns().setEnabled(false);
        const auto cells = cellsOfEveryColour(g.w, 6);
        for (int k = 0; k < game::CellColourCount; ++k) {
            const QRgb plain = ui::fromBgr(game::Farben[k]).rgb();
            for (int y = 0; y < cells[k].height(); ++y) {
                for (int x = 0; x < cells[k].width(); ++x)
                    QCOMPARE(cells[k].pixel(x, y), plain);
            }
        }
    }

    void eachPatternStandsOutFromItsCellByThreeToOne_data() { addViewers(); }
    void eachPatternStandsOutFromItsCellByThreeToOne()
    {
        QFETCH(Viewer, viewer);
        Game g;
        g.w.aids->patterns().setEnabled(true);
        for (int n : {6, 12}) {
            const auto cells = cellsOfEveryColour(g.w, n);
            QCOMPARE(see(cells[game::Yellow], viewer).coverage, 0.0); // yellow stays plain
            for (int k = game::LightGreen; k < game::CellColourCount; ++k) {
                const Seen seen = see(cells[k], viewer);
                QVERIFY2(vision::contrast(seen.background, seen.ink) >= 3.0,
                         qPrintable(QStringLiteral("colour %1, %2 cells: %3:1").arg(k).arg(n).arg(
                             vision::contrast(seen.background, seen.ink))));
                QVERIFY(seen.coverage > 0.15 && seen.coverage < 0.4);
            }
        }
    }

    // Two colours differ clearly when their textures lie far further apart than one
    // pattern drawn on the largest and on the smallest cells.
    void everyTwoColoursDifferByTheirPattern_data() { addViewers(); }
    void everyTwoColoursDifferByTheirPattern()
    {
        QFETCH(Viewer, viewer);
        Game g;
        g.w.aids->patterns().setEnabled(true);
        const auto large = cellsOfEveryColour(g.w, 6);
        const auto small = cellsOfEveryColour(g.w, 12);
        std::array<std::vector<double>, game::CellColourCount> onLarge;
        std::array<std::vector<double>, game::CellColourCount> onSmall;
        for (int k = game::LightGreen; k < game::CellColourCount; ++k) {
            onLarge[k] = texture(see(large[k], viewer));
            onSmall[k] = texture(see(small[k], viewer));
            QVERIFY2(apart(onLarge[k], onSmall[k]) < 0.02, qPrintable(QString::number(k)));
        }
        for (int a = game::LightGreen; a < game::CellColourCount; ++a) {
            for (int b = a + 1; b < game::CellColourCount; ++b) {
                for (const auto *other : {&onLarge, &onSmall})
                    QVERIFY2(apart(onLarge[a], (*other)[b]) > 0.1,
                             qPrintable(QStringLiteral("%1 and %2: %3").arg(a).arg(b).arg(
                                 apart(onLarge[a], (*other)[b]))));
            }
        }
        // Yellow alone has no ink, every other colour a fair share of it.
        for (int k = game::LightGreen; k < game::CellColourCount; ++k)
            QVERIFY(see(small[k], viewer).coverage > 0.15);
    }

    // The "=" field shows the asked colour's pattern; a sum question its light shade on the
    // sign, framed by its dark shade. Each fraction of the sum row shows its colour's pattern.
    void theAskedColourAndTheSumRowCarryTheirPatterns_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("sign");
        QTest::addColumn<int>("frame");
        for (int k = 0; k < game::CellColourCount; ++k)
            QTest::addRow("%s", qPrintable(QString::fromStdString(game::Farbname(std::uint8_t(k))))) << k << k << k;
        QTest::newRow("grün") << int(game::Green) << int(game::LightGreen) << int(game::DarkGreen);
        QTest::newRow("rot") << int(game::Red) << int(game::LightRed) << int(game::DarkRed);
    }
    void theAskedColourAndTheSumRowCarryTheirPatterns()
    {
        QFETCH(int, asked);
        QFETCH(int, sign);
        QFETCH(int, frame);
        Game g;
        TMosaikaF &w = g.w;
        w.aids->patterns().setEnabled(true);
        const auto cells = cellsOfEveryColour(w, 6);
        fixture::ask(w, asked);
        w.GleichL->setText(QStringLiteral(" ")); // the pattern alone, without the sign
        QCOMPARE(patternOf(w.GleichL->grab(), cells), sign);
        QCOMPARE(patternOf(w.GleichP->grab(QRect(0, 0, w.GleichP->width(), w.GleichL->y())), cells),
                 frame);

        w.stand.Niveau = 6;
        w.stand.Brueche[std::size_t(sign)] = {1, 4};
        w.SummandZeigen(std::uint8_t(sign), true);
        const flow::SummandLabels *summand = flow::Summand(std::uint8_t(sign));
        for (const char *name : {summand->zaehler, summand->nenner}) {
            auto *figure = w.findChild<ui::Label *>(QLatin1String(name));
            figure->setText(QString()); // the swatch alone, without the number
            QCOMPARE(patternOf(figure->grab(), cells), sign);
        }
    }

    // As the README teaches: green leans like "/", red like "\", light and dark alike. Along
    // its lean the ink goes on; across it, the next row lies further than a step.
    void greenLeansLikeASlashAndRedLikeABackslash_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<bool>("likeASlash");
        QTest::newRow("hellgrün") << int(game::LightGreen) << true;
        QTest::newRow("dunkelgrün") << int(game::DarkGreen) << true;
        QTest::newRow("hellrot") << int(game::LightRed) << false;
        QTest::newRow("dunkelrot") << int(game::DarkRed) << false;
    }
    void greenLeansLikeASlashAndRedLikeABackslash()
    {
        QFETCH(int, colour);
        QFETCH(bool, likeASlash);
        Game g;
        g.w.aids->patterns().setEnabled(true);
        for (int n : {6, 12}) {
            const Seen seen = see(cellsOfEveryColour(g.w, n)[std::size_t(colour)], Viewer::Normal);
            // On the screen y grows downwards: "/" goes up to the right.
            const double slash = alongShift(seen, 4, -4);
            const double backslash = alongShift(seen, 4, 4);
            const QByteArray shares = QByteArray::number(slash) + " / " + QByteArray::number(backslash);
            QVERIFY2(likeASlash ? slash > 2 * backslash : backslash > 2 * slash, shares.constData());
        }
    }

    // Every number drawn over a pattern, the sum row's and the "=" sign, keeps the 4.5:1 of
    // text against what lies around it, for every viewer.
    void numbersOverPatternsKeepTheContrastOfText_data()
    {
        addViewers();
    }
    void numbersOverPatternsKeepTheContrastOfText()
    {
        QFETCH(Viewer, viewer);
        Game g;
        TMosaikaF &w = g.w;
        w.aids->patterns().setEnabled(true);
        w.stand.Niveau = 6;
        QList<ui::Label *> figures;
        for (std::uint8_t index = 0; index < game::CellColourCount; ++index) {
            w.stand.Brueche[index] = {5, 12};
            w.SummandZeigen(index, true);
            const flow::SummandLabels *summand = flow::Summand(index);
            for (const char *name : {summand->zaehler, summand->nenner})
                figures << w.findChild<ui::Label *>(QLatin1String(name));
        }
        for (ui::Label *figure : figures) {
            const double c = lowestTextContrast(figure, viewer);
            QVERIFY2(c >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(figure->objectName()).arg(c)));
        }
        for (int asked = 0; asked < 7; ++asked) {
            fixture::ask(w, asked);
            const double c = lowestTextContrast(w.GleichL, viewer);
            QVERIFY2(c >= 4.5, qPrintable(QStringLiteral("= for %1: %2:1")
                                              .arg(QString::fromStdString(game::Farbname(std::uint8_t(asked))))
                                              .arg(c)));
        }
    }

    void theFunctionKeyTogglesThePatternsWhereverTheFocusIs()
    {
        Game g;
        TMosaikaF &w = g.w;
        fixture::boardWithCount(w, game::DarkRed, 10);
        const QImage plain = w.Chips[0]->grab().toImage();
        fixture::press(w, Qt::Key_F9); // the start button has the focus
        QVERIFY(w.aids->patterns().enabled());
        QVERIFY(w.Chips[0]->grab().toImage() != plain);

        fixture::ask(w, game::DarkRed); // now the numerator entry has it
        QCOMPARE(QApplication::focusWidget(), w.ZaehlerE);
        fixture::press(w, Qt::Key_F9);
        QVERIFY(!w.aids->patterns().enabled());
        QCOMPARE(w.Chips[0]->grab().toImage(), plain);
        QCOMPARE(w.ZaehlerE->text(), QString()); // the key typed nothing
    }
};

QTEST_MAIN(PatternsTest)
#include "tst_patterns.moc"
