// SPDX-License-Identifier: GPL-3.0-or-later
#include "report.h"

#include "csv.h"
#include "game/levels.h"
#include "writer.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

namespace record {

namespace {

// A report names this many places of each sort; the rest are counted.
constexpr qsizetype PlacesNamed = 100;

// A text given by QT_TRANSLATE_NOOP, in the language in use.
QString translated(const char *text)
{
    return QCoreApplication::translate("Report", text);
}

// What a report keeps of one child while it reads: the figures, and the chart's points
// game by game.
struct Tally {
    struct Game {
        QDateTime start;
        std::vector<quint16> points; // the score before the first question, then after each
    };
    QString login;
    QStringList machines;
    int questions = 0;
    int rightAtFirstTry = 0;
    int highestLevel = 0;
    int highestPoints = 0;
    qint64 seconds = 0;
    std::array<ColourFigures, game::ColourCount> colours{};
    Mistakes mistakes{};
    std::vector<Game> games;
    int lastFile = -1;
    QDateTime first;
    QDateTime last;

    void add(const Line &line, int file);
    void merge(Tally &&other);
    Child child() const;
};

// The try and the share it was typed for: counted squares over all squares, reduced where
// the mistake is the reduction.
QString exampleOf(QStringView versuch, Mistake kind, const Line &line, const Asked &asked)
{
    const QString right = kind == Mistake::NichtGekuerzt
        ? QStringLiteral("%1/%2").arg(line.richtigZaehler).arg(line.richtigNenner)
        : QStringLiteral("%1/%2").arg(asked.anzahl).arg(asked.alle);
    //: An example of a mistake: %1 the try, %2 the share it was typed for: "5/31 statt 5/36".
    return QCoreApplication::translate("Report", "%1 statt %2").arg(versuch.trimmed().toString(), right);
}

void Tally::add(const Line &line, int file)
{
    if (!machines.contains(line.player.machine))
        machines << line.player.machine;
    if (file != lastFile) {
        games.push_back({line.player.gameStart, {quint16(line.punkteVorher)}});
        lastFile = file;
    }
    games.back().points.push_back(quint16(line.punkteNachher));
    ++questions;
    const bool right = line.rightAtFirstTry();
    rightAtFirstTry += right ? 1 : 0;
    const int reached = game::NiveauFuer(std::uint16_t(line.punkteNachher));
    highestLevel = std::max({highestLevel, line.niveau, reached});
    highestPoints = std::max({highestPoints, line.punkteVorher, line.punkteNachher});
    seconds += line.seconds;
    if (!first.isValid() || line.time < first)
        first = line.time;
    if (!last.isValid() || last < line.time)
        last = line.time;

    const int index = colourIndexOf(line.farbe);
    ColourFigures &colour = colours[std::size_t(index)];
    ++colour.questions;
    colour.rightAtFirstTry += right ? 1 : 0;

    const int alle = line.zeilen * line.spalten;
    if (line.richtigNenner == 0 || alle % line.richtigNenner != 0)
        return;
    const Asked asked{.anzahl = line.richtigZaehler * (alle / line.richtigNenner),
                      .alle = alle,
                      .niveau = line.niveau,
                      .counts = line.anzahl ? &*line.anzahl : nullptr,
                      .index = index};
    for (const QStringView versuch : QStringView(line.versuche).split(u" | ")) {
        if (const std::optional<Mistake> kind = classify(versuch, asked)) {
            MistakeFigures &figures = mistakes[std::size_t(*kind)];
            if (figures.count++ == 0)
                figures.example = exampleOf(versuch, *kind, line, asked);
        }
    }
}

void Tally::merge(Tally &&other)
{
    for (const QString &machine : std::as_const(other.machines)) {
        if (!machines.contains(machine))
            machines << machine;
    }
    questions += other.questions;
    rightAtFirstTry += other.rightAtFirstTry;
    highestLevel = std::max(highestLevel, other.highestLevel);
    highestPoints = std::max(highestPoints, other.highestPoints);
    seconds += other.seconds;
    for (std::size_t k = 0; k < colours.size(); ++k) {
        colours[k].questions += other.colours[k].questions;
        colours[k].rightAtFirstTry += other.colours[k].rightAtFirstTry;
    }
    for (std::size_t k = 0; k < mistakes.size(); ++k) {
        if (mistakes[k].count == 0)
            mistakes[k].example = other.mistakes[k].example;
        mistakes[k].count += other.mistakes[k].count;
    }
    std::move(other.games.begin(), other.games.end(), std::back_inserter(games));
    if (other.first.isValid() && (!first.isValid() || other.first < first))
        first = other.first;
    if (other.last.isValid() && (!last.isValid() || last < other.last))
        last = other.last;
}

QList<ColourFigures> asked(const std::array<ColourFigures, game::ColourCount> &colours)
{
    QList<ColourFigures> result;
    for (std::size_t k = 0; k < colours.size(); ++k) {
        if (colours[k].questions > 0) {
            result << colours[k];
            result.back().farbe = colourText(std::uint8_t(k));
        }
    }
    return result;
}

Child Tally::child() const
{
    Child child{.login = login,
                .machines = machines,
                .games = int(games.size()),
                .questions = questions,
                .rightAtFirstTry = rightAtFirstTry,
                .highestLevel = highestLevel,
                .highestPoints = highestPoints,
                .seconds = seconds,
                .colours = asked(colours),
                .points = {},
                .first = first,
                .last = last,
                .mistakes = mistakes};
    child.machines.sort();
    std::stable_sort(child.colours.begin(), child.colours.end(),
                     [](const ColourFigures &a, const ColourFigures &b) { return a.missed() > b.missed(); });
    std::vector<const Game *> order;
    for (const Game &g : games)
        order.push_back(&g);
    std::stable_sort(order.begin(), order.end(), [](const Game *a, const Game *b) { return a->start < b->start; });
    for (const Game *g : order) {
        for (std::size_t i = 0; i < g->points.size(); ++i)
            child.points << PointsAt{g->points[i], i == 0};
    }
    return child;
}

// The children of one class while they are read, by login.
using Tallies = std::unordered_map<QString, Tally>;

ClassReport classOf(const QString &name, Tallies &tallies)
{
    ClassReport result{.name = name, .children = {}, .colours = {}};
    std::array<ColourFigures, game::ColourCount> colours{};
    for (auto &[login, tally] : tallies) {
        tally.login = login;
        result.children << tally.child();
        // The chart's points now live in the child.
        std::vector<Tally::Game>().swap(tally.games);
        for (std::size_t k = 0; k < colours.size(); ++k) {
            colours[k].questions += tally.colours[k].questions;
            colours[k].rightAtFirstTry += tally.colours[k].rightAtFirstTry;
        }
    }
    QCollator collator{QLocale(QLocale::German)};
    collator.setNumericMode(true);
    std::sort(result.children.begin(), result.children.end(),
              [&](const Child &a, const Child &b) { return collator.compare(a.login, b.login) < 0; });
    result.colours = asked(colours);
    return result;
}

// Reads one folder tree, file by file, into the tallies of its classes.
class Reader {
public:
    Reader(Report &report, const QString &root)
        : report_(report)
        , root_(QFileInfo(root).canonicalFilePath())
    {
    }

    void readFolder(const QString &path, const QString &group)
    {
        const QFileInfo info(path);
        if (!info.isReadable() || !info.isExecutable()) {
            unreadable(path, QCoreApplication::translate("Report", "keine Leserechte"));
            return;
        }
        const QDir dir(path);
        const QFileInfoList entries =
            dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo &entry : entries) {
            if (entry.isDir()) {
                // A linked folder may lead anywhere, or in a circle.
                if (!entry.isSymLink())
                    readFolder(entry.filePath(), group.isNull() ? entry.fileName() : group);
                continue;
            }
            if (entry.suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0)
                readFile(entry, group.isNull() ? QString(QLatin1String("")) : group);
        }
    }

    std::map<QString, Tallies> groups;

private:
    void unreadable(const QString &path, const QString &why)
    {
        if (report_.unreadable.size() < PlacesNamed)
            report_.unreadable << Place{path, 0, why};
    }

    void skip(const QString &path, int line, const QString &why)
    {
        if (report_.skipped.size() < PlacesNamed)
            report_.skipped << Place{path, line, why};
    }

    bool inside(const QFileInfo &entry) const
    {
        const QString target = entry.canonicalFilePath();
        return !target.isEmpty() && target.startsWith(root_ + QLatin1Char('/'));
    }

    void readFile(const QFileInfo &entry, const QString &group)
    {
        const QString path = entry.filePath();
        if (entry.isSymLink() && !inside(entry)) {
            ++report_.skippedFiles;
            skip(path, 0, QCoreApplication::translate("Report", "eine Verknüpfung, die aus dem Ordner hinausführt; nicht gelesen"));
            return;
        }
        // A pipe or a device would keep the report waiting, or reading, for ever.
        if (!entry.isFile()) {
            ++report_.skippedFiles;
            skip(path, 0, QCoreApplication::translate("Report", "keine Aufzeichnung des Spiels"));
            return;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            unreadable(path, entry.exists() && !entry.isReadable() ? QCoreApplication::translate("Report", "keine Leserechte") : file.errorString());
            return;
        }
        QString text = QString::fromUtf8(file.readAll());
        if (file.error() != QFileDevice::NoError) {
            unreadable(path, file.errorString());
            return;
        }
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        const int fileIndex = report_.files;
        Tallies &tallies = groups[group];
        // A record file bears its writer's login in its name; its owner is the pupil where
        // the school's folder gives each pupil their own account.
        const QString name = entry.fileName();
        const QString owner = ownerOf(entry);
        const bool ownerCounts = !owner.isEmpty() && owner != currentUser() && owner != QLatin1String("root");
        bool first = true;
        bool isRecord = false;
        Tally *tally = nullptr;
        readCsv(text, [&](const CsvView &record) {
            if (first || !isRecord) {
                isRecord = first && record.complete && isHeader(record.fields);
                first = false;
                return;
            }
            const std::optional<Line> line = record.complete ? parseLine(record.fields) : std::nullopt;
            if (!line) {
                ++report_.skippedLines;
                skip(path, record.line,
                     record.complete ? QCoreApplication::translate("Report", "nicht lesbar")
                                     : QCoreApplication::translate("Report", "abgeschnitten"));
                return;
            }
            if (!report_.range.contains(line->player.gameStart))
                return;
            if (!tally || line->player.login != tally->login) {
                tally = &tallies[line->player.login];
                tally->login = line->player.login;
                const bool byName = name.startsWith(namePart(tally->login) + QLatin1Char('_'));
                if ((!byName || (ownerCounts && owner != tally->login)) && report_.otherName.size() < PlacesNamed)
                    report_.otherName << Place{
                        path, record.line,
                        //: %1: the login in the line, %2: the file's owner.
                        byName ? QCoreApplication::translate("Report", "„%1“ in einer Datei von „%2“").arg(tally->login, owner)
                               : QCoreApplication::translate("Report", "„%1“ in einer Datei, deren Name einen anderen nennt")
                                     .arg(tally->login)};
            }
            tally->add(*line, fileIndex);
        });
        if (!isRecord) {
            ++report_.skippedFiles;
            skip(path, 0, QCoreApplication::translate("Report", "keine Aufzeichnung des Spiels"));
            return;
        }
        ++report_.files;
    }

    // The first line of a record file, with or without the last column.
    static bool isHeader(const QList<QStringView> &fields)
    {
        static const QStringList header = headerFields();
        if (fields.size() != header.size() && fields.size() != OldColumnCount)
            return false;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (fields[i] != header[i])
                return false;
        }
        return true;
    }

    // Asking the system for an account's name costs more than reading a small file.
    QString ownerOf(const QFileInfo &entry)
    {
        const uint id = entry.ownerId();
        auto known = owners_.find(id);
        if (known == owners_.end())
            known = owners_.insert(id, entry.owner());
        return *known;
    }

    static QString currentUser()
    {
        static const QString user = thisPlayer().login;
        return user;
    }

    Report &report_;
    QString root_;
    QHash<uint, QString> owners_;
};

} // namespace

bool Range::contains(const QDateTime &gameStart) const
{
    const QDate day = gameStart.date();
    return (von.isNull() || day >= von) && (bis.isNull() || day <= bis);
}

int ClassReport::games() const
{
    int n = 0;
    for (const Child &child : children)
        n += child.games;
    return n;
}

int ClassReport::questions() const
{
    int n = 0;
    for (const Child &child : children)
        n += child.questions;
    return n;
}

int ClassReport::rightAtFirstTry() const
{
    int n = 0;
    for (const Child &child : children)
        n += child.rightAtFirstTry;
    return n;
}

std::array<int, MistakeCount> ClassReport::mistakes() const
{
    std::array<int, MistakeCount> counts{};
    for (const Child &child : children) {
        for (std::size_t k = 0; k < MistakeCount; ++k)
            counts[k] += child.mistakes[k].count;
    }
    return counts;
}

std::optional<Mistake> ClassReport::mostCommonMistake() const
{
    const std::array<int, MistakeCount> counts = mistakes();
    const auto most = std::max_element(counts.begin(), counts.end());
    if (*most == 0)
        return std::nullopt;
    return Mistake(most - counts.begin());
}

int Report::children() const
{
    int n = 0;
    for (const ClassReport &c : classes)
        n += int(c.children.size());
    return n;
}

int Report::games() const
{
    int n = 0;
    for (const ClassReport &c : classes)
        n += c.games();
    return n;
}

int Report::questions() const
{
    int n = 0;
    for (const ClassReport &c : classes)
        n += c.questions();
    return n;
}

ClassReport classReport(const QString &name, const QList<Line> &lines)
{
    Tallies tallies;
    for (const Line &line : lines)
        tallies[line.player.login].add(line, line.game);
    return classOf(name, tallies);
}

Report readReport(const QString &folder, const Range &range)
{
    Report report;
    report.folder = folder;
    report.range = range;
    Reader reader(report, folder);
    reader.readFolder(folder, QString());
    auto &groups = reader.groups;
    std::erase_if(groups, [](const auto &group) { return group.second.empty(); });
    // Subfolders are classes when no child plays in two of them.
    bool shared = groups.size() < 2;
    QSet<QString> seen;
    for (auto group = groups.begin(); group != groups.end() && !shared; ++group) {
        for (const auto &entry : group->second) {
            if (seen.contains(entry.first)) {
                shared = true;
                break;
            }
            seen.insert(entry.first);
        }
    }
    const QString folderName = QFileInfo(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())).fileName();
    if (shared) {
        Tallies all;
        for (auto &[name, tallies] : groups) {
            for (auto &[login, tally] : tallies)
                all[login].merge(std::move(tally));
        }
        groups.clear();
        report.classes << classOf(folderName, all);
    } else {
        for (auto &[name, tallies] : groups)
            report.classes << classOf(name.isEmpty() ? folderName : name, tallies);
    }
    return report;
}

QString shareText(int part, int whole)
{
    if (whole == 0)
        return QStringLiteral("–");
    return QCoreApplication::translate("Report", "%1 % (%2 von %3)").arg(qRound(100.0 * part / whole)).arg(part).arg(whole);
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

QString mistakesText(const Mistakes &mistakes)
{
    QStringList parts;
    for (std::size_t k = 0; k < MistakeCount; ++k) {
        if (mistakes[k].count > 0)
            //: A kind of mistake in a child's report: %1 its name, %2 how often, %3 an example.
            parts << QCoreApplication::translate("Report", "%1: %2 (z. B. %3)")
                         .arg(mistakeName(Mistake(k)), QString::number(mistakes[k].count), mistakes[k].example);
    }
    return parts.isEmpty() ? QCoreApplication::translate("Report", "keine") : parts.join(QStringLiteral("; "));
}

QString rangeText(const Range &range)
{
    //: The days of a report's range: a date format (Qt's QDate::toString).
    const QString format = QCoreApplication::translate("Report", "dd.MM.yyyy");
    if (!range.von.isNull() && !range.bis.isNull())
        return QCoreApplication::translate("Report", "Spiele vom %1 bis %2").arg(range.von.toString(format), range.bis.toString(format));
    if (!range.von.isNull())
        return QCoreApplication::translate("Report", "Spiele ab %1").arg(range.von.toString(format));
    if (!range.bis.isNull())
        return QCoreApplication::translate("Report", "Spiele bis %1").arg(range.bis.toString(format));
    return {};
}

QString placeText(const Place &place)
{
    if (place.line > 0)
        //: A place in the records: %1 the file, %2 the line, %3 what is wrong there.
        return QCoreApplication::translate("Report", "%1, Zeile %2: %3").arg(place.path, QString::number(place.line), place.why);
    if (place.path.isEmpty())
        return place.why;
    return QStringLiteral("%1: %2").arg(place.path, place.why);
}

QString countsText(const Report &report)
{
    return QCoreApplication::translate("Report", "Kinder: %1 · Spiele: %2 · Fragen: %3 · Aufzeichnungen: %4")
        .arg(report.children())
        .arg(report.games())
        .arg(report.questions())
        .arg(report.files);
}

QString countsText(const ClassReport &classReport)
{
    return QCoreApplication::translate("Report", "Kinder: %1 · Spiele: %2 · Fragen: %3")
        .arg(classReport.children.size())
        .arg(classReport.games())
        .arg(classReport.questions());
}

namespace {

void placesText(QStringList &out, const char *heading, const QList<Place> &places, int count)
{
    if (count == 0)
        return;
    out << translated(heading).arg(count);
    for (const Place &place : places)
        out << QStringLiteral("  ") + placeText(place);
    if (count > places.size())
        out << QStringLiteral("  ") + QCoreApplication::translate("Report", "und %1 weitere").arg(count - places.size());
}

void childText(QStringList &out, const Child &child)
{
    out << QString() << QCoreApplication::translate("Report", "%1 (Rechner: %2)").arg(child.login, child.machines.join(QStringLiteral(", ")))
        << QCoreApplication::translate("Report", "  Spiele: %1").arg(child.games) << QCoreApplication::translate("Report", "  Fragen: %1").arg(child.questions)
        << QCoreApplication::translate("Report", "  Beim ersten Versuch richtig: %1").arg(shareText(child.rightAtFirstTry, child.questions))
        << QCoreApplication::translate("Report", "  Höchstes Niveau: %1").arg(levelText(child.highestLevel))
        << QCoreApplication::translate("Report", "  Höchste Punktzahl: %1").arg(child.highestPoints)
        << QCoreApplication::translate("Report", "  Zeit für die Fragen: %1").arg(durationText(child.seconds))
        << QCoreApplication::translate("Report", "  Am häufigsten falsch: %1").arg(missedText(child.colours))
        << QCoreApplication::translate("Report", "  Typische Fehler: %1").arg(mistakesText(child.mistakes));
}

} // namespace

QList<Place> skippedLines(const Report &report)
{
    QList<Place> places;
    std::copy_if(report.skipped.begin(), report.skipped.end(), std::back_inserter(places),
                 [](const Place &place) { return place.line > 0; });
    return places;
}

QList<Place> skippedFiles(const Report &report)
{
    QList<Place> places;
    std::copy_if(report.skipped.begin(), report.skipped.end(), std::back_inserter(places),
                 [](const Place &place) { return place.line == 0; });
    return places;
}

QString mostCommonText(const ClassReport &classReport)
{
    const std::optional<Mistake> most = classReport.mostCommonMistake();
    return most ? mistakeName(*most) : QCoreApplication::translate("Report", "keiner");
}

QString reportText(const Report &report)
{
    QStringList out;
    out << QCoreApplication::translate("Report", "Auswertung von „%1“").arg(report.folder);
    if (!report.range.isWhole())
        out << rangeText(report.range);
    out << countsText(report);
    placesText(out, QT_TRANSLATE_NOOP("Report", "Nicht lesbar, fehlt in der Auswertung: %1"), report.unreadable,
               int(report.unreadable.size()));
    placesText(out, QT_TRANSLATE_NOOP("Report", "Nicht lesbare Zeilen (übersprungen): %1"),
               skippedLines(report), report.skippedLines);
    placesText(out, QT_TRANSLATE_NOOP("Report", "Dateien, die keine Aufzeichnung sind (übersprungen): %1"),
               skippedFiles(report), report.skippedFiles);
    placesText(out, QT_TRANSLATE_NOOP("Report", "Unter anderem Namen geschrieben: %1"), report.otherName,
               int(report.otherName.size()));
    if (report.children() == 0 && report.unreadable.isEmpty())
        out << QCoreApplication::translate("Report", "In diesem Ordner liegen keine Aufzeichnungen mit Fragen.");
    for (const ClassReport &classReport : report.classes) {
        if (report.classes.size() > 1)
            out << QString() << QCoreApplication::translate("Report", "Klasse „%1“").arg(classReport.name) << countsText(classReport);
        if (!classReport.children.isEmpty())
            out << QCoreApplication::translate("Report", "Häufigster Fehler der Klasse: %1").arg(mostCommonText(classReport));
        for (const Child &child : classReport.children)
            childText(out, child);
        if (!classReport.colours.isEmpty()) {
            out << QString() << QCoreApplication::translate("Report", "Die Klasse nach Farben, beim ersten Versuch richtig:");
            for (const ColourFigures &colour : classReport.colours)
                out << QStringLiteral("  %1: %2").arg(colourShown(colour.farbe),
                                                     shareText(colour.rightAtFirstTry, colour.questions));
        }
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace record
