// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_html.h"

#include "game/tables.h"
#include "text/noop.h"
#include "text/text.h"
#include "utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace record {

namespace {

// Marks a page as the report's, so that writing a new one may replace it.
constexpr char PageMark[] = R"(<meta name="generator" content="Mosaika II, Auswertung">)";

// Text goes through here exactly once on its way into the markup. A second pass would show the
// entities themselves, so results of said() and finished markup are inserted as they are.
std::string esc(std::string_view text)
{
    return htmlEscaped(text);
}

// One decimal, a tie rounded away from zero: the figures of the charts as pages made before
// have them.
std::string num(double value)
{
    // fma computes value * 10 - tenfold without rounding in between, so it is 0 only if the
    // product is exact. 0.25 gives exactly 2.5 and is a tie. 0.15 is stored slightly below 0.15,
    // its product only rounds to 1.5, and it is no tie.
    const double tenfold = value * 10;
    const bool tie = std::fma(value, 10, -tenfold) == 0 && std::fabs(tenfold - std::trunc(tenfold)) == 0.5;
    char digits[64];
    // Only exact ties are rounded by hand, because the usual printf would round them to the even
    // digit and make "0.2" of 0.25. Here trunc(2.5) + 1 = 3 becomes "0.3".
    if (tie) {
        const long long rounded = (long long)(std::trunc(tenfold) + (value < 0 ? -1 : 1));
        // The sign is printed apart from the digits, since a whole part of 0 cannot carry it:
        // -0.25 becomes -3 tenths, and -3 / 10 is 0, yet the result has to be "-0.3".
        const long long whole = (rounded < 0 ? -rounded : rounded);
        std::snprintf(digits, sizeof digits, "%s%lld.%lld", rounded < 0 ? "-" : "", whole / 10, whole % 10);
    } else {
        std::snprintf(digits, sizeof digits, "%.1f", value);
    }
    return digits;
}

// Translated and already escaped, ready for the markup. The argument is the untranslated source
// text, marked with QT_TRANSLATE_NOOP where it is written so that the translation tools find it.
std::string said(const char *text)
{
    return esc(text::translate("Report", text));
}

// Translated and filled in, but not escaped: the caller passes the result through esc() or to a
// function that does so, such as barChart() or svgStart(). The values are views, so temporaries
// like std::to_string(n) may be passed only because they live until the end of the calling
// expression.
std::string inLanguage(const char *text, std::initializer_list<std::string_view> values = {})
{
    return text::format(text::translate("Report", text), values);
}

// The class names here are those the functions below write into the markup, so both change
// together. The text enters the page as a value of text::format, not as its pattern, so "100%" is
// not taken for a place holder. In print each class begins a new page except the first, which
// follows the head of the report, and colours are forced on because browsers tend to drop
// backgrounds on paper.
const char *const Style = R"(
:root { color-scheme: light; }
body { font-family: "Liberation Sans", "DejaVu Sans", Arial, sans-serif; color: #1a1a1a;
       background: #ffffff; margin: 2em auto; max-width: 84em; padding: 0 1em; line-height: 1.4; }
h1 { font-size: 1.6em; margin: 0 0 .2em; }
h2 { font-size: 1.25em; margin: 1.6em 0 .4em; border-bottom: 2px solid #6a3d9a; padding-bottom: .15em; }
h3 { font-size: 1em; margin: 1.2em 0 .3em; }
p { margin: .3em 0; }
.note { color: #8a1c1c; font-weight: bold; }
.made, .legend { color: #555; }
.legend { font-size: .85em; }
table { border-collapse: collapse; width: 100%; font-size: .92em; }
th, td { border: 1px solid #bbb; padding: .3em .45em; text-align: left; vertical-align: top;
         overflow-wrap: normal; word-break: normal; hyphens: manual; }
th { background: #efe8f6; }
td.n, td.name, td.nowrap { white-space: nowrap; }
td.n { text-align: right; }
ul.places { margin: .2em 0 .6em; padding-left: 1.4em; font-size: .9em; }
ul.places li { overflow-wrap: anywhere; }
dl { display: grid; grid-template-columns: max-content auto; gap: .15em 1em; margin: .4em 0; }
dt { font-weight: bold; }
dd { margin: 0; overflow-wrap: anywhere; }
svg { display: block; width: 100%; max-width: 56em; height: auto; margin: .5em 0; }
svg text { font-family: inherit; font-size: 12px; fill: #1a1a1a; }
svg .axis { stroke: #555; stroke-width: 1; }
svg .level { stroke: #9a8ab0; stroke-width: 1; stroke-dasharray: 4 3; }
svg .game { stroke: #bbb; stroke-width: 1; stroke-dasharray: 2 3; }
svg .points { fill: none; stroke: #6a3d9a; stroke-width: 2; }
svg .dot { fill: #6a3d9a; }
svg .bar { fill: #6a3d9a; }
svg .track { fill: #eee; }
svg .swatch { stroke: #333; stroke-width: .5; }
section.child { break-inside: avoid; page-break-inside: avoid; }
section.class { break-before: page; page-break-before: always; }
section.class:first-of-type { break-before: auto; page-break-before: auto; }
@page { size: A4 landscape; margin: 12mm; }
@media print {
  body { margin: 0; max-width: none; font-size: 10pt; }
  h2 { break-after: avoid; page-break-after: avoid; }
  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
}
)";

// "#rrggbb" of a palette colour, stored as $00BBGGRR.
std::string paletteColour(int index)
{
    // The index is not checked, so it has to lie within the palette. swatch() passes on only what
    // it derives from a colour it has found.
    const std::uint32_t bgr = game::Farben[std::size_t(index)];
    // Red and blue change places and green stays: 0x00112233 gives 0x33 at the top, 0x22 in the
    // middle and 0x11 at the bottom, so "#332211". The masks drop the highest byte, which keeps
    // the result at six digits and within the eight characters of the buffer.
    const std::uint32_t rgb = (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF);
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", unsigned(rgb));
    return text;
}

// A square of the colour; a sum shows its light and its dark shade side by side.
std::string swatch(std::string_view farbe, double x, double y, double side)
{
    // A name without an index gives an empty string, so a caller can append the result without
    // asking first.
    const int index = colourIndexOf(farbe);
    if (index < 0)
        return {};
    const auto rect = [&](double left, double width, int colour) {
        return text::format(R"(<rect class="swatch" x="%1" y="%2" width="%3" height="%4" fill="%5"/>)",
                            {num(left), num(y), num(width), num(side), paletteColour(colour)});
    };
    // Indexes below CellColourCount are single colours and fill the whole square. What lies above
    // is a sum of two shades.
    if (index < game::CellColourCount)
        return rect(x, side, index);
    // Any sum that is not Green is taken for the red one, so a further sum colour needs a case
    // here. The dark shade is expected two places after its light one in the palette, which is
    // what light + 2 relies on.
    const int light = index == game::Green ? game::LightGreen : game::LightRed;
    return rect(x, side / 2, light) + rect(x + side / 2, side / 2, light + 2);
}

// One row of a bar chart: `part` of `whole`, as a bar and as a figure. The label is plain text,
// escaped when it is drawn.
struct Bar {
    std::string label;
    std::string farbe; // for a swatch; empty for none
    int part = 0;
    int whole = 0;
};

// Opens the drawing; the caller appends "</svg>". Only a viewBox is given and no size, so the
// style sheet scales the chart to the page and all coordinates are in units of that box. The title
// is passed unescaped and serves twice, as the label for screen readers and as the tooltip.
std::string svgStart(double width, double height, std::string_view title)
{
    return text::format(R"(<svg viewBox="0 0 %1 %2" role="img" aria-label="%3"><title>%3</title>)",
                        {num(width), num(height), esc(title)});
}

// Horizontal bars of shares, each with its label on the left and its figure on the right.
std::string barChart(const std::string &title, const std::vector<Bar> &bars)
{
    constexpr double Width = 700, Row = 26, LabelWidth = 190, FigureWidth = 150;
    // What the labels, the figures and a gap of 10 leave over: 700 - 190 - 150 - 10 = 350 units
    // for a share of 100 %.
    const double barSpace = Width - LabelWidth - FigureWidth - 10;
    std::string svg = svgStart(Width, double(bars.size()) * Row + 4, title);
    double y = 2;
    for (const Bar &bar : bars) {
        // Someone without a question gets an empty bar instead of a division by zero. 21 of 30
        // gives 0.7 and a bar of 245 units.
        const double share = bar.whole > 0 ? double(bar.part) / bar.whole : 0;
        const bool withSwatch = !bar.farbe.empty();
        svg += swatch(bar.farbe, 0, y + 5, 14);
        // The y of an SVG text is its baseline, so y + 17 sets the label within the bar's height,
        // which runs from y + 4 to y + 20. A swatch 14 wide moves the label 20 to the right.
        svg += text::format(R"(<text x="%1" y="%2">%3</text>)", {num(withSwatch ? 20 : 0), num(y + 17), esc(bar.label)});
        svg += text::format(R"(<rect class="track" x="%1" y="%2" width="%3" height="16"/>)",
                            {num(LabelWidth), num(y + 4), num(barSpace)});
        // Drawn after the track and from the same left edge, so that the grey left uncovered is
        // the share not right at the first try.
        svg += text::format(R"(<rect class="bar" x="%1" y="%2" width="%3" height="16"/>)",
                            {num(LabelWidth), num(y + 4), num(barSpace * share)});
        svg += text::format(R"(<text x="%1" y="%2">%3</text>)",
                            {num(LabelWidth + barSpace + 8), num(y + 17), esc(shareText(bar.part, bar.whole))});
        y += Row;
    }
    return svg + "</svg>\n";
}

// The points to draw: all of them, or for a long history the lowest and the highest of
// each pixel's column, so that a year of games stays a line a reader can follow.
std::vector<std::pair<double, int>> drawnPoints(const std::vector<PointsAt> &points, double width)
{
    const std::size_t n = points.size();
    std::vector<std::pair<double, int>> drawn;
    // Places the points evenly by their number, not by time, from 0 to `width`. A single point
    // goes to the middle, since n - 1 would be a division by zero.
    const auto xOf = [&](std::size_t i) { return n > 1 ? width * double(i) / double(n - 1) : width / 2; };
    // Up to two points per unit of width are drawn as they are. pointsChart() passes 504, so
    // thinning begins above 1008 points.
    if (n <= 2 * std::size_t(width)) {
        for (std::size_t i = 0; i < n; ++i)
            drawn.emplace_back(xOf(i), points[i].punkte);
        return drawn;
    }
    // The index runs on from column to column, so the whole history is gone through once.
    std::size_t i = 0;
    // The last point lies at exactly `width`, which belongs to the column of that number; hence <=
    // and one column more than the width has units.
    for (int column = 0; column <= int(width); ++column) {
        // Both extremes start at the first point of the column, so the comparisons below always
        // have a valid one to compare with.
        std::size_t low = i, high = i;
        for (; i < n && xOf(i) < column + 1; ++i) {
            if (points[i].punkte < points[low].punkte)
                low = i;
            if (points[i].punkte > points[high].punkte)
                high = i;
        }
        // All points are used up, and `low` would point behind the last of them.
        if (low >= n)
            break;
        // In the order they were played, so that the line never runs back to the left. If one
        // point is both the lowest and the highest, it is entered twice, which adds only a segment
        // of no length.
        for (const std::size_t k : {std::min(low, high), std::max(low, high)})
            drawn.emplace_back(xOf(k), points[k].punkte);
    }
    return drawn;
}

// The points after every question, game after game; dashed lines where a level begins.
std::string pointsChart(const Child &child)
{
    // The margins hold the score figures on the left, the level names on the right and the two
    // times below. The plot itself is left with 504 by 194 units.
    constexpr double Width = 700, Height = 240, Left = 46, Right = 150, Top = 12, Bottom = 34;
    const double plotWidth = Width - Left - Right;
    const double plotHeight = Height - Top - Bottom;
    int highest = 0;
    for (const PointsAt &p : child.points)
        highest = std::max(highest, int(p.punkte));
    // Up to the next level's threshold, so that the line shows how far away it is.
    int top = std::max(highest, 1);
    // Takes the first threshold above the child's best score, which relies on the table being in
    // ascending order. Beyond the last threshold the best score itself stays the top. The 1 set
    // before keeps `top` from being zero, as yOf divides by it.
    for (const std::uint16_t threshold : game::Schwellen) {
        if (threshold > highest) {
            top = threshold;
            break;
        }
    }
    // SVG counts y downwards, hence 1.0 minus the share: 0 points lie at 206, the foot of the
    // plot, and `top` at 12.
    const auto yOf = [&](int punkte) { return Top + plotHeight * (1.0 - double(punkte) / top); };
    const std::size_t n = child.points.size();
    // The same spacing as in drawnPoints(), with the left margin already added. The two have to
    // agree, or the dots and the game lines would stand beside the curve.
    const auto xOf = [&](std::size_t i) {
        return n > 1 ? Left + plotWidth * double(i) / double(n - 1) : Left + plotWidth / 2;
    };

    std::string svg = svgStart(Width, Height, inLanguage(QT_TRANSLATE_NOOP("Report", "Punkte von %1 nach jeder Frage"), {child.login}));
    // From the highest level down; a name that would overlap the one above it is left out.
    constexpr double LabelHeight = 14;
    // One label height above the drawing, so that the first name always has room: even at y = 12
    // the distance is 26.
    double lastLabel = -LabelHeight;
    for (std::size_t i = game::Schwellen.size(); i-- > 0;) {
        // Levels beyond the next one would lie above the plot.
        if (game::Schwellen[i] > top)
            continue;
        const double y = yOf(game::Schwellen[i]);
        svg += text::format(R"(<line class="level" x1="%1" y1="%2" x2="%3" y2="%2"/>)",
                            {num(Left), num(y), num(Left + plotWidth)});
        // Only the name is left out; the dashed line has been drawn already. y grows as the
        // thresholds fall, so the distance to the last name written is never negative.
        if (y - lastLabel < LabelHeight)
            continue;
        lastLabel = y;
        //: Where a level begins in a child's chart. %1: the level's name, %2: its lowest score.
        const std::string level = inLanguage(QT_TRANSLATE_NOOP("Report", "%1 ab %2"),
                                     {game::Niveauname(std::uint8_t(i + 2)), std::to_string(game::Schwellen[i])});
        // The level is i + 2 because the first threshold is where level 2 begins; level 1 has none
        // of its own. The 4 added to y lowers the baseline so that the name stands centred on its
        // line.
        svg += text::format(R"(<text x="%1" y="%2">%3</text>)", {num(Left + plotWidth + 6), num(y + 4), esc(level)});
    }
    // Begins at the second point: the first game starts at the axis and needs no line.
    for (std::size_t i = 1; i < n; ++i) {
        if (child.points[i].gameStarts)
            svg += text::format(R"(<line class="game" x1="%1" y1="%2" x2="%1" y2="%3"/>)",
                                {num(xOf(i)), num(Top), num(Top + plotHeight)});
    }
    // SVG paints in the order of its elements, so the axes cover the level lines, and the curve
    // added after them covers both.
    svg += text::format(R"(<line class="axis" x1="%1" y1="%2" x2="%1" y2="%3"/>)",
                        {num(Left), num(Top), num(Top + plotHeight)});
    svg += text::format(R"(<line class="axis" x1="%1" y1="%2" x2="%3" y2="%2"/>)",
                        {num(Left), num(Top + plotHeight), num(Left + plotWidth)});
    svg += text::format(R"(<text x="%1" y="%2" text-anchor="end">0</text>)", {num(Left - 6), num(yOf(0) + 4)});
    svg += text::format(R"(<text x="%1" y="%2" text-anchor="end">%3</text>)",
                        {num(Left - 6), num(yOf(top) + 4), std::to_string(top)});
    std::vector<std::string> line;
    // drawnPoints() counts x from the edge of the plot, so the left margin is added here.
    for (const auto &[x, punkte] : drawnPoints(child.points, plotWidth))
        line.push_back(num(Left + x) + ',' + num(yOf(punkte)));
    svg += text::format(R"(<polyline class="points" points="%1"/>)", {joined(line, " ")});
    // With 80 points the dots stand about 6.4 units apart and are 5 wide; with many more they
    // would merge into a band. At this number nothing has been thinned out, so every dot sits on a
    // corner of the line.
    if (n <= 80) {
        for (std::size_t i = 0; i < n; ++i)
            svg += text::format(R"(<circle class="dot" cx="%1" cy="%2" r="2.5"/>)",
                                {num(xOf(i)), num(yOf(child.points[i].punkte))});
    }
    // Without a point there is no first or last question to date, and the chart stays an empty
    // frame.
    if (n > 0) {
        //: The first and last question's time under a child's chart: a date format (Qt's QDateTime::toString).
        const std::string format = inLanguage(QT_TRANSLATE_NOOP("Report", "dd.MM.yyyy HH:mm"));
        svg += text::format(R"(<text x="%1" y="%2">%3</text>)",
                            {num(Left), num(Height - 10), esc(child.first.toString(format))});
        svg += text::format(R"(<text x="%1" y="%2" text-anchor="end">%3</text>)",
                            {num(Left + plotWidth), num(Height - 10), esc(child.last.toString(format))});
    }
    return svg + "</svg>\n";
}

// The text is inserted as markup, so the caller has to escape it, with esc() or said().
std::string heading(int level, std::string_view text)
{
    const std::string h = std::to_string(level);
    return "<h" + h + '>' + std::string(text) + "</h" + h + ">\n";
}

// What each kind of mistake means and what helps, once a page.
std::string mistakesLegend()
{
    std::string html = "<dl class=\"mistakes\">\n";
    // Casting the counter relies on the kinds of mistake being numbered without gaps from 0 to
    // MistakeCount - 1.
    for (std::size_t k = 0; k < MistakeCount; ++k)
        html += "<dt>" + esc(mistakeName(Mistake(k))) + "</dt><dd>" + esc(mistakeExplanation(Mistake(k))) + "</dd>\n";
    return html + "</dl>\n";
}

// A table's header row of texts of the report.
std::string headerRow(std::initializer_list<const char *> titles)
{
    // Leaves the table open: the caller adds the rows and the closing tag. The titles are source
    // texts, translated and escaped here.
    std::string html = "<table>\n<tr>";
    for (const char *title : titles)
        html += "<th>" + said(title) + "</th>";
    return html + "</tr>\n";
}

// The explanation of the mistakes follows the first table that names them.
std::string overview(const ClassReport &classReport, int level, bool explained)
{
    // `level` is the heading's rank on the page, 2 for a folder that is one class and 3 within a
    // school. The charts and the legend go one rank below it.
    std::string html = heading(level, said(QT_TRANSLATE_NOOP("Report", "Die Klasse im Überblick")));
    html += "<p>" + esc(inLanguage(QT_TRANSLATE_NOOP("Report", "Häufigster Fehler der Klasse: %1"), {mostCommonText(classReport)}))
        + "</p>\n";
    html += headerRow({QT_TRANSLATE_NOOP("Report", "Kind"), QT_TRANSLATE_NOOP("Report", "Spiele"),
                       QT_TRANSLATE_NOOP("Report", "Fragen"), QT_TRANSLATE_NOOP("Report", "Beim ersten Versuch richtig"),
                       QT_TRANSLATE_NOOP("Report", "Höchstes Niveau"), QT_TRANSLATE_NOOP("Report", "Höchste Punktzahl"),
                       QT_TRANSLATE_NOOP("Report", "Zeit"), QT_TRANSLATE_NOOP("Report", "Am häufigsten falsch"),
                       QT_TRANSLATE_NOOP("Report", "Typische Fehler")});
    // Filled in the same loop as the rows, so that the chart lists the children in the table's
    // order.
    std::vector<Bar> bars;
    for (const Child &child : classReport.children) {
        // One pass: a "%" in a login name is no place holder.
        html += text::format("<tr><td class=\"name\">%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td>"
                             "<td class=\"n\">%4</td><td class=\"nowrap\">%5</td><td class=\"n\">%6</td>"
                             "<td class=\"n\">%7</td><td>%8</td><td>%9</td></tr>\n",
                             {esc(child.login), std::to_string(child.games), std::to_string(child.questions),
                              esc(shareText(child.rightAtFirstTry, child.questions)),
                              esc(levelText(child.highestLevel)), std::to_string(child.highestPoints),
                              esc(durationText(child.seconds)), esc(missedText(child.colours)),
                              esc(mistakesText(child.mistakes))});
        bars.push_back({child.login, {}, child.rightAtFirstTry, child.questions});
    }
    html += "</table>\n";
    // `explained` tells that the page already has the legend, so it is not repeated for every
    // class.
    if (!explained)
        html += heading(level + 1, said(QT_TRANSLATE_NOOP("Report", "Typische Fehler"))) + mistakesLegend();
    if (!bars.empty()) {
        const std::string title = inLanguage(QT_TRANSLATE_NOOP("Report", "Beim ersten Versuch richtig, nach Kindern"));
        html += heading(level + 1, esc(title)) + barChart(title, bars);
    }
    std::vector<Bar> colours;
    // The bar gets the colour's name twice: in the form shown to readers as its label, and as
    // recorded for swatch(), which looks it up.
    for (const ColourFigures &colour : classReport.colours)
        colours.push_back({colourShown(colour.farbe), colour.farbe, colour.rightAtFirstTry, colour.questions});
    if (!colours.empty()) {
        const std::string title = inLanguage(QT_TRANSLATE_NOOP("Report", "Beim ersten Versuch richtig, nach Farben"));
        html += heading(level + 1, esc(title)) + barChart(title, colours);
    }
    return html;
}

// One row per class, for a school's folder.
std::string schoolOverview(const Report &report)
{
    std::string html = heading(2, said(QT_TRANSLATE_NOOP("Report", "Die Klassen im Überblick")));
    html += headerRow({QT_TRANSLATE_NOOP("Report", "Klasse"), QT_TRANSLATE_NOOP("Report", "Kinder"),
                       QT_TRANSLATE_NOOP("Report", "Spiele"), QT_TRANSLATE_NOOP("Report", "Fragen"),
                       QT_TRANSLATE_NOOP("Report", "Beim ersten Versuch richtig"),
                       QT_TRANSLATE_NOOP("Report", "Häufigster Fehler")});
    std::vector<Bar> bars;
    for (const ClassReport &c : report.classes) {
        html += text::format("<tr><td class=\"name\">%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td>"
                             "<td class=\"n\">%4</td><td class=\"n\">%5</td><td>%6</td></tr>\n",
                             {esc(c.name), std::to_string(c.children.size()), std::to_string(c.games()),
                              std::to_string(c.questions()), esc(shareText(c.rightAtFirstTry(), c.questions())),
                              esc(mostCommonText(c))});
        bars.push_back({c.name, {}, c.rightAtFirstTry(), c.questions()});
    }
    html += "</table>\n";
    // Stands here once for the whole school, which is why writeReportHtml() passes `explained` to
    // overview() for each of its classes.
    html += heading(3, said(QT_TRANSLATE_NOOP("Report", "Typische Fehler"))) + mistakesLegend();
    const std::string title = inLanguage(QT_TRANSLATE_NOOP("Report", "Beim ersten Versuch richtig, nach Klassen"));
    return html + heading(3, esc(title)) + barChart(title, bars);
}

// `level` is the rank of the child's name; the chart's heading goes one below. The section is the
// unit that the print styles try to keep on one page.
std::string childSection(const Child &child, int level)
{
    std::string html = "<section class=\"child\">\n" + heading(level, esc(child.login)) + "<dl>\n";
    // Terms are source texts and values plain text. Both are escaped in the loop below, so nothing
    // in this list may hold markup.
    const std::pair<const char *, std::string> figures[]{
        {QT_TRANSLATE_NOOP("Report", "Rechner"), joined(child.machines, ", ")},
        {QT_TRANSLATE_NOOP("Report", "Spiele"), std::to_string(child.games)},
        {QT_TRANSLATE_NOOP("Report", "Fragen"), std::to_string(child.questions)},
        {QT_TRANSLATE_NOOP("Report", "Beim ersten Versuch richtig"), shareText(child.rightAtFirstTry, child.questions)},
        {QT_TRANSLATE_NOOP("Report", "Höchstes Niveau"), levelText(child.highestLevel)},
        {QT_TRANSLATE_NOOP("Report", "Höchste Punktzahl"), std::to_string(child.highestPoints)},
        {QT_TRANSLATE_NOOP("Report", "Zeit für die Fragen"), durationText(child.seconds)},
        {QT_TRANSLATE_NOOP("Report", "Am häufigsten falsch"), missedText(child.colours)},
        {QT_TRANSLATE_NOOP("Report", "Typische Fehler"), mistakesText(child.mistakes)},
    };
    for (const auto &[term, value] : figures)
        html += "<dt>" + said(term) + "</dt><dd>" + esc(value) + "</dd>\n";
    html += "</dl>\n" + heading(level + 1, said(QT_TRANSLATE_NOOP("Report", "Punkte nach jeder Frage")));
    return html + pointsChart(child) + "<p class=\"legend\">"
        + said(QT_TRANSLATE_NOOP("Report", "Gestrichelt: wo ein Niveau beginnt. Gepunktet "
                                           "senkrecht: ein neues Spiel."))
        + "</p>\n</section>\n";
}

// A list of places in the records, under its heading.
std::string places(const char *title, const std::vector<Place> &list, int count)
{
    // `count` is the true number and `list` may hold fewer, as the report counts some kinds apart
    // from the places it names. Nothing to tell means no heading either.
    if (count == 0)
        return {};
    std::string html = "<p class=\"note\">" + esc(inLanguage(title, {std::to_string(count)})) + "</p>\n<ul class=\"places\">\n";
    for (const Place &place : list)
        html += "<li>" + esc(placeText(place)) + "</li>\n";
    // With a count of 120 and 50 places in the list, the last entry reads "und 70 weitere". Where
    // the caller passes the list's own size, it never appears.
    if (std::size_t(count) > list.size())
        html += "<li>" + esc(inLanguage(QT_TRANSLATE_NOOP("Report", "und %1 weitere"), {std::to_string(count - int(list.size()))}))
            + "</li>\n";
    return html + "</ul>\n";
}

} // namespace

void writeReportHtml(const Report &report, const DateTime &made, const std::function<void(std::string_view)> &write)
{
    // The view handed to `write` is valid only during the call, since the buffer is emptied right
    // after. A receiver that wants to keep the part has to copy it.
    const auto flush = [&](std::string &html) {
        write(html);
        html.clear();
    };
    // Escaped by said() already, so it goes into the title and the heading as it is.
    const std::string title = said(QT_TRANSLATE_NOOP("Report", "Mosaika II – Auswertung"));
    // The mark stands ahead of the styles, near the top, because isReportPage() looks for it in
    // the beginning of a file only. The doctype has to stay the very first text for the same
    // reason.
    std::string html = text::format("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                                    "%2\n"
                                    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                                    "<title>%3</title>\n<style>%4</style>\n</head>\n<body>\n",
                                    {text::language(), PageMark, title, Style});
    //: When the report was made: a date format (Qt's QDateTime::toString).
    const std::string when = made.toString(inLanguage(QT_TRANSLATE_NOOP("Report", "dd.MM.yyyy 'um' HH:mm")));
    html += text::format("<h1>%1</h1>\n<p>%2</p>\n<p class=\"made\">%3</p>\n",
                         {title, esc(inLanguage(QT_TRANSLATE_NOOP("Report", "Ordner: %1"), {report.folder})),
                          esc(inLanguage(QT_TRANSLATE_NOOP("Report", "Erstellt am %1"), {when}))});
    if (!report.range.isWhole())
        html += "<p>" + esc(rangeText(report.range)) + "</p>\n";
    html += "<p>" + esc(countsText(report)) + "</p>\n";
    // What the report lacks comes before any figure, so that a reader knows of gaps before
    // trusting the sums.
    html += places(QT_TRANSLATE_NOOP("Report", "Nicht lesbar, fehlt in der Auswertung: %1"), report.unreadable,
                   int(report.unreadable.size()));
    html += places(QT_TRANSLATE_NOOP("Report", "Nicht lesbare Zeilen (übersprungen): %1"), skippedLines(report),
                   report.skippedLines);
    html += places(QT_TRANSLATE_NOOP("Report", "Dateien, die keine Aufzeichnung sind (übersprungen): %1"),
                   skippedFiles(report), report.skippedFiles);
    html += places(QT_TRANSLATE_NOOP("Report", "Mehrfach gesammelt, einmal gezählt: %1"), report.copies,
                   report.copiesSkipped);
    html += places(QT_TRANSLATE_NOOP("Report", "Unter anderem Namen geschrieben: %1"), report.otherName,
                   int(report.otherName.size()));
    // No child, no tables or charts, but the page is still closed properly. That there are no
    // records is said only if everything could be read; otherwise they might be in what was named
    // as unreadable above.
    if (report.children() == 0) {
        if (report.unreadable.empty())
            html += "<p>" + said(QT_TRANSLATE_NOOP("Report", "In diesem Ordner liegen keine Aufzeichnungen mit Fragen.")) + "</p>\n";
        html += "</body>\n</html>\n";
        flush(html);
        return;
    }
    // A single class gets no school table and no class heading, and its headings move up one rank.
    const bool school = report.classes.size() > 1;
    if (school)
        html += schoolOverview(report);
    for (const ClassReport &classReport : report.classes) {
        html += "<section class=\"class\">\n";
        if (school)
            html += heading(2, esc(inLanguage(QT_TRANSLATE_NOOP("Report", "Klasse „%1“"), {classReport.name})))
                + "<p>" + esc(countsText(classReport)) + "</p>\n";
        const int level = school ? 3 : 2;
        // In a school the legend stands in schoolOverview() already; a class on its own has to
        // bring it.
        html += overview(classReport, level, school || &classReport != &report.classes.front());
        for (const Child &child : classReport.children) {
            html += childSection(child, level);
            // Handing over after each child keeps the buffer at about one child's section, plus
            // the overview before it, however large the school is.
            flush(html);
        }
        html += "</section>\n";
    }
    html += "</body>\n</html>\n";
    flush(html);
}

// The whole page in memory, gathered from the same parts, so both ways give the same text.
std::string reportHtml(const Report &report, const DateTime &made)
{
    std::string page;
    writeReportHtml(report, made, [&](std::string_view part) { page += part; });
    return page;
}

// Both signs are needed: the doctype as the very first bytes and the mark somewhere in the bytes
// given. A start cut off before the mark counts as no report page.
bool isReportPage(std::string_view start)
{
    return start.starts_with("<!DOCTYPE html>") && start.find(PageMark) != std::string_view::npos;
}

} // namespace record
