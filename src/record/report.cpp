// SPDX-License-Identifier: GPL-3.0-or-later
#include "report.h"

#include "collation.h"
#include "csv.h"
#include "file_name.h"
#include "game/levels.h"
#include "text/noop.h"
#include "text/text.h"
#include "utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include <sys/stat.h>
#if __has_include(<pwd.h>)
#include <pwd.h>
#endif
#include <unistd.h>

namespace fs = std::filesystem;

namespace record {

namespace {

// A report names this many places of each sort; the rest are counted.
constexpr std::size_t PlacesNamed = 100;

// "Report" is the context under which the QT_TRANSLATE_NOOP marks in this code file their texts. A
// text handed in without such a mark would not be collected for translation under that context.
std::string inLanguage(const char *text)
{
    return text::translate("Report", text);
}

// The text is translated first and filled in afterwards, so the key looked up still holds its %1
// and %2 and a translation may put them in another order.
std::string inLanguage(const char *text, std::initializer_list<std::string_view> values)
{
    return text::format(text::translate("Report", text), values);
}

// A linear search that keeps the order of first appearance. It suits the short list of machines of
// one child, for which it is called once per line read.
void addOnce(std::vector<std::string> &list, const std::string &item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

// What a report keeps of one child while it reads: the figures, and the chart's points
// game by game.
struct Tally {
    struct Game {
        DateTime start;
        std::vector<std::uint16_t> points; // the score before the first question, then after each
    };
    std::string login;
    std::vector<std::string> machines;
    int questions = 0;
    int rightAtFirstTry = 0;
    int highestLevel = 0;
    int highestPoints = 0;
    long long seconds = 0;
    std::array<ColourFigures, game::ColourCount> colours{};
    Mistakes mistakes{};
    std::vector<Game> games;
    // -1 means that no line has been added yet. The first call of add() must bring another number,
    // since only a change of number opens a game and games.back() needs one.
    int lastFile = -1;
    // An invalid time stands for "no line yet", which is why add() and merge() test isValid()
    // before they compare.
    DateTime first;
    DateTime last;

    void add(const Line &line, int file);
    void merge(Tally &&other);
    Child child() const;
};

// The try and the share it was typed for: counted squares over all squares, reduced where
// the mistake is the reduction.
std::string exampleOf(std::string_view versuch, Mistake kind, const Line &line, const Asked &asked)
{
    // With 6 of 36 squares counted and a line that gives 1/6, an unreduced try reads "6/36 statt
    // 1/6", while a wrong count reads "5/36 statt 6/36".
    const auto fraction = [](int a, int b) { return std::to_string(a) + '/' + std::to_string(b); };
    const std::string right = kind == Mistake::NichtGekuerzt ? fraction(line.richtigZaehler, line.richtigNenner)
                                                             : fraction(asked.anzahl, asked.alle);
    //: An example of a mistake: %1 the try, %2 the share it was typed for: "5/31 statt 5/36".
    return inLanguage(QT_TRANSLATE_NOOP("Report", "%1 statt %2"), {trimmed(versuch), right});
}

// The number in file stands for the game. One child's lines of the same game have to come one
// after another: a number that returns after another one opens a second game and raises the
// child's count of games.
void Tally::add(const Line &line, int file)
{
    addOnce(machines, line.player.machine);
    if (file != lastFile) {
        // A new game starts with the score before its first question, so a game of n questions
        // holds n + 1 points and its curve begins where the child stood.
        games.push_back({line.player.gameStart, {std::uint16_t(line.punkteVorher)}});
        lastFile = file;
    }
    games.back().points.push_back(std::uint16_t(line.punkteNachher));
    ++questions;
    const bool right = line.rightAtFirstTry();
    rightAtFirstTry += right ? 1 : 0;
    // The level for the score after the answer may lie above the level the question was asked at,
    // so both count towards the highest level. Otherwise a level reached with the last answer
    // would be lost.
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

    // The share is turned back into counted squares. In a 6 by 6 grid a share of 1/6 gives 1 * (36
    // / 6) = 6 of 36. A denominator of 0 or one that does not divide the grid, such as 5 with 36,
    // allows no such count. The line's other figures are already added by then, and just its
    // mistakes stay unsorted.
    const int alle = line.zeilen * line.spalten;
    if (line.richtigNenner == 0 || alle % line.richtigNenner != 0)
        return;
    // counts points into the line itself, or is null where the line has no such figures, so this
    // value must not outlive the call.
    const Asked asked{.anzahl = line.richtigZaehler * (alle / line.richtigNenner),
                      .alle = alle,
                      .niveau = line.niveau,
                      .counts = line.anzahl ? &*line.anzahl : nullptr,
                      .index = index};
    const std::string_view separator = " | ";
    std::string_view rest = line.versuche;
    // Cuts "1/5 | 5/36" into "1/5" and "5/36". Where no separator is left, find() gives npos,
    // which min() turns into the length of the rest; that marks the last piece. An empty text
    // still gives one empty piece to classify().
    for (;;) {
        const std::size_t end = std::min(rest.find(separator), rest.size());
        const std::string_view versuch = rest.substr(0, end);
        if (const std::optional<Mistake> kind = classify(versuch, asked)) {
            MistakeFigures &figures = mistakes[std::size_t(*kind)];
            // The example comes from the first mistake of its kind; later ones just raise the
            // count.
            if (figures.count++ == 0)
                figures.example = exampleOf(versuch, *kind, line, asked);
        }
        if (end == rest.size())
            break;
        rest.remove_prefix(end + separator.size());
    }
}

// Joins the figures of the same child from two groups. login and lastFile are left alone:
// classOf() sets the login from the map's key, and no line is added after a merge.
void Tally::merge(Tally &&other)
{
    for (const std::string &machine : other.machines)
        addOnce(machines, machine);
    questions += other.questions;
    rightAtFirstTry += other.rightAtFirstTry;
    highestLevel = std::max(highestLevel, other.highestLevel);
    highestPoints = std::max(highestPoints, other.highestPoints);
    seconds += other.seconds;
    for (std::size_t k = 0; k < colours.size(); ++k) {
        colours[k].questions += other.colours[k].questions;
        colours[k].rightAtFirstTry += other.colours[k].rightAtFirstTry;
    }
    // The example has to be taken over before the counts are added. Afterwards the count would no
    // longer be 0 and a kind known only from the other tally would stand without an example.
    for (std::size_t k = 0; k < mistakes.size(); ++k) {
        if (mistakes[k].count == 0)
            mistakes[k].example = other.mistakes[k].example;
        mistakes[k].count += other.mistakes[k].count;
    }
    // The games are appended in whatever order the groups are merged; child() puts them in order
    // of time.
    std::move(other.games.begin(), other.games.end(), std::back_inserter(games));
    if (other.first.isValid() && (!first.isValid() || other.first < first))
        first = other.first;
    if (other.last.isValid() && (!last.isValid() || last < other.last))
        last = other.last;
}

// Up to here a colour is known by its place in the array alone. The name is written in before the
// colours without questions drop out, because after that the place in the list no longer tells the
// colour.
std::vector<ColourFigures> asked(const std::array<ColourFigures, game::ColourCount> &colours)
{
    std::vector<ColourFigures> result;
    for (std::size_t k = 0; k < colours.size(); ++k) {
        if (colours[k].questions > 0) {
            result.push_back(colours[k]);
            result.back().farbe = colourText(std::uint8_t(k));
        }
    }
    return result;
}

// Works on copies and leaves the tally as it was, so classOf() can still add up the tally's
// colours afterwards.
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
    std::sort(child.machines.begin(), child.machines.end());
    // Most missed first, and missedText() depends on this order. Being stable, the sort leaves
    // colours with equally many misses in the order of their index.
    std::stable_sort(child.colours.begin(), child.colours.end(),
                     [](const ColourFigures &a, const ColourFigures &b) { return a.missed() > b.missed(); });
    // Pointers are sorted instead of games, which spares copying the lists of points. They stay
    // good because games does not change in here. Games with the same start keep the order in
    // which they were read.
    std::vector<const Game *> order;
    for (const Game &g : games)
        order.push_back(&g);
    std::stable_sort(order.begin(), order.end(), [](const Game *a, const Game *b) { return a->start < b->start; });
    for (const Game *g : order) {
        // The games are strung into one list, and the flag marks where a new one begins. Games of
        // two questions and one question give 3 + 2 = 5 points, with the flag set at places 0 and
        // 3.
        for (std::size_t i = 0; i < g->points.size(); ++i)
            child.points.push_back({g->points[i], i == 0});
    }
    return child;
}

// The children of one class while they are read, by login.
using Tallies = std::unordered_map<std::string, Tally>;

// Empties the games of the tallies handed in, so a second call with the same ones would find no
// games and no points.
ClassReport classOf(const std::string &name, Tallies &tallies)
{
    ClassReport result{.name = name, .children = {}, .colours = {}};
    std::array<ColourFigures, game::ColourCount> colours{};
    for (auto &[login, tally] : tallies) {
        // The key is the authority on the login: a tally that came about through merge() has none
        // of its own yet.
        tally.login = login;
        result.children.push_back(tally.child());
        // The chart's points now live in the child.
        std::vector<Tally::Game>().swap(tally.games);
        // The class is summed from the tallies' arrays, where a colour has the same place for
        // every child. The lists in the children are sorted by misses and leave colours out.
        for (std::size_t k = 0; k < colours.size(); ++k) {
            colours[k].questions += tally.colours[k].questions;
            colours[k].rightAtFirstTry += tally.colours[k].rightAtFirstTry;
        }
    }
    // An unordered_map gives its entries in no promised order, so without this sort the children
    // could change places from one run to the next.
    std::sort(result.children.begin(), result.children.end(),
              [](const Child &a, const Child &b) { return collatesBefore(a.login, b.login); });
    // Unlike a child's colours, those of the class stay in the order of their index.
    result.colours = asked(colours);
    return result;
}

// The last part of a path, as a folder's name is shown.
std::string fileNameOf(const fs::path &path)
{
    return path.filename().string();
}

// "a" and "b" give "a/b", "a/" and "b" give the same, and an empty folder gives the bare name
// instead of a path from the root.
std::string joinPath(const std::string &folder, const std::string &name)
{
    return folder.empty() || folder.back() == '/' ? folder + name : folder + '/' + name;
}

// Reads one folder tree, file by file, into the tallies of its classes.
class Reader {
public:
    Reader(Report &report, const std::string &root)
        : report_(report)
    {
        std::error_code error;
        // Resolved to a path without links, because inside() compares it with targets resolved in
        // the same way.
        root_ = fs::canonical(root, error).string();
    }

    // Only collects files; readMet() reads them once all are known. At the top there is no group.
    // The first folder below it gives its name, and deeper ones inherit that: "3a/week1/x.csv"
    // belongs to "3a", while a file lying directly in the folder gets the empty group.
    void readFolder(const std::string &path, const std::optional<std::string> &group)
    {
        // Listing a folder needs the right to read, reaching its entries the right to execute.
        // Without this test the folder would just look empty, since errors further down end the
        // listing without a word.
        if (::access(path.c_str(), R_OK | X_OK) != 0) {
            unreadable(path, inLanguage(QT_TRANSLATE_NOOP("Report", "keine Leserechte")));
            return;
        }
        // By name, as a listing shows them.
        std::vector<std::string> names;
        std::error_code error;
        for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
            names.push_back(it->path().filename().string());
        // A directory iterator promises no order. readMet() lets the last met win among equal
        // copies, so its choice depends on this sort.
        std::sort(names.begin(), names.end());
        for (const std::string &name : names) {
            const std::string entry = joinPath(path, name);
            if (fs::is_directory(entry, error)) {
                // A linked folder may lead anywhere, or in a circle.
                if (!fs::is_symlink(fs::symlink_status(entry, error)))
                    readFolder(entry, group ? group : std::optional(name));
                continue;
            }
            // The ending counts in any case of letters: "x.CSV" is taken. A name without a dot is
            // passed over.
            const std::size_t dot = name.rfind('.');
            if (dot != std::string::npos && lowerAscii(name.substr(dot + 1)) == "csv")
                meet(entry, name, group.value_or(std::string()));
        }
    }

    // Reads the record files met. A game's file met more than once (collected twice, unpacked
    // from two weeks' archives) is read once, from its longest copy; of copies as long, from
    // the one written last, and of those from the last met, as folders named by date list the
    // latest last.
    void readMet()
    {
        // From a file's name to the place in met_ of the best copy so far. The name alone decides
        // what is a copy, whatever folder or group it lies in.
        std::unordered_map<std::string, std::size_t> kept;
        for (std::size_t k = 0; k < met_.size(); ++k) {
            const auto [held, first] = kept.try_emplace(met_[k].name, k);
            const Met &copy = met_[held->second];
            // Size is compared first and time only between equal sizes. Of copies with 900, 1200
            // and 1200 bytes the later written of the last two is kept; if their times are equal
            // too, >= hands it to the one met last.
            if (!first && std::tie(met_[k].size, met_[k].time) >= std::tie(copy.size, copy.time))
                held->second = k;
        }
        // Reading waits for a second pass because a longer copy may turn up at the very end, and
        // lines once added to a tally cannot be taken out again.
        for (std::size_t k = 0; k < met_.size(); ++k) {
            const Met &file = met_[k];
            const std::size_t read = kept.at(file.name);
            if (read == k) {
                readFile(file.path, file.name, file.group);
                continue;
            }
            ++report_.copiesSkipped;
            if (report_.copies.size() < PlacesNamed)
                //: A file of a game read from another copy: %1 the copy read.
                report_.copies.push_back({file.path, 0, inLanguage(QT_TRANSLATE_NOOP("Report", "dasselbe Spiel wie %1"), {met_[read].path})});
        }
    }

    // An ordered map, so the classes come out sorted by name. readReport() takes the groups from
    // here after readMet().
    std::map<std::string, Tallies> groups;

private:
    static std::string lowerAscii(std::string text)
    {
        // Changes A to Z only, whatever the locale, and leaves the bytes of other UTF-8 letters as
        // they are.
        for (char &c : text)
            c = c >= 'A' && c <= 'Z' ? char(c + 32) : c;
        return text;
    }

    void unreadable(const std::string &path, const std::string &why)
    {
        addUnreadable(report_, path, why);
    }

    // Names the place but does not count it: the caller raises skippedLines itself, also when the
    // list is full.
    void skip(const std::string &path, int line, const std::string &why)
    {
        if (report_.skipped.size() < PlacesNamed)
            report_.skipped.push_back({path, line, why});
    }

    bool inside(const std::string &path) const
    {
        std::error_code error;
        const std::string target = fs::canonical(path, error).string();
        // The added slash keeps a neighbour out: with the root "/data/3a" a target in "/data/3ab"
        // does not count as inside. A link whose target cannot be resolved counts as outside.
        return !error && target.starts_with(root_ + '/');
    }

    // The whole file as text; nothing, with the reason, where it cannot be read.
    std::optional<std::string> contents(const std::string &path, std::string &why)
    {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            why = ::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), R_OK) != 0
                ? inLanguage(QT_TRANSLATE_NOOP("Report", "keine Leserechte"))
                : std::strerror(errno);
            return std::nullopt;
        }
        // The extra brackets round the first iterator keep this from being read as the declaration
        // of a function.
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (file.bad()) {
            why = std::strerror(errno);
            return std::nullopt;
        }
        return validUtf8(bytes);
    }

    // A record file named in the folder, read once every folder has been listed.
    struct Met {
        std::string path;
        std::string name;
        // Empty for a file that lies directly in the folder read.
        std::string group;
        std::uintmax_t size;
        fs::file_time_type time;
    };

    void meet(const std::string &path, const std::string &name, const std::string &group)
    {
        std::error_code error;
        // symlink_status() looks at the link itself, while is_regular_file() below looks at its
        // target. A link that stays within the folder is therefore read like the file it points
        // to.
        if (fs::is_symlink(fs::symlink_status(path, error)) && !inside(path)) {
            addSkippedFile(report_, path, inLanguage(QT_TRANSLATE_NOOP("Report", "eine Verknüpfung, die aus dem Ordner hinausführt; nicht gelesen")));
            return;
        }
        // A pipe or a device would keep the report waiting, or reading, for ever.
        if (!fs::is_regular_file(path, error)) {
            addSkippedFile(report_, path, inLanguage(QT_TRANSLATE_NOOP("Report", "keine Aufzeichnung des Spiels")));
            return;
        }
        const std::uintmax_t size = fs::file_size(path, error);
        // The values in braces are worked out from left to right, so error still tells about
        // file_size() when it is tested, before last_write_time() sets it anew. A size that could
        // not be had counts as 0 and loses to any copy with content.
        met_.push_back({path, name, group, error ? 0 : size, fs::last_write_time(path, error)});
    }

    void readFile(const std::string &path, const std::string &name, const std::string &group)
    {
        std::string why;
        const std::optional<std::string> read = contents(path, why);
        if (!read) {
            unreadable(path, why);
            return;
        }
        // Only a view: the text in read must live until readCsv() is done with the records.
        std::string_view text = *read;
        // The byte order mark would otherwise cling to the first column's name, and isHeader()
        // would turn the file away.
        if (text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);
        // The number of record files finished so far serves as this game's number. It goes up only
        // after a record has been read, so no two record files share one, and Tally::add() sees a
        // new game in each.
        const int fileIndex = report_.files;
        // This creates the group even if no line follows; readReport() throws empty ones out
        // again.
        Tallies &tallies = groups[group];
        // A record file bears its writer's login in its name; its owner is the pupil where
        // the school's folder gives each pupil their own account.
        const std::string owner = ownerOf(path);
        // Files that belong to root or to whoever runs the report say nothing about the pupil, as
        // is usual for copied files, so their owner is not held against the login.
        const bool ownerCounts = !owner.empty() && owner != currentUser() && owner != "root";
        bool first = true;
        bool isRecord = false;
        Tally *tally = nullptr;
        readCsv(text, [&](const CsvView &record) {
            // The first record decides about the whole file. If it is the header, the records
            // after it are parsed. If not, isRecord stays false and the rest runs through this
            // branch unread.
            if (first || !isRecord) {
                isRecord = first && record.complete && isHeader(record.fields);
                first = false;
                return;
            }
            const std::optional<Line> line = record.complete ? parseLine(record.fields) : std::nullopt;
            if (!line) {
                ++report_.skippedLines;
                skip(path, record.line,
                     record.complete ? inLanguage(QT_TRANSLATE_NOOP("Report", "nicht lesbar"))
                                     : inLanguage(QT_TRANSLATE_NOOP("Report", "abgeschnitten")));
                return;
            }
            // The start of the game counts, not the time of the line, so a game played past
            // midnight stays whole. Standing before the lookup, this also keeps children without a
            // game in the range out of the tallies.
            if (!report_.range.contains(line->player.gameStart))
                return;
            // The lookup and the check of the names run only when the login changes. The pointer
            // stays good although more logins may be added, since an unordered_map does not move
            // its elements.
            if (!tally || line->player.login != tally->login) {
                tally = &tallies[line->player.login];
                tally->login = line->player.login;
                // The underscore closes the name: without it the login "anna" would also match a
                // file that begins with "annabell_".
                const bool byName = name.starts_with(namePart(tally->login) + '_');
                if ((!byName || (ownerCounts && owner != tally->login)) && report_.otherName.size() < PlacesNamed)
                    report_.otherName.push_back(
                        {path, record.line,
                         //: %1: the login in the line, %2: the file's owner.
                         byName ? inLanguage(QT_TRANSLATE_NOOP("Report", "„%1“ in einer Datei von „%2“"), {tally->login, owner})
                                : inLanguage(QT_TRANSLATE_NOOP("Report", "„%1“ in einer Datei, deren Name einen anderen nennt"),
                                     {tally->login})});
            }
            tally->add(*line, fileIndex);
        });
        if (!isRecord) {
            addSkippedFile(report_, path, inLanguage(QT_TRANSLATE_NOOP("Report", "keine Aufzeichnung des Spiels")));
            return;
        }
        // A record counts as read even if none of its lines falls in the range.
        ++report_.files;
    }

    // The first line of a record file, with or without the last column.
    static bool isHeader(const std::vector<std::string_view> &fields)
    {
        static const Fields header = headerFields();
        // The test of the length comes first because std::equal() trusts the header to be at least
        // as long as the fields. With the older width it compares just the names that are there.
        if (fields.size() != header.size() && fields.size() != OldColumnCount)
            return false;
        return std::equal(fields.begin(), fields.end(), header.begin());
    }

    // Asking the system for an account's name costs more than reading a small file. Files
    // a browser was given belong to no account.
    std::string ownerOf([[maybe_unused]] const std::string &path)
    {
#if __has_include(<pwd.h>) && !defined(__EMSCRIPTEN__)
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0)
            return {};
        // Accounts without a name are remembered too, as an empty text, so they are asked for just
        // once. The name is copied because a later getpwuid() may overwrite its result.
        auto known = owners_.find(info.st_uid);
        if (known == owners_.end()) {
            const passwd *account = ::getpwuid(info.st_uid);
            known = owners_.emplace(info.st_uid, account ? account->pw_name : "").first;
        }
        return known->second;
#else
        return {};
#endif
    }

    static const std::string &currentUser()
    {
        static const std::string user = loginName();
        return user;
    }

    // Held by reference, so the report has to outlive the reader.
    Report &report_;
    std::string root_;
    std::vector<Met> met_;
    std::unordered_map<unsigned, std::string> owners_;
};

} // namespace

void addUnreadable(Report &report, const std::string &path, const std::string &why)
{
    if (report.unreadable.size() < PlacesNamed)
        report.unreadable.push_back({path, 0, why});
}

void addSkippedFile(Report &report, const std::string &path, const std::string &why)
{
    ++report.skippedFiles;
    if (report.skipped.size() < PlacesNamed)
        report.skipped.push_back({path, 0, why});
}

bool Range::contains(const DateTime &gameStart) const
{
    // Only the day counts and both ends belong to the range: with bis on 31 March a game begun
    // that day at 23:50 is still in. A null date leaves its side open.
    const Date day = gameStart.date();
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

// Of kinds equally frequent the one first in the enumeration wins: counts of 0, 3 and 3 give the
// kind with the value 1. Without any mistake, and so also without children, there is no answer.
std::optional<Mistake> ClassReport::mostCommonMistake() const
{
    const std::array<int, MistakeCount> counts = mistakes();
    const auto most = std::max_element(counts.begin(), counts.end());
    if (*most == 0)
        return std::nullopt;
    return Mistake(most - counts.begin());
}

// A plain sum counts nobody twice in what readReport() returns, because it keeps classes apart
// only if no login occurs in two of them.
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

// For lines already parsed. line.game takes the part of the file's number, so a child's lines of
// one game must stand together. No range is applied here.
ClassReport classReport(const std::string &name, const std::vector<Line> &lines)
{
    Tallies tallies;
    for (const Line &line : lines)
        tallies[line.player.login].add(line, line.game);
    return classOf(name, tallies);
}

Report readReport(const std::string &folder, const Range &range)
{
    Report report;
    report.folder = folder;
    report.range = range;
    Reader reader(report, folder);
    // All folders first, then the reading: readMet() works through what readFolder() has collected
    // and finds nothing before it.
    reader.readFolder(folder, std::nullopt);
    reader.readMet();
    auto &groups = reader.groups;
    // Groups without a child in the range would otherwise count as classes, and a lone class with
    // an empty folder beside it would not be seen as the only one.
    std::erase_if(groups, [](const auto &group) { return group.second.empty(); });
    // Subfolders are classes when no child plays in two of them.
    bool shared = groups.size() < 2;
    std::set<std::string> seen;
    // Logins are unique within a group, so a failed insert means a second group. With anna and ben
    // in "3a" and anna and cem in "3b", the folders are taken for something other than classes,
    // and all becomes one class.
    for (auto group = groups.begin(); group != groups.end() && !shared; ++group) {
        for (const auto &entry : group->second) {
            if (!seen.insert(entry.first).second) {
                shared = true;
                break;
            }
        }
    }
    // A folder given as "." or with a slash at its end leaves a path without a last part, so the
    // parent path supplies the name. The root has none to offer and stays as it is.
    fs::path absolute = fs::absolute(folder).lexically_normal();
    if (!absolute.has_filename() && absolute.has_parent_path() && absolute != absolute.root_path())
        absolute = absolute.parent_path();
    const std::string folderName = fileNameOf(absolute);
    // Also taken when there is no group at all, so the report then still holds one class, without
    // children.
    if (shared) {
        Tallies all;
        for (auto &[name, tallies] : groups) {
            for (auto &[login, tally] : tallies)
                all[login].merge(std::move(tally));
        }
        groups.clear();
        report.classes.push_back(classOf(folderName, all));
    } else {
        // The empty group holds the files lying directly in the folder and goes by the folder's
        // own name.
        for (auto &[name, tallies] : groups)
            report.classes.push_back(classOf(name.empty() ? folderName : name, tallies));
    }
    return report;
}

std::string shareText(int part, int whole)
{
    // Nothing asked gives a dash, which also avoids dividing by 0. Otherwise halves are rounded
    // up: 1 of 8 is 12.5, and 12.5 + 0.5 gives 13 %.
    if (whole == 0)
        return "–";
    const double percent = 100.0 * part / whole;
    return inLanguage(QT_TRANSLATE_NOOP("Report", "%1 % (%2 von %3)"),
              {std::to_string(int(percent + 0.5)), std::to_string(part), std::to_string(whole)});
}

std::string durationText(long long seconds)
{
    // From an hour on the seconds are dropped: 3725 s make 1 hour and 62 % 60 = 2 minutes, shown
    // as "1 h 2 min".
    const long long hours = seconds / 3600;
    const long long minutes = seconds / 60 % 60;
    if (hours > 0)
        //: A time: %1 hours and %2 minutes.
        return inLanguage(QT_TRANSLATE_NOOP("Report", "%1 h %2 min"), {std::to_string(hours), std::to_string(minutes)});
    if (minutes > 0)
        //: A time: %1 minutes and %2 seconds.
        return inLanguage(QT_TRANSLATE_NOOP("Report", "%1 min %2 s"), {std::to_string(minutes), std::to_string(seconds % 60)});
    return std::to_string(seconds) + " s";
}

std::string levelText(int niveau)
{
    return std::to_string(niveau) + " (" + game::Niveauname(std::uint8_t(niveau)) + ')';
}

// Expects the colours sorted by misses, the greatest first, as Tally::child() leaves them. The
// loop ends at the first colour without a miss, so in an unsorted list later ones would be lost.
std::string missedText(const std::vector<ColourFigures> &colours, std::size_t most)
{
    std::vector<std::string> parts;
    for (const ColourFigures &colour : colours) {
        if (colour.missed() == 0 || parts.size() == most)
            break;
        parts.push_back(colourShown(colour.farbe) + " (" + std::to_string(colour.missed()) + ')');
    }
    return parts.empty() ? inLanguage(QT_TRANSLATE_NOOP("Report", "keine")) : joined(parts, ", ");
}

// The kinds come in the order of the enumeration, not by how often they occur.
std::string mistakesText(const Mistakes &mistakes)
{
    std::vector<std::string> parts;
    for (std::size_t k = 0; k < MistakeCount; ++k) {
        if (mistakes[k].count > 0)
            //: A kind of mistake in a child's report: %1 its name, %2 how often, %3 an example.
            parts.push_back(inLanguage(QT_TRANSLATE_NOOP("Report", "%1: %2 (z. B. %3)"),
                               {mistakeName(Mistake(k)), std::to_string(mistakes[k].count), mistakes[k].example}));
    }
    return parts.empty() ? inLanguage(QT_TRANSLATE_NOOP("Report", "keine")) : joined(parts, "; ");
}

std::string rangeText(const Range &range)
{
    //: The days of a report's range: a date format (Qt's QDate::toString).
    const std::string format = inLanguage(QT_TRANSLATE_NOOP("Report", "dd.MM.yyyy"));
    if (!range.von.isNull() && !range.bis.isNull())
        return inLanguage(QT_TRANSLATE_NOOP("Report", "Spiele vom %1 bis %2"), {range.von.toString(format), range.bis.toString(format)});
    if (!range.von.isNull())
        return inLanguage(QT_TRANSLATE_NOOP("Report", "Spiele ab %1"), {range.von.toString(format)});
    if (!range.bis.isNull())
        return inLanguage(QT_TRANSLATE_NOOP("Report", "Spiele bis %1"), {range.bis.toString(format)});
    // A range open on both sides has no text; reportText() leaves the line out in that case.
    return {};
}

// A line number above 0 gives file, line and reason; otherwise the file and the reason, or the
// reason alone where no path is known.
std::string placeText(const Place &place)
{
    if (place.line > 0)
        //: A place in the records: %1 the file, %2 the line, %3 what is wrong there.
        return inLanguage(QT_TRANSLATE_NOOP("Report", "%1, Zeile %2: %3"), {place.path, std::to_string(place.line), place.why});
    if (place.path.empty())
        return place.why;
    return place.path + ": " + place.why;
}

std::string countsText(const Report &report)
{
    return inLanguage(QT_TRANSLATE_NOOP("Report", "Kinder: %1 · Spiele: %2 · Fragen: %3 · Aufzeichnungen: %4"),
              {std::to_string(report.children()), std::to_string(report.games()),
               std::to_string(report.questions()), std::to_string(report.files)});
}

std::string countsText(const ClassReport &classReport)
{
    return inLanguage(QT_TRANSLATE_NOOP("Report", "Kinder: %1 · Spiele: %2 · Fragen: %3"),
              {std::to_string(classReport.children.size()), std::to_string(classReport.games()),
               std::to_string(classReport.questions())});
}

namespace {

// count is the full number and places may hold fewer: with 130 counted and 100 named the last line
// speaks of 30 more. The heading is translated in here, so it must come as a text marked with
// QT_TRANSLATE_NOOP.
void placesText(std::vector<std::string> &out, const char *heading, const std::vector<Place> &places, int count)
{
    if (count == 0)
        return;
    out.push_back(inLanguage(heading, {std::to_string(count)}));
    for (const Place &place : places)
        out.push_back("  " + placeText(place));
    if (std::size_t(count) > places.size())
        out.push_back("  " + inLanguage(QT_TRANSLATE_NOOP("Report", "und %1 weitere"), {std::to_string(count - int(places.size()))}));
}

void childText(std::vector<std::string> &out, const Child &child)
{
    // The empty text becomes a blank line between children once the lines are joined. The two
    // leading spaces belong to the texts to be translated, so a translation has to keep them for
    // the indent to stay.
    out.insert(out.end(),
               {std::string(), inLanguage(QT_TRANSLATE_NOOP("Report", "%1 (Rechner: %2)"), {child.login, joined(child.machines, ", ")}),
                inLanguage(QT_TRANSLATE_NOOP("Report", "  Spiele: %1"), {std::to_string(child.games)}),
                inLanguage(QT_TRANSLATE_NOOP("Report", "  Fragen: %1"), {std::to_string(child.questions)}),
                inLanguage(QT_TRANSLATE_NOOP("Report", "  Beim ersten Versuch richtig: %1"), {shareText(child.rightAtFirstTry, child.questions)}),
                inLanguage(QT_TRANSLATE_NOOP("Report", "  Höchstes Niveau: %1"), {levelText(child.highestLevel)}),
                inLanguage(QT_TRANSLATE_NOOP("Report", "  Höchste Punktzahl: %1"), {std::to_string(child.highestPoints)}),
                inLanguage(QT_TRANSLATE_NOOP("Report", "  Zeit für die Fragen: %1"), {durationText(child.seconds)}),
                inLanguage(QT_TRANSLATE_NOOP("Report", "  Am häufigsten falsch: %1"), {missedText(child.colours)}),
                inLanguage(QT_TRANSLATE_NOOP("Report", "  Typische Fehler: %1"), {mistakesText(child.mistakes)})});
}

} // namespace

std::vector<Place> skippedLines(const Report &report)
{
    std::vector<Place> places;
    std::copy_if(report.skipped.begin(), report.skipped.end(), std::back_inserter(places),
                 [](const Place &place) { return place.line > 0; });
    return places;
}

std::vector<Place> skippedFiles(const Report &report)
{
    std::vector<Place> places;
    std::copy_if(report.skipped.begin(), report.skipped.end(), std::back_inserter(places),
                 [](const Place &place) { return place.line == 0; });
    return places;
}

std::string mostCommonText(const ClassReport &classReport)
{
    const std::optional<Mistake> most = classReport.mostCommonMistake();
    return most ? mistakeName(*most) : inLanguage(QT_TRANSLATE_NOOP("Report", "keiner"));
}

std::string reportText(const Report &report)
{
    std::vector<std::string> out;
    out.push_back(inLanguage(QT_TRANSLATE_NOOP("Report", "Auswertung von „%1“"), {report.folder}));
    if (!report.range.isWhole())
        out.push_back(rangeText(report.range));
    out.push_back(countsText(report));
    placesText(out, QT_TRANSLATE_NOOP("Report", "Nicht lesbar, fehlt in der Auswertung: %1"), report.unreadable,
               int(report.unreadable.size()));
    placesText(out, QT_TRANSLATE_NOOP("Report", "Nicht lesbare Zeilen (übersprungen): %1"),
               skippedLines(report), report.skippedLines);
    placesText(out, QT_TRANSLATE_NOOP("Report", "Dateien, die keine Aufzeichnung sind (übersprungen): %1"),
               skippedFiles(report), report.skippedFiles);
    placesText(out, QT_TRANSLATE_NOOP("Report", "Mehrfach gesammelt, einmal gezählt: %1"), report.copies,
               report.copiesSkipped);
    placesText(out, QT_TRANSLATE_NOOP("Report", "Unter anderem Namen geschrieben: %1"), report.otherName,
               int(report.otherName.size()));
    // Said only if everything could be read; otherwise the records might be among the places named
    // above as unreadable.
    if (report.children() == 0 && report.unreadable.empty())
        out.push_back(inLanguage(QT_TRANSLATE_NOOP("Report", "In diesem Ordner liegen keine Aufzeichnungen mit Fragen.")));
    for (const ClassReport &classReport : report.classes) {
        // With a single class its heading and counts would merely repeat the report's own figures.
        if (report.classes.size() > 1)
            out.insert(out.end(), {std::string(), inLanguage(QT_TRANSLATE_NOOP("Report", "Klasse „%1“"), {classReport.name}),
                                   countsText(classReport)});
        if (!classReport.children.empty())
            out.push_back(inLanguage(QT_TRANSLATE_NOOP("Report", "Häufigster Fehler der Klasse: %1"), {mostCommonText(classReport)}));
        for (const Child &child : classReport.children)
            childText(out, child);
        if (!classReport.colours.empty()) {
            out.push_back(std::string());
            out.push_back(inLanguage(QT_TRANSLATE_NOOP("Report", "Die Klasse nach Farben, beim ersten Versuch richtig:")));
            for (const ColourFigures &colour : classReport.colours)
                out.push_back("  " + colourShown(colour.farbe) + ": " + shareText(colour.rightAtFirstTry, colour.questions));
        }
    }
    // The lines are joined with breaks between them, and none is added after the last.
    return joined(out, "\n");
}

} // namespace record
