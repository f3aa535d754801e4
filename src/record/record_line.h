// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of a record: a finished question with who played it, where and when.

#include "csv.h"
#include "date_time.h"
#include "flow/finished_question.h"
#include "game/board.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace record {

// Who plays and since when; the same for every line of one game.
struct Player {
    std::string login;
    std::string machine;
    DateTime gameStart;
};

struct Line {
    DateTime time; // when the question ended
    Player player;
    int niveau = 0;
    int zeilen = 0;
    int spalten = 0;
    std::string farbe; // the colour asked, or the sum
    int richtigZaehler = 0;
    int richtigNenner = 0;
    std::string versuche; // the player's tries as typed, in order
    int tryCount = 0;
    flow::Outcome outcome = flow::Outcome::Accepted;
    int punkteVorher = 0;
    int punkteNachher = 0;
    long long seconds = 0;
    // How many squares of each colour the board had (the sums too); unknown in records
    // written before the column existed.
    std::optional<game::Counts> anzahl{};
    int game = 0; // which game, that is which file, the line belongs to; not written

    // Right with the one and only try.
    bool rightAtFirstTry() const;
};

// The column names, in order; the first line of every record file. Files written before
// the last column existed lack it and are read all the same.
Fields headerFields();
inline constexpr std::size_t OldColumnCount = 14;

// The German word of an outcome, as the record writes it.
std::string outcomeText(flow::Outcome outcome);

// The name of an asked colour index; the sums are named as such.
std::string colourText(std::uint8_t index);

// The colour index of such a name; -1 for a name that is none.
int colourIndexOf(std::string_view farbe);

// A colour as the files write it, named in the language in use for the report.
std::string colourShown(std::string_view farbe);

// The board's counts as the record writes them: "gelb 20, hellgrün 16", the colours present.
std::string countsText(const game::Counts &anzahl);
std::optional<game::Counts> countsFrom(std::string_view text);

Line lineFor(const flow::FinishedQuestion &question, const Player &player, const DateTime &time,
             const std::optional<game::Counts> &anzahl = std::nullopt);

// The fields of a line, in the order of the header.
Fields lineFields(const Line &line);

// Reads the fields of one line back; nothing when a field is missing, extra or not what
// the record writes.
std::optional<Line> parseLine(const std::vector<std::string_view> &fields);
std::optional<Line> parseLine(const Fields &fields);

// The first bytes of a record file: a byte order mark, without which spreadsheets on Windows
// take UTF-8 for their own code page and garble the umlauts, and the header line.
std::string fileHeader();

// A finished question as the line its game's file gets, line end included.
std::string recordLine(const flow::FinishedQuestion &question, const Player &player, const DateTime &time,
                       const std::optional<game::Counts> &anzahl = std::nullopt);

} // namespace record
