// SPDX-License-Identifier: GPL-3.0-or-later
// A child's name passes whole through the record's reading of UTF-8, down to a last letter of
// two, three or four bytes: in the record's file name, in the class list's order and in the
// report read from a class folder.

#include "check.h"
#include "record/collation.h"
#include "record/file_name.h"
#include "record/record_line.h"
#include "record/report.h"
#include "record/utf8.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Name {
    std::string bytes;
    std::u32string letters; // as read
    std::string filePart;   // in the record's file name
};

// Last letters of one to four bytes; the last one lies beyond the 16 bits that other
// machines' file systems count in, and the file name writes it as two signs.
const Name Names[] = {
    {"anna", U"anna", "anna"},
    {"Ülkü", U"Ülkü", "Ülkü"},
    {"Олена", U"Олена", "Олена"},
    {"Ἀλέξης", U"Ἀλέξης", "Ἀλέξης"},
    {"王小明", U"王小明", "王小明"},
    {"anna𝔸", U"anna𝔸", "anna__"},
};

std::u32string letters(std::string_view text)
{
    std::u32string read;
    for (std::size_t pos = 0; pos < text.size();)
        read += record::nextCodePoint(text, pos);
    return read;
}

void aNameIsReadToItsLastLetter()
{
    for (const Name &name : Names) {
        EXPECT(letters(name.bytes) == name.letters);
        EXPECT(record::validUtf8(name.bytes) == name.bytes);
    }
    // A letter cut off at the end of the text is no letter: it is read as the replacement.
    struct Cut {
        std::string bytes;
        std::u32string letters;
    };
    const Cut cuts[] = {
        {"Ülk\xC3", U"Ülk\uFFFD"},
        {"Олен\xD0", U"Олен\uFFFD"},
        {"王小\xE6\x98", U"王小\uFFFD\uFFFD"},
        {"anna\xF0\x9D\x94", U"anna\uFFFD\uFFFD\uFFFD"},
    };
    for (const Cut &cut : cuts) {
        EXPECT(letters(cut.bytes) == cut.letters);
        EXPECT(letters(record::validUtf8(cut.bytes)) == cut.letters);
    }
}

void aNameKeepsItsLastLetterInTheFileName()
{
    const record::DateTime start({2026, 3, 2}, 8, 15, 0, 3600);
    for (const Name &name : Names) {
        EXPECT(record::namePart(name.bytes) == name.filePart);
        EXPECT(record::recordFileName({name.bytes, "pc01", start}, 7)
               == name.filePart + "_pc01_2026-03-02_08-15-00_7.csv");
    }
}

// Pairs in the order of a German class list, each decided by the first one's last letter
// against a letter of the second, or by the second's last letter.
const std::pair<const char *, const char *> Ordered[] = {
    {"Ülker", "Ülkü"},
    {"Олена", "Оля"},
    {"Юлій", "Юлія"},
    {"Νίκη", "Νίκος"},
    {"anna", "anna1"},
};

void theLastLetterTakesItsPlaceInTheClassList()
{
    for (const auto &[first, second] : Ordered) {
        if (!record::collatesBefore(first, second) || record::collatesBefore(second, first))
            std::fprintf(stderr, "%s before %s:\n", first, second);
        EXPECT(record::collatesBefore(first, second));
        EXPECT(!record::collatesBefore(second, first));
    }
}

// The games of a class, written as the game writes them, into a folder of their own.
class ClassFolder {
public:
    ClassFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "mosaika-names-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ClassFolder()
    {
        if (!path_.empty())
            fs::remove_all(path_);
    }
    ClassFolder(const ClassFolder &) = delete;
    ClassFolder &operator=(const ClassFolder &) = delete;

    void write(const std::string &login, int game)
    {
        const record::DateTime start({2026, 3, 2}, 8, 15, 0, 3600);
        const record::Player player{login, "pc01", start};
        flow::FinishedQuestion question;
        question.niveau = 1;
        question.zeilen = question.spalten = 6;
        question.index = game::LightGreen;
        question.richtig = {1, 4};
        question.versuche = {{"1", "4"}};
        std::ofstream(path_ / record::recordFileName(player, game), std::ios::binary)
            << record::fileHeader() << record::recordLine(question, player, start.addSecs(20));
    }
    std::string path() const { return path_.string(); }

private:
    fs::path path_;
};

void theReportNamesEachChildWholeInTheClassListsOrder()
{
    ClassFolder folder;
    EXPECT(!folder.path().empty());
    int game = 0;
    for (const auto &[first, second] : Ordered) {
        folder.write(second, ++game);
        folder.write(first, ++game);
    }
    const record::Report report = record::readReport(folder.path());
    EXPECT(report.classes.size() == 1 && report.skipped.empty() && report.otherName.empty());
    std::vector<std::string> children;
    for (const record::ClassReport &group : report.classes) {
        for (const record::Child &child : group.children)
            children.push_back(child.login);
    }
    EXPECT(children
           == (std::vector<std::string>{"anna", "anna1", "Ülker", "Ülkü", "Νίκη", "Νίκος", "Олена", "Оля", "Юлій",
                                        "Юлія"}));
    const std::string text = record::reportText(report);
    for (const std::string &child : children)
        EXPECT(text.find(child + " (Rechner: pc01)") != std::string::npos);
}

} // namespace

int main()
{
    aNameIsReadToItsLastLetter();
    aNameKeepsItsLastLetterInTheFileName();
    theLastLetterTakesItsPlaceInTheClassList();
    theReportNamesEachChildWholeInTheClassListsOrder();
    return check::result();
}
