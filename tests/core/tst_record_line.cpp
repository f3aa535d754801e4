// SPDX-License-Identifier: GPL-3.0-or-later
// A finished question as the bytes of its record file's line, the same wherever the core runs:
// the desktop writes them so (its writer takes them from here), and the browser stores them.

#include "check.h"
#include "record/record_line.h"

#include <string>

namespace {

const record::DateTime Start({2026, 3, 2}, 8, 15, 0, 3600);

flow::FinishedQuestion question()
{
    flow::FinishedQuestion q;
    q.niveau = 2;
    q.zeilen = 6;
    q.spalten = 6;
    q.index = game::LightGreen;
    q.richtig = {1, 4};
    q.versuche = {{"2", "7"}, {"1", "4"}};
    q.punkteVorher = 21;
    q.punkteNachher = 22;
    q.milliseconds = 12'600;
    return q;
}

void theFileBeginsWithTheMarkAndTheHeader()
{
    EXPECT(record::fileHeader()
           == "\xEF\xBB\xBFZeit;Benutzer;Rechner;Spielbeginn;Niveau;Spielfeld;Farbe;Richtig;Versuche;"
              "Anzahl Versuche;Ergebnis;Punkte vorher;Punkte nachher;Sekunden;Anzahl je Farbe\r\n");
}

void aQuestionIsTheLineTheDesktopWrites()
{
    const record::Player anna{"anna", "pc01", Start};
    EXPECT(record::recordLine(question(), anna, Start.addSecs(40), game::Counts{27, 9, 0, 0, 0, 9, 0})
           == "2026-03-02T08:15:40+01:00;anna;pc01;2026-03-02T08:15:00+01:00;2;6 × 6;hellgrün;1/4;"
              "2/7 | 1/4;2;richtig;21;22;13;gelb 27, hellgrün 9\r\n");
    // A machine at UTC, the sum asked, the board's counts unknown, the question left alone.
    flow::FinishedQuestion idle = question();
    idle.index = game::Red;
    idle.versuche = {};
    idle.outcome = flow::Outcome::NoAnswer;
    idle.milliseconds = 499;
    const record::Player ben{"ben", "pc02", Start.toOffset(0)};
    EXPECT(record::recordLine(idle, ben, Start.toOffset(0).addSecs(180))
           == "2026-03-02T07:18:00Z;ben;pc02;2026-03-02T07:15:00Z;2;6 × 6;rot (Summe);1/4;;0;"
              "keine Antwort, Lösung gezeigt;21;22;0;\r\n");
}

// Names and tries are the player's own text: they stay text in a spreadsheet, and the line
// reads back whole.
void hostileTextStaysTextAndReadsBack()
{
    flow::FinishedQuestion q = question();
    q.versuche = {{"-1", "4"}};
    const record::Player odd{"=cmd|' /C calc'!A0", "pc;\"01\"", Start};
    const std::string line = record::recordLine(q, odd, Start);
    EXPECT(line.find(";'=cmd|' /C calc'!A0;\"pc;\"\"01\"\"\";") != std::string::npos);
    EXPECT(line.find(";'-1/4;") != std::string::npos);
    const std::vector<record::CsvRecord> back = record::readCsv(line);
    EXPECT(back.size() == 1 && back[0].complete);
    const std::optional<record::Line> parsed = back.empty() ? std::nullopt : record::parseLine(back[0].fields);
    EXPECT(parsed && parsed->player.login == odd.login && parsed->player.machine == odd.machine);
    EXPECT(parsed && record::csvLine(record::lineFields(*parsed)) == line);
}

} // namespace

int main()
{
    theFileBeginsWithTheMarkAndTheHeader();
    aQuestionIsTheLineTheDesktopWrites();
    hostileTextStaysTextAndReadsBack();
    return check::result();
}
