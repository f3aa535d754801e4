// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learning platform the page runs in, if any (platform.js finds its SCORM run-time):
// who plays, the score to go on from, and what the game reports after each question and at
// its end. The values and their formats are the core's (record/scorm.h); the page carries
// them.

#include "flow/finished_question.h"
#include "game/board.h"
#include "record/scorm.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace web {

class Platform {
public:
    // The platform, when the page runs inside one that took its start.
    static std::optional<Platform> find();

    // The child logged in, as the record names it.
    std::string playerName() const;
    // The score the child left off with, when the platform says this visit resumes one.
    std::optional<std::uint16_t> resumedScore() const;

    // After each finished question: its tries, the score and where to go on from, committed.
    void questionEnded(const flow::FinishedQuestion &question, const game::Counts &anzahl);
    // The game is over: the platform closes this visit.
    void finish();

private:
    Platform();

    record::scorm::Reporting reporting_;
    std::chrono::steady_clock::time_point start_;
};

} // namespace web
