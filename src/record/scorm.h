// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game reports to a school's learning platform (Moodle, ILIAS, OPAL) through the
// SCORM 1.2 run-time: each try of a finished question as an interaction, the score as the
// share of the way to the victory, and the score to go on from. Every value is a string in
// the format the run-time allows; a platform refuses anything else, so nothing here may
// produce a value out of format or range, whatever the question or the player's name.

#include "date_time.h"
#include "flow/finished_question.h"
#include "game/board.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace record::scorm {

// One data model element and the value it gets.
struct Value {
    std::string element;
    std::string value;
    friend bool operator==(const Value &, const Value &) = default;
};

// The run-time's limits: an interaction's texts, and the record a child goes on from.
inline constexpr std::size_t LongestText = 255;
inline constexpr std::size_t LongestSuspendData = 4096;

// `text` in printable ASCII without blanks (umlauts spelt out, any other sign a "-"), at most
// `longest` characters: an interaction's id.
std::string identifier(std::string_view text, std::size_t longest = LongestText);

// A time span as "HHHH:MM:SS.SS", at most 9999 hours.
std::string timespan(std::int64_t milliseconds);

// The interaction's id: level, board, the colour asked, its squares, the try.
// "niveau3_8x8_hellgruen_16_versuch2"
std::string interactionId(const flow::FinishedQuestion &question, const game::Counts &anzahl, std::size_t tryNumber);

// Every try of a finished question, the `first` interaction's index onwards: what was typed,
// the reduced fraction as the right answer, right or wrong, the time it took and the time of
// day. A question the idle clock answered adds one try without an answer. `end`: when the
// question ended.
std::vector<Value> questionValues(const flow::FinishedQuestion &question, const game::Counts &anzahl,
                                  std::size_t first, const DateTime &end);

// How many interactions questionValues reports for the question.
std::size_t interactionCount(const flow::FinishedQuestion &question);

// The score as the gradebook shows it: the share of the way to the victory, 0 to 100; the
// status, completed with the victory; the score to go on from, none after a victory; and the
// time of this visit so far.
std::vector<Value> progressValues(std::uint16_t punkte, std::int64_t sessionMilliseconds);

// What a visit reports: everything; only the tries, where the platform already keeps a
// finished attempt whose grade a new game's lower score must not replace; or nothing, where
// the platform shows a finished attempt for review.
enum class Reporting { Everything, TriesOnly, Nothing };
Reporting reportingFor(std::string_view lessonMode, std::string_view lessonStatus);

// What a visit that reports everything says at its start: the attempt has begun.
std::vector<Value> startValues();

// The score a child goes on from, read from what the platform kept; nothing when there is
// none or it is not one the game wrote (a victory's, or another content's record).
std::optional<std::uint16_t> resumedScore(std::string_view suspendData);

// Who plays, as the record names the child: the platform's name ("Nachname, Vorname"),
// else its id.
std::string playerName(std::string_view studentName, std::string_view studentId);

} // namespace record::scorm
