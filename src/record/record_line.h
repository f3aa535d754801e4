// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of a record: a finished question with who played it, where and when.

#include "flow/finished_question.h"
#include "game/board.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace record {

// Who plays and since when; the same for every line of one game.
struct Player {
    QString login;
    QString machine;
    QDateTime gameStart;
};

struct Line {
    QDateTime time; // when the question ended
    Player player;
    int niveau = 0;
    int zeilen = 0;
    int spalten = 0;
    QString farbe;  // the colour asked, or the sum
    int richtigZaehler = 0;
    int richtigNenner = 0;
    QString versuche; // the player's tries as typed, in order
    int tryCount = 0;
    flow::Outcome outcome = flow::Outcome::Accepted;
    int punkteVorher = 0;
    int punkteNachher = 0;
    qint64 seconds = 0;
    // How many squares of each colour the board had (the sums too); unknown in records
    // written before the column existed.
    std::optional<game::Counts> anzahl{};
    int game = 0; // which game, that is which file, the line belongs to; not written

    // Right with the one and only try.
    bool rightAtFirstTry() const;
};

// The column names, in order; the first line of every record file. Files written before
// the last column existed lack it and are read all the same.
QStringList headerFields();
inline constexpr int OldColumnCount = 14;

// The German word of an outcome, as the record writes it.
QString outcomeText(flow::Outcome outcome);

// The name of an asked colour index; the sums are named as such.
QString colourText(std::uint8_t index);

// The colour index of such a name; -1 for a name that is none.
int colourIndexOf(QStringView farbe);

// A colour as the files write it, named in the language in use for the report.
QString colourShown(const QString &farbe);

// The board's counts as the record writes them: "gelb 20, hellgrün 16", the colours present.
QString countsText(const game::Counts &anzahl);
std::optional<game::Counts> countsFrom(QStringView text);

Line lineFor(const flow::FinishedQuestion &question, const Player &player, const QDateTime &time,
             const std::optional<game::Counts> &anzahl = std::nullopt);

// The fields of a line, in the order of the header.
QStringList lineFields(const Line &line);

// Reads the fields of one line back; nothing when a field is missing, extra or not what
// the record writes.
std::optional<Line> parseLine(const QStringList &fields);
std::optional<Line> parseLine(const QList<QStringView> &fields);

} // namespace record
