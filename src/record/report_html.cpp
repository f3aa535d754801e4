// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_html.h"

#include "game/tables.h"
#include "language/language.h"

#include <QBuffer>
#include <QCoreApplication>

#include <algorithm>

namespace record {

namespace {

// Marks a page as the report's, so that writing a new one may replace it.
constexpr char PageMark[] = R"(<meta name="generator" content="Mosaika II, Auswertung">)";

QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

QString num(double value)
{
    return QString::number(value, 'f', 1);
}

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
QString paletteColour(int index)
{
    const std::uint32_t bgr = game::Farben[std::size_t(index)];
    const std::uint32_t rgb = (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF);
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0'));
}

// A text of the report in the language in use, ready for the page.
QString said(const char *text)
{
    return esc(QCoreApplication::translate("Report", text));
}

// A square of the colour; a sum shows its light and its dark shade side by side.
QString swatch(const QString &farbe, double x, double y, double side)
{
    const int index = colourIndexOf(farbe);
    if (index < 0)
        return {};
    const auto rect = [&](double left, double width, int colour) {
        return QStringLiteral(R"(<rect class="swatch" x="%1" y="%2" width="%3" height="%4" fill="%5"/>)")
            .arg(num(left), num(y), num(width), num(side), paletteColour(colour));
    };
    if (index < game::CellColourCount)
        return rect(x, side, index);
    const int light = index == game::Green ? game::LightGreen : game::LightRed;
    return rect(x, side / 2, light) + rect(x + side / 2, side / 2, light + 2);
}

struct Bar {
    QString label;
    QString farbe; // for a swatch; empty for none
    int part = 0;
    int whole = 0;
};

// Horizontal bars of shares, each with its label on the left and its figure on the right.
QString barChart(const QString &title, const QList<Bar> &bars)
{
    constexpr double Width = 700, Row = 26, LabelWidth = 190, FigureWidth = 150;
    const double barSpace = Width - LabelWidth - FigureWidth - 10;
    QString svg = QStringLiteral(R"(<svg viewBox="0 0 %1 %2" role="img" aria-label="%3"><title>%3</title>)")
                      .arg(num(Width), num(bars.size() * Row + 4), esc(title));
    double y = 2;
    for (const Bar &bar : bars) {
        const double share = bar.whole > 0 ? double(bar.part) / bar.whole : 0;
        const bool withSwatch = !bar.farbe.isEmpty();
        svg += swatch(bar.farbe, 0, y + 5, 14);
        svg += QStringLiteral(R"(<text x="%1" y="%2">%3</text>)")
                   .arg(num(withSwatch ? 20 : 0), num(y + 17), esc(bar.label));
        svg += QStringLiteral(R"(<rect class="track" x="%1" y="%2" width="%3" height="16"/>)")
                   .arg(num(LabelWidth), num(y + 4), num(barSpace));
        svg += QStringLiteral(R"(<rect class="bar" x="%1" y="%2" width="%3" height="16"/>)")
                   .arg(num(LabelWidth), num(y + 4), num(barSpace * share));
        svg += QStringLiteral(R"(<text x="%1" y="%2">%3</text>)")
                   .arg(num(LabelWidth + barSpace + 8), num(y + 17), esc(shareText(bar.part, bar.whole)));
        y += Row;
    }
    return svg + QStringLiteral("</svg>\n");
}

// The points to draw: all of them, or for a long history the lowest and the highest of
// each pixel's column, so that a year of games stays a line a reader can follow.
QList<std::pair<double, int>> drawnPoints(const QList<PointsAt> &points, double width)
{
    const qsizetype n = points.size();
    QList<std::pair<double, int>> drawn;
    const auto xOf = [&](qsizetype i) { return n > 1 ? width * double(i) / double(n - 1) : width / 2; };
    if (n <= 2 * qsizetype(width)) {
        for (qsizetype i = 0; i < n; ++i)
            drawn << std::pair{xOf(i), points[i].punkte};
        return drawn;
    }
    qsizetype i = 0;
    for (int column = 0; column <= int(width); ++column) {
        qsizetype low = i, high = i;
        for (; i < n && xOf(i) < column + 1; ++i) {
            if (points[i].punkte < points[low].punkte)
                low = i;
            if (points[i].punkte > points[high].punkte)
                high = i;
        }
        if (low >= n)
            break;
        for (const qsizetype k : {std::min(low, high), std::max(low, high)})
            drawn << std::pair{xOf(k), points[k].punkte};
    }
    return drawn;
}

// The points after every question, game after game; dashed lines where a level begins.
QString pointsChart(const Child &child)
{
    constexpr double Width = 700, Height = 240, Left = 46, Right = 150, Top = 12, Bottom = 34;
    const double plotWidth = Width - Left - Right;
    const double plotHeight = Height - Top - Bottom;
    int highest = 0;
    for (const PointsAt &p : child.points)
        highest = std::max(highest, int(p.punkte));
    // Up to the next level's threshold, so that the line shows how far away it is.
    int top = std::max(highest, 1);
    for (const std::uint16_t threshold : game::Schwellen) {
        if (threshold > highest) {
            top = threshold;
            break;
        }
    }
    const auto yOf = [&](int punkte) { return Top + plotHeight * (1.0 - double(punkte) / top); };
    const qsizetype n = child.points.size();
    const auto xOf = [&](qsizetype i) { return n > 1 ? Left + plotWidth * double(i) / double(n - 1) : Left + plotWidth / 2; };

    const QString title = QCoreApplication::translate("Report",
                                                      "Punkte von %1 nach jeder Frage").arg(child.login);
    QString svg = QStringLiteral(R"(<svg viewBox="0 0 %1 %2" role="img" aria-label="%3"><title>%3</title>)")
                      .arg(num(Width), num(Height), esc(title));
    // From the highest level down; a name that would overlap the one above it is left out.
    constexpr double LabelHeight = 14;
    double lastLabel = -LabelHeight;
    for (std::size_t i = game::Schwellen.size(); i-- > 0;) {
        if (game::Schwellen[i] > top)
            continue;
        const double y = yOf(game::Schwellen[i]);
        svg += QStringLiteral(R"(<line class="level" x1="%1" y1="%2" x2="%3" y2="%2"/>)")
                   .arg(num(Left), num(y), num(Left + plotWidth));
        if (y - lastLabel < LabelHeight)
            continue;
        lastLabel = y;
        //: Where a level begins in a child's chart. %1: the level's name, %2: its lowest score.
        const QString level = QCoreApplication::translate("Report", "%1 ab %2")
                                  .arg(QString::fromStdString(game::Niveauname(std::uint8_t(i + 2))),
                                       QString::number(game::Schwellen[i]));
        svg += QStringLiteral(R"(<text x="%1" y="%2">%3</text>)")
                   .arg(num(Left + plotWidth + 6), num(y + 4), esc(level));
    }
    for (qsizetype i = 1; i < n; ++i) {
        if (child.points[i].gameStarts)
            svg += QStringLiteral(R"(<line class="game" x1="%1" y1="%2" x2="%1" y2="%3"/>)")
                       .arg(num(xOf(i)), num(Top), num(Top + plotHeight));
    }
    svg += QStringLiteral(R"(<line class="axis" x1="%1" y1="%2" x2="%1" y2="%3"/>)")
               .arg(num(Left), num(Top), num(Top + plotHeight));
    svg += QStringLiteral(R"(<line class="axis" x1="%1" y1="%2" x2="%3" y2="%2"/>)")
               .arg(num(Left), num(Top + plotHeight), num(Left + plotWidth));
    svg += QStringLiteral(R"(<text x="%1" y="%2" text-anchor="end">0</text>)").arg(num(Left - 6), num(yOf(0) + 4));
    svg += QStringLiteral(R"(<text x="%1" y="%2" text-anchor="end">%3</text>)")
               .arg(num(Left - 6), num(yOf(top) + 4), QString::number(top));
    QStringList line;
    for (const auto &[x, punkte] : drawnPoints(child.points, plotWidth))
        line << num(Left + x) + QLatin1Char(',') + num(yOf(punkte));
    svg += QStringLiteral(R"(<polyline class="points" points="%1"/>)").arg(line.join(QLatin1Char(' ')));
    if (n <= 80) {
        for (qsizetype i = 0; i < n; ++i)
            svg += QStringLiteral(R"(<circle class="dot" cx="%1" cy="%2" r="2.5"/>)")
                       .arg(num(xOf(i)), num(yOf(child.points[i].punkte)));
    }
    if (n > 0) {
        //: The first and last question's time under a child's chart: a date format (Qt's QDateTime::toString).
        const QString format = QCoreApplication::translate("Report", "dd.MM.yyyy HH:mm");
        svg += QStringLiteral(R"(<text x="%1" y="%2">%3</text>)")
                   .arg(num(Left), num(Height - 10), esc(child.first.toString(format)));
        svg += QStringLiteral(R"(<text x="%1" y="%2" text-anchor="end">%3</text>)")
                   .arg(num(Left + plotWidth), num(Height - 10), esc(child.last.toString(format)));
    }
    return svg + QStringLiteral("</svg>\n");
}

QString heading(int level, const QString &text)
{
    return QStringLiteral("<h%1>%2</h%1>\n").arg(QString::number(level), text);
}

// What each kind of mistake means and what helps, once a page.
QString mistakesLegend()
{
    QString html = QStringLiteral("<dl class=\"mistakes\">\n");
    for (std::size_t k = 0; k < MistakeCount; ++k)
        html += QStringLiteral("<dt>%1</dt><dd>%2</dd>\n")
                    .arg(esc(mistakeName(Mistake(k))), esc(mistakeExplanation(Mistake(k))));
    return html + QStringLiteral("</dl>\n");
}

// The explanation of the mistakes follows the first table that names them.
QString overview(const ClassReport &classReport, int level, bool explained)
{
    QString html = heading(level, said(QT_TRANSLATE_NOOP("Report", "Die Klasse im Überblick")));
    html += QStringLiteral("<p>%1</p>\n")
                .arg(esc(QCoreApplication::translate("Report", "Häufigster Fehler der Klasse: %1")
                             .arg(mostCommonText(classReport))));
    html += QStringLiteral("<table>\n<tr>");
    for (const char *title :
         {QT_TRANSLATE_NOOP("Report", "Kind"), QT_TRANSLATE_NOOP("Report", "Spiele"),
          QT_TRANSLATE_NOOP("Report", "Fragen"), QT_TRANSLATE_NOOP("Report", "Beim ersten Versuch richtig"),
          QT_TRANSLATE_NOOP("Report", "Höchstes Niveau"), QT_TRANSLATE_NOOP("Report", "Höchste Punktzahl"),
          QT_TRANSLATE_NOOP("Report", "Zeit"), QT_TRANSLATE_NOOP("Report", "Am häufigsten falsch"),
          QT_TRANSLATE_NOOP("Report", "Typische Fehler")})
        html += QStringLiteral("<th>%1</th>").arg(said(title));
    html += QStringLiteral("</tr>\n");
    QList<Bar> bars;
    for (const Child &child : classReport.children) {
        html += QStringLiteral("<tr><td class=\"name\">%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td>"
                               "<td class=\"n\">%4</td><td class=\"nowrap\">%5</td><td class=\"n\">%6</td>"
                               "<td class=\"n\">%7</td><td>%8</td><td>%9</td></tr>\n")
                    // One pass: a "%" in a login name is no place holder.
                    .arg(esc(child.login), QString::number(child.games), QString::number(child.questions),
                         esc(shareText(child.rightAtFirstTry, child.questions)),
                         esc(levelText(child.highestLevel)), QString::number(child.highestPoints),
                         esc(durationText(child.seconds)), esc(missedText(child.colours)),
                         esc(mistakesText(child.mistakes)));
        bars << Bar{child.login, {}, child.rightAtFirstTry, child.questions};
    }
    html += QStringLiteral("</table>\n");
    if (!explained)
        html += heading(level + 1, said(QT_TRANSLATE_NOOP("Report", "Typische Fehler"))) + mistakesLegend();
    if (!bars.isEmpty()) {
        const QString title = QCoreApplication::translate("Report",
                                                          "Beim ersten Versuch richtig, nach Kindern");
        html += heading(level + 1, esc(title)) + barChart(title, bars);
    }
    QList<Bar> colours;
    for (const ColourFigures &colour : classReport.colours)
        colours << Bar{colourShown(colour.farbe), colour.farbe, colour.rightAtFirstTry, colour.questions};
    if (!colours.isEmpty()) {
        const QString title = QCoreApplication::translate("Report",
                                                          "Beim ersten Versuch richtig, nach Farben");
        html += heading(level + 1, esc(title)) + barChart(title, colours);
    }
    return html;
}

// One row per class, for a school's folder.
QString schoolOverview(const Report &report)
{
    QString html = heading(2, said(QT_TRANSLATE_NOOP("Report", "Die Klassen im Überblick")));
    html += QStringLiteral("<table>\n<tr>");
    for (const char *title :
         {QT_TRANSLATE_NOOP("Report", "Klasse"), QT_TRANSLATE_NOOP("Report", "Kinder"),
          QT_TRANSLATE_NOOP("Report", "Spiele"), QT_TRANSLATE_NOOP("Report", "Fragen"),
          QT_TRANSLATE_NOOP("Report", "Beim ersten Versuch richtig"),
          QT_TRANSLATE_NOOP("Report", "Häufigster Fehler")})
        html += QStringLiteral("<th>%1</th>").arg(said(title));
    html += QStringLiteral("</tr>\n");
    QList<Bar> bars;
    for (const ClassReport &c : report.classes) {
        html += QStringLiteral("<tr><td class=\"name\">%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td>"
                               "<td class=\"n\">%4</td><td class=\"n\">%5</td><td>%6</td></tr>\n")
                    .arg(esc(c.name), QString::number(c.children.size()), QString::number(c.games()),
                         QString::number(c.questions()), esc(shareText(c.rightAtFirstTry(), c.questions())),
                         esc(mostCommonText(c)));
        bars << Bar{c.name, {}, c.rightAtFirstTry(), c.questions()};
    }
    html += QStringLiteral("</table>\n");
    html += heading(3, said(QT_TRANSLATE_NOOP("Report", "Typische Fehler"))) + mistakesLegend();
    const QString title = QCoreApplication::translate("Report", "Beim ersten Versuch richtig, nach Klassen");
    return html + heading(3, esc(title)) + barChart(title, bars);
}

QString childSection(const Child &child, int level)
{
    QString html = QStringLiteral("<section class=\"child\">\n") + heading(level, esc(child.login))
        + QStringLiteral("<dl>\n");
    const QList<std::pair<QString, QString>> figures{
        {QCoreApplication::translate("Report",
                                     "Rechner"), child.machines.join(QStringLiteral(", "))},
        {QCoreApplication::translate("Report", "Spiele"), QString::number(child.games)},
        {QCoreApplication::translate("Report", "Fragen"), QString::number(child.questions)},
        {QCoreApplication::translate("Report",
                                     "Beim ersten Versuch richtig"), shareText(child.rightAtFirstTry, child.questions)},
        {QCoreApplication::translate("Report", "Höchstes Niveau"), levelText(child.highestLevel)},
        {QCoreApplication::translate("Report",
                                     "Höchste Punktzahl"), QString::number(child.highestPoints)},
        {QCoreApplication::translate("Report", "Zeit für die Fragen"), durationText(child.seconds)},
        {QCoreApplication::translate("Report", "Am häufigsten falsch"), missedText(child.colours)},
        {QCoreApplication::translate("Report", "Typische Fehler"), mistakesText(child.mistakes)},
    };
    for (const auto &[term, value] : figures)
        html += QStringLiteral("<dt>%1</dt><dd>%2</dd>\n").arg(esc(term), esc(value));
    html += QStringLiteral("</dl>\n") + heading(level + 1, said(QT_TRANSLATE_NOOP("Report", "Punkte nach jeder Frage")));
    return html + pointsChart(child)
        + QStringLiteral("<p class=\"legend\">%1</p>\n</section>\n")
              .arg(said(QT_TRANSLATE_NOOP("Report", "Gestrichelt: wo ein Niveau beginnt. Gepunktet "
                                                    "senkrecht: ein neues Spiel.")));
}

// A list of places in the records, under its heading.
QString places(const char *title, const QList<Place> &list, int count)
{
    if (count == 0)
        return {};
    QString html = QStringLiteral("<p class=\"note\">%1</p>\n<ul class=\"places\">\n").arg(esc(QCoreApplication::translate("Report", title).arg(count)));
    for (const Place &place : list)
        html += QStringLiteral("<li>%1</li>\n").arg(esc(placeText(place)));
    if (count > list.size())
        html += QStringLiteral("<li>%1</li>\n")
                    .arg(esc(QCoreApplication::translate("Report", "und %1 weitere").arg(count - list.size())));
    return html + QStringLiteral("</ul>\n");
}

} // namespace

void writeReportHtml(const Report &report, const QDateTime &made, QIODevice &out)
{
    // Written part by part: a school's page is megabytes.
    const auto flush = [&](QString &html) {
        out.write(html.toUtf8());
        html.clear();
    };
    const QString title = said(QT_TRANSLATE_NOOP("Report", "Mosaika II – Auswertung"));
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                                  "%2\n"
                                  "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                                  "<title>%3</title>\n<style>%4</style>\n</head>\n<body>\n")
                       .arg(language::current(), QLatin1String(PageMark), title, QString::fromUtf8(Style));
    //: When the report was made: a date format (Qt's QDateTime::toString).
    const QString when = made.toString(QCoreApplication::translate("Report",
                                                                   "dd.MM.yyyy 'um' HH:mm"));
    html += QStringLiteral("<h1>%1</h1>\n<p>%2</p>\n<p class=\"made\">%3</p>\n")
                .arg(title,
                     esc(QCoreApplication::translate("Report", "Ordner: %1").arg(report.folder)),
                     esc(QCoreApplication::translate("Report", "Erstellt am %1").arg(when)));
    if (!report.range.isWhole())
        html += QStringLiteral("<p>%1</p>\n").arg(esc(rangeText(report.range)));
    html += QStringLiteral("<p>%1</p>\n").arg(esc(countsText(report)));
    html += places(QT_TRANSLATE_NOOP("Report", "Nicht lesbar, fehlt in der Auswertung: %1"), report.unreadable,
                   int(report.unreadable.size()));
    html += places(QT_TRANSLATE_NOOP("Report", "Nicht lesbare Zeilen (übersprungen): %1"), skippedLines(report),
                   report.skippedLines);
    html += places(QT_TRANSLATE_NOOP("Report", "Dateien, die keine Aufzeichnung sind (übersprungen): %1"),
                   skippedFiles(report), report.skippedFiles);
    html += places(QT_TRANSLATE_NOOP("Report", "Unter anderem Namen geschrieben: %1"), report.otherName,
                   int(report.otherName.size()));
    if (report.children() == 0) {
        if (report.unreadable.isEmpty())
            html += QStringLiteral("<p>%1</p>\n")
                    .arg(said(QT_TRANSLATE_NOOP("Report", "In diesem Ordner liegen keine Aufzeichnungen mit Fragen.")));
        html += QStringLiteral("</body>\n</html>\n");
        flush(html);
        return;
    }
    const bool school = report.classes.size() > 1;
    if (school)
        html += schoolOverview(report);
    for (const ClassReport &classReport : report.classes) {
        html += QStringLiteral("<section class=\"class\">\n");
        if (school)
            html += heading(2, esc(QCoreApplication::translate("Report", "Klasse „%1“").arg(classReport.name)))
                + QStringLiteral("<p>%1</p>\n").arg(esc(countsText(classReport)));
        const int level = school ? 3 : 2;
        html += overview(classReport, level, school || &classReport != &report.classes.front());
        for (const Child &child : classReport.children) {
            html += childSection(child, level);
            flush(html);
        }
        html += QStringLiteral("</section>\n");
    }
    html += QStringLiteral("</body>\n</html>\n");
    flush(html);
}

QString reportHtml(const Report &report, const QDateTime &made)
{
    QBuffer page;
    page.open(QIODevice::WriteOnly);
    writeReportHtml(report, made, page);
    return QString::fromUtf8(page.data());
}

bool isReportPage(const QByteArray &start)
{
    return start.startsWith("<!DOCTYPE html>") && start.contains(PageMark);
}

} // namespace record
