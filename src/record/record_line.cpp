// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_line.h"

#include "game/tables.h"
#include "text/text.h"
#include "utf8.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>
#include <utility>

namespace record {

namespace {

using flow::Outcome;

// Read in both directions, by outcomeText for writing and outcomeFrom for reading. The words are
// part of the file format: if one is changed, parseLine refuses the lines that hold the old one.
const std::array<std::pair<Outcome, const char *>, 6> Outcomes{{
    {Outcome::Accepted, "richtig"},
    {Outcome::AcceptedUnreduced, "richtig, nicht gekürzt"},
    {Outcome::SolutionShown, "Lösung gezeigt"},
    {Outcome::NoAnswer, "keine Antwort, Lösung gezeigt"},
    {Outcome::ZeroDenominator, "Nenner 0"},
    {Outcome::EndedByTeacher, "von der Lehrkraft beendet"},
}};

// Joins the tries into one field; parseLine keeps that text whole and takes the number of tries
// from its own column.
constexpr std::string_view TrySeparator = " | ";
// The blanks belong to the separator, and the sign takes two bytes in UTF-8, so code that skips it
// must use size().
constexpr std::string_view Times = " × ";
constexpr std::string_view CountSeparator = ", ";

// A count as the record writes it: decimal digits, blanks around taken as a spreadsheet
// leaves them; no sign but a minus for zero.
std::optional<int> number(std::string_view text, long long highest)
{
    const bool plus = !text.empty() && text.front() == '+';
    text = trimmed(text);
    const bool minus = !text.empty() && (text.front() == '-' || text.front() == '+');
    const bool negative = minus && text.front() == '-';
    if (minus)
        text.remove_prefix(1);
    // Eighteen digits always fit long long, so the loop below cannot overflow.
    if (plus || text.empty() || text.size() > 18)
        return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (negative)
        value = -value;
    // Lets "-0" through as 0 and refuses "-5". The cast below relies on highest fitting an int.
    if (value < 0 || value > highest)
        return std::nullopt;
    return int(value);
}

// Needs the separator exactly once: "12 × 9" gives 12 and 9 with Times, while "5/36/2" gives
// nothing with a slash.
std::optional<std::pair<int, int>> pair(std::string_view text, std::string_view separator)
{
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos || text.find(separator, at + separator.size()) != std::string_view::npos)
        return std::nullopt;
    const auto first = number(text.substr(0, at), 65535);
    const auto second = number(text.substr(at + separator.size()), 65535);
    if (!first || !second)
        return std::nullopt;
    return std::pair{*first, *second};
}

// The word must match byte for byte; blanks around it are not trimmed.
std::optional<Outcome> outcomeFrom(std::string_view text)
{
    for (const auto &[outcome, word] : Outcomes) {
        if (text == word)
            return outcome;
    }
    return std::nullopt;
}

// Does not check the length: the caller must make sure that from + count lies within the text. A
// sign or blank gives -1 like any other non-digit.
int digits(std::string_view text, std::size_t from, std::size_t count)
{
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The record's own forms, "2026-03-02T08:15:40+01:00" and, at UTC, "2026-03-02T08:15:40Z",
// read directly: a report reads two for every line. Anything else is no time of a record.
DateTime timeFrom(std::string_view text)
{
    const auto at = [&](std::size_t i, char c) { return text[i] == c; };
    // The length is tested before any character is looked at; at() and digits() rely on it.
    const bool utc = text.size() == 20 && at(19, 'Z');
    const bool offset = text.size() == 25 && (at(19, '+') || at(19, '-')) && at(22, ':');
    if (!(utc || offset) || !at(4, '-') || !at(7, '-') || !at(10, 'T') || !at(13, ':') || !at(16, ':'))
        return {};
    // A month or day of -1 needs no test here, since DateTime's constructor refuses it, as it does
    // a bad hour, minute or second below.
    const Date date{digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2)};
    // digits() says -1 for what is no digit.
    if (date.year < 1)
        return {};
    const int hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
    if (utc)
        return DateTime(date, hour, minute, second);
    const int hours = digits(text, 20, 2);
    const int minutes = digits(text, 23, 2);
    // UTC+14 is the furthest offset in use. The tests against 0 catch the -1 of digits().
    if (hours < 0 || hours > 14 || minutes < 0 || minutes >= 60)
        return {};
    // The sign applies to hours and minutes together: "-05:30" gives -(18000 + 1800) = -19800.
    return DateTime(date, hour, minute, second, (at(19, '-') ? -1 : 1) * (hours * 3600 + minutes * 60));
}

} // namespace

// An unreduced answer counts as right too, as long as it was accepted.
bool Line::rightAtFirstTry() const
{
    return tryCount == 1
        && (outcome == Outcome::Accepted || outcome == Outcome::AcceptedUnreduced);
}

// lineFields writes and parseLine reads by position in this order, so a column moved or inserted
// here must move in both, and files already written would be misread.
Fields headerFields()
{
    return {"Zeit",          "Benutzer",       "Rechner",  "Spielbeginn",    "Niveau",
            "Spielfeld",     "Farbe",          "Richtig",  "Versuche",       "Anzahl Versuche",
            "Ergebnis",      "Punkte vorher",  "Punkte nachher", "Sekunden", "Anzahl je Farbe"};
}

// An outcome missing from the table gives an empty text, which parseLine would refuse when the
// line is read back.
std::string outcomeText(Outcome outcome)
{
    for (const auto &[known, word] : Outcomes) {
        if (known == outcome)
            return word;
    }
    return {};
}

// The addition keeps a sum apart from a square's colour of the same name, so that colourIndexOf
// can find the right index again.
std::string colourText(std::uint8_t index)
{
    // German whatever the language in use, so that a class's records read alike.
    if (index >= game::CellColourCount)
        return game::FarbnameDeutsch(index) + " (Summe)";
    return game::FarbnameDeutsch(index);
}

// A name that is not known is shown as it stands in the file.
std::string colourShown(std::string_view farbe)
{
    const int index = colourIndexOf(farbe);
    if (index < 0)
        return std::string(farbe);
    if (index >= game::CellColourCount)
        //: A sum colour in the report. %1: the colour, "grün".
        return text::format(text::translate("Report", "%1 (Summe)"), {game::Farbname(std::uint8_t(index))});
    return game::Farbname(std::uint8_t(index));
}

int colourIndexOf(std::string_view farbe)
{
    // Built once, at the first call. That holds after a change of language because colourText is
    // always German.
    static const auto names = [] {
        std::array<std::string, game::ColourCount> all;
        for (std::uint8_t k = 0; k < game::ColourCount; ++k)
            all[k] = colourText(k);
        return all;
    }();
    for (int k = 0; k < game::ColourCount; ++k) {
        if (farbe == names[std::size_t(k)])
            return k;
    }
    return -1;
}

// Leaves out the sums, which countsFrom has worked out again, and the colours with no squares. A
// board without any gives an empty text.
std::string countsText(const game::Counts &anzahl)
{
    std::string text;
    for (std::uint8_t k = 0; k < game::CellColourCount; ++k) {
        if (anzahl[k] == 0)
            continue;
        if (!text.empty())
            text += CountSeparator;
        text += colourText(k) + ' ' + std::to_string(anzahl[k]);
    }
    return text;
}

std::optional<game::Counts> countsFrom(std::string_view text)
{
    game::Counts anzahl{};
    bool seen[game::CellColourCount] = {};
    while (!text.empty()) {
        // Without a further separator find gives npos, and min turns that into the rest of the
        // text.
        const std::size_t end = std::min(text.find(CountSeparator), text.size());
        const std::string_view part = text.substr(0, end);
        // Limited to the text's length, since no separator follows the last part.
        text.remove_prefix(std::min(end + CountSeparator.size(), text.size()));
        // The last blank divides name from count, so a name may contain blanks itself.
        const std::size_t space = part.rfind(' ');
        if (space == std::string_view::npos)
            return std::nullopt;
        const int index = colourIndexOf(part.substr(0, space));
        const auto count = number(part.substr(space + 1), 144);
        // Takes only what countsText writes: a colour of the squares, named once, with a count
        // above 0. A sum's name, a repeated colour or "gelb 0" makes the whole text unreadable.
        if (index < 0 || index >= game::CellColourCount || seen[index] || !count || *count == 0)
            return std::nullopt;
        seen[index] = true;
        anzahl[std::size_t(index)] = std::uint8_t(*count);
    }
    // The text holds only the squares' colours, so the sums have to be filled in afterwards.
    game::Summen(anzahl);
    return anzahl;
}

// Gathers the values without formatting them for the file, apart from the colour and the tries.
// The duration is rounded to the nearest second: 1499 ms gives 1, 1500 ms gives 2. The member game
// keeps its default.
Line lineFor(const flow::FinishedQuestion &question, const Player &player, const DateTime &time,
             const std::optional<game::Counts> &anzahl)
{
    std::string tries;
    for (const flow::Try &t : question.versuche) {
        if (!tries.empty())
            tries += TrySeparator;
        tries += t.zaehler + '/' + t.nenner;
    }
    return {.time = time,
            .player = player,
            .niveau = question.niveau,
            .zeilen = question.zeilen,
            .spalten = question.spalten,
            .farbe = colourText(question.index),
            .richtigZaehler = question.richtig.Zaehler,
            .richtigNenner = question.richtig.Nenner,
            .versuche = tries,
            .tryCount = int(question.versuche.size()),
            .outcome = question.outcome,
            .punkteVorher = question.punkteVorher,
            .punkteNachher = question.punkteNachher,
            // Whole seconds: a decimal point means a date to some spreadsheets.
            .seconds = (question.milliseconds + 500) / 1000,
            .anzahl = anzahl};
}

// Must match headerFields in number and order. Unknown counts still give a field, an empty one,
// which parseLine reads back as unknown.
Fields lineFields(const Line &line)
{
    return {line.time.iso(),
            line.player.login,
            line.player.machine,
            line.player.gameStart.iso(),
            std::to_string(line.niveau),
            std::to_string(line.zeilen) + std::string(Times) + std::to_string(line.spalten),
            line.farbe,
            std::to_string(line.richtigZaehler) + '/' + std::to_string(line.richtigNenner),
            line.versuche,
            std::to_string(line.tryCount),
            outcomeText(line.outcome),
            std::to_string(line.punkteVorher),
            std::to_string(line.punkteNachher),
            std::to_string(line.seconds),
            line.anzahl ? countsText(*line.anzahl) : std::string()};
}

// Reads every column first and checks them together afterwards; no optional may be dereferenced
// before that check. The strings are copied into the Line, so the views need to last only for the
// call.
std::optional<Line> parseLine(const std::vector<std::string_view> &fields)
{
    static const std::size_t columns = headerFields().size();
    // Either the full header or the older one without the last column; any other number means a
    // damaged or foreign line.
    if (fields.size() != columns && fields.size() != OldColumnCount)
        return std::nullopt;
    Line line;
    line.time = timeFrom(fields[0]);
    line.player = {std::string(fields[1]), std::string(fields[2]), timeFrom(fields[3])};
    const auto niveau = number(fields[4], game::HighestLevel);
    const auto board = pair(fields[5], Times);
    const int colour = colourIndexOf(fields[6]);
    const auto richtig = pair(fields[7], "/");
    line.versuche = fields[8];
    const auto tryCount = number(fields[9], 65535);
    const auto outcome = outcomeFrom(fields[10]);
    const auto vorher = number(fields[11], 65535);
    const auto nachher = number(fields[12], 65535);
    const auto seconds = number(fields[13], std::numeric_limits<int>::max());
    // The size is tested first because an older line has no fields[14]. Empty counts stay unknown,
    // but counts that cannot be read reject the line.
    if (fields.size() == columns && !fields[14].empty()) {
        line.anzahl = countsFrom(fields[14]);
        if (!line.anzahl)
            return std::nullopt;
    }
    // The machine may be empty, the login may not. Level 0 passes number() and is therefore
    // refused here.
    if (!line.time.isValid() || line.player.login.empty() || !line.player.gameStart.isValid()
        || !niveau || *niveau < 1 || !board || colour < 0 || !richtig || !tryCount
        || !outcome || !vorher || !nachher || !seconds)
        return std::nullopt;
    line.farbe = fields[6];
    line.niveau = *niveau;
    std::tie(line.zeilen, line.spalten) = *board;
    std::tie(line.richtigZaehler, line.richtigNenner) = *richtig;
    line.tryCount = *tryCount;
    line.outcome = *outcome;
    line.punkteVorher = *vorher;
    line.punkteNachher = *nachher;
    line.seconds = *seconds;
    return line;
}

// The views point into fields, which outlives the call, and the Line returned holds copies.
std::optional<Line> parseLine(const Fields &fields)
{
    return parseLine(std::vector<std::string_view>(fields.begin(), fields.end()));
}

// Belongs at the start of a file and nowhere else. The mark stands directly before "Zeit", so a
// reader has to drop it before comparing the first column name.
std::string fileHeader()
{
    return "\xEF\xBB\xBF" + csvLine(headerFields());
}

// The whole way to the file: lineFor gathers the values, lineFields turns them into text, and
// csvLine joins them. Reading goes back through readCsv and parseLine.
std::string recordLine(const flow::FinishedQuestion &question, const Player &player, const DateTime &time,
                       const std::optional<game::Counts> &anzahl)
{
    return csvLine(lineFields(lineFor(question, player, time, anzahl)));
}

} // namespace record
