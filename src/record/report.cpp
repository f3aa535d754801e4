// SPDX-License-Identifier: GPL-3.0-or-later
#include "report.h"

#include "csv.h"
#include "game/levels.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace record {

namespace {

struct FileLines {
    bool isRecord = false;
    QList<Line> lines;
    int damaged = 0;
};

FileLines readRecordFile(const QString &path)
{
    FileLines result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QList<CsvRecord> records = readCsv(text);
    if (records.isEmpty() || !records.front().complete || records.front().fields != headerFields())
        return result;
    result.isRecord = true;
    for (qsizetype i = 1; i < records.size(); ++i) {
        const std::optional<Line> line = records[i].complete ? parseLine(records[i].fields) : std::nullopt;
        if (line)
            result.lines << *line;
        else
            ++result.damaged;
    }
    return result;
}

QList<ColourFigures> colourFigures(const QList<Line> &lines)
{
    QMap<int, ColourFigures> byColour;
    for (const Line &line : lines) {
        ColourFigures &figures = byColour[colourIndexOf(line.farbe)];
        figures.farbe = line.farbe;
        ++figures.questions;
        figures.rightAtFirstTry += line.rightAtFirstTry() ? 1 : 0;
    }
    return byColour.values();
}

Child childOf(const QString &login, QList<Line> lines)
{
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line &a, const Line &b) { return a.time < b.time; });
    Child child;
    child.login = login;
    QSet<int> games;
    for (const Line &line : lines) {
        if (!child.machines.contains(line.player.machine))
            child.machines << line.player.machine;
        if (child.points.isEmpty() || !games.contains(line.game))
            child.points << PointsAt{line.time, line.punkteVorher, true};
        games.insert(line.game);
        child.points << PointsAt{line.time, line.punkteNachher, false};
        ++child.questions;
        child.rightAtFirstTry += line.rightAtFirstTry() ? 1 : 0;
        const int reached = game::NiveauFuer(std::uint16_t(line.punkteNachher));
        child.highestLevel = std::max({child.highestLevel, line.niveau, reached});
        child.highestPoints = std::max({child.highestPoints, line.punkteVorher, line.punkteNachher});
        child.seconds += line.seconds;
    }
    child.machines.sort();
    child.games = int(games.size());
    child.colours = colourFigures(lines);
    std::stable_sort(child.colours.begin(), child.colours.end(),
                     [](const ColourFigures &a, const ColourFigures &b) { return a.missed() > b.missed(); });
    return child;
}

} // namespace

int Report::games() const
{
    int n = 0;
    for (const Child &child : children)
        n += child.games;
    return n;
}

int Report::questions() const
{
    int n = 0;
    for (const Child &child : children)
        n += child.questions;
    return n;
}

int Report::rightAtFirstTry() const
{
    int n = 0;
    for (const Child &child : children)
        n += child.rightAtFirstTry;
    return n;
}

QList<Child> children(QList<Line> lines)
{
    QMap<QString, QList<Line>> byLogin;
    for (Line &line : lines)
        byLogin[line.player.login] << std::move(line);
    QList<Child> result;
    for (auto it = byLogin.cbegin(); it != byLogin.cend(); ++it)
        result << childOf(it.key(), it.value());
    return result;
}

QList<ColourFigures> classColours(const QList<Line> &lines)
{
    return colourFigures(lines);
}

Report readReport(const QString &folder)
{
    Report report;
    report.folder = folder;
    QStringList paths;
    QDirIterator it(folder, {QStringLiteral("*.csv")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    paths.sort();
    QList<Line> lines;
    for (const QString &path : paths) {
        FileLines file = readRecordFile(path);
        if (!file.isRecord) {
            ++report.skippedFiles;
            continue;
        }
        // Each game writes a file of its own.
        for (Line &line : file.lines)
            line.game = report.files;
        ++report.files;
        report.damagedLines += file.damaged;
        lines << file.lines;
    }
    report.colours = classColours(lines);
    report.children = children(std::move(lines));
    return report;
}

QString shareText(int part, int whole)
{
    if (whole == 0)
        return QStringLiteral("–");
    return QCoreApplication::translate("Report",
                                       "%1 % (%2 von %3)").arg(qRound(100.0 * part / whole)).arg(part).arg(whole);
}

QString durationText(qint64 seconds)
{
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    if (hours > 0)
        //: A time: %1 hours and %2 minutes.
        return QCoreApplication::translate("Report", "%1 h %2 min").arg(hours).arg(minutes);
    if (minutes > 0)
        //: A time: %1 minutes and %2 seconds.
        return QCoreApplication::translate("Report", "%1 min %2 s").arg(minutes).arg(seconds % 60);
    return QStringLiteral("%1 s").arg(seconds);
}

QString levelText(int niveau)
{
    return QStringLiteral("%1 (%2)").arg(niveau).arg(QString::fromStdString(game::Niveauname(std::uint8_t(niveau))));
}

QString missedText(const QList<ColourFigures> &colours, int most)
{
    QStringList parts;
    for (const ColourFigures &colour : colours) {
        if (colour.missed() == 0 || parts.size() == most)
            break;
        parts << QStringLiteral("%1 (%2)").arg(colourShown(colour.farbe), QString::number(colour.missed()));
    }
    return parts.isEmpty() ? QCoreApplication::translate("Report", "keine") : parts.join(QStringLiteral(", "));
}

QString countsText(const Report &report)
{
    return QCoreApplication::translate("Report",
                                       "Kinder: %1 · Spiele: %2 · Fragen: %3 · Aufzeichnungen: %4")
        .arg(report.children.size())
        .arg(report.games())
        .arg(report.questions())
        .arg(report.files);
}

QString reportText(const Report &report)
{
    QStringList out;
    out << QCoreApplication::translate("Report",
                                       "Auswertung von „%1“").arg(report.folder) << countsText(report);
    if (report.damagedLines > 0)
        out << QCoreApplication::translate("Report",
                                           "Nicht lesbare Zeilen (übersprungen): %1").arg(report.damagedLines);
    if (report.skippedFiles > 0)
        out << QCoreApplication::translate("Report",
                                           "Dateien, die keine Aufzeichnung sind (übersprungen): %1").arg(report.skippedFiles);
    if (report.children.isEmpty())
        out << QCoreApplication::translate("Report",
                                           "In diesem Ordner liegen keine Aufzeichnungen mit Fragen.");
    for (const Child &child : report.children) {
        out << QString()
            << QCoreApplication::translate("Report",
                                           "%1 (Rechner: %2)").arg(child.login, child.machines.join(QStringLiteral(", ")))
            << QCoreApplication::translate("Report", "  Spiele: %1").arg(child.games)
            << QCoreApplication::translate("Report", "  Fragen: %1").arg(child.questions)
            << QCoreApplication::translate("Report",
                                           "  Beim ersten Versuch richtig: %1").arg(shareText(child.rightAtFirstTry, child.questions))
            << QCoreApplication::translate("Report",
                                           "  Höchstes Niveau: %1").arg(levelText(child.highestLevel))
            << QCoreApplication::translate("Report",
                                           "  Höchste Punktzahl: %1").arg(child.highestPoints)
            << QCoreApplication::translate("Report",
                                           "  Zeit für die Fragen: %1").arg(durationText(child.seconds))
            << QCoreApplication::translate("Report",
                                           "  Am häufigsten falsch: %1").arg(missedText(child.colours));
    }
    if (!report.colours.isEmpty()) {
        out << QString() << QCoreApplication::translate("Report",
                                                        "Die Klasse nach Farben, beim ersten Versuch richtig:");
        for (const ColourFigures &colour : report.colours)
            out << QStringLiteral("  %1: %2").arg(colourShown(colour.farbe), shareText(colour.rightAtFirstTry, colour.questions));
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace record
