// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report a teacher reads: every record in a class folder, or in a school folder of
// class folders, summed up per class and child in one pass that keeps per child only what
// the report shows.

#include "mistakes.h"
#include "record_line.h"

#include <array>
#include <string>
#include <vector>

namespace record {

struct PointsAt {
    std::uint16_t punkte = 0;
    bool gameStarts = false; // the first point of a game: its score before the first question
};

struct ColourFigures {
    std::string farbe;
    int questions = 0;
    int rightAtFirstTry = 0;
    int missed() const { return questions - rightAtFirstTry; }
};

struct MistakeFigures {
    int count = 0;
    std::string example; // the first such try with the share it was typed for: "5/31 statt 5/36"
};
using Mistakes = std::array<MistakeFigures, MistakeCount>;

struct Child {
    std::string login;
    std::vector<std::string> machines;
    int games = 0;
    int questions = 0;
    int rightAtFirstTry = 0;
    int highestLevel = 0; // reached, counting the score after the last answer
    int highestPoints = 0;
    long long seconds = 0;              // spent on questions
    std::vector<ColourFigures> colours; // the colours asked, those missed most often first
    std::vector<PointsAt> points;       // game after game, in the order the games began
    DateTime first;                     // the first and the last question's end
    DateTime last;
    Mistakes mistakes{};
};

// The children of one class folder.
struct ClassReport {
    std::string name;
    std::vector<Child> children;        // alphabetical
    std::vector<ColourFigures> colours; // in the order of the colour table
    int games() const;
    int questions() const;
    int rightAtFirstTry() const;
    std::array<int, MistakeCount> mistakes() const;
    // The kind of mistake the class makes most often; nothing where no try had a known kind.
    std::optional<Mistake> mostCommonMistake() const;
};

// A file or folder, and the line where it concerns one.
struct Place {
    std::string path;
    int line = 0; // 0: the whole file or folder
    std::string why;
};

// The games a report keeps: those started on a day from `von` to `bis`, each optional.
struct Range {
    Date von;
    Date bis;
    bool contains(const DateTime &gameStart) const;
    bool isWhole() const { return von.isNull() && bis.isNull(); }
};

struct Report {
    std::string folder;
    Range range;
    int files = 0;                    // record files read
    std::vector<Place> unreadable;    // files and folders that could not be read: the report lacks them
    std::vector<Place> skipped;       // files that are no record, links out of the folder, damaged lines
    int skippedLines = 0;
    int skippedFiles = 0;
    std::vector<Place> otherName;     // lines whose login is not the file's
    std::vector<Place> copies;        // a game's file met again: read once, from its longest copy
    int copiesSkipped = 0;
    std::vector<ClassReport> classes; // one per class folder, or the folder as one class
    int children() const;
    int games() const;
    int questions() const;
};

// Sums up lines of one class, for tests and callers that hold lines already.
ClassReport classReport(const std::string &name, const std::vector<Line> &lines);

// Reads every record in the folder and its subfolders. Subfolders are taken for classes
// when they hold different children each; where a child plays in two (machine folders of
// one class), the folder is one class. Whatever cannot be read is named, not guessed.
Report readReport(const std::string &folder, const Range &range = {});

// Files the caller met and could not hand to the report (a browser's file gone, a damaged
// archive, a file of another sort), named as the report names its own.
void addUnreadable(Report &report, const std::string &path, const std::string &why);
void addSkippedFile(Report &report, const std::string &path, const std::string &why);

// Texts the report prints and the page shows.
std::string shareText(int part, int whole);   // "70 % (21 von 30)"
std::string durationText(long long seconds); // "1 h 5 min", "12 min 30 s"
std::string levelText(int niveau);           // "4 (Fachleute)"
std::string missedText(const std::vector<ColourFigures> &colours, std::size_t most = 3); // "dunkelrot (4), …"
std::string mistakesText(const Mistakes &mistakes); // "Anteil am Rest: 3 (z. B. 5/31 statt 5/36); …"
std::string rangeText(const Range &range);   // "Spiele vom 01.09.2026 bis 05.09.2026"; empty for all
std::string placeText(const Place &place);   // "a.csv, Zeile 3: …"
std::string mostCommonText(const ClassReport &classReport); // the name of the class's most common mistake
std::vector<Place> skippedLines(const Report &report);
std::vector<Place> skippedFiles(const Report &report);

std::string countsText(const Report &report); // "Kinder: 2 · Spiele: 3 · …"
std::string countsText(const ClassReport &classReport); // "Kinder: 2 · Spiele: 3 · Fragen: 16"

// The report as plain text for the terminal.
std::string reportText(const Report &report);

} // namespace record
