// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class record of one game in the browser: a file of its own, named and written as the
// desktop writes it, which the page keeps in the browser's storage.

#include "record/record_line.h"

#include <string>

namespace web {

class GameRecord {
public:
    // `tab` tells apart two games started on one device in the same second, as a process id
    // does on the desktop.
    GameRecord(record::Player player, long long tab);

    const std::string &fileName() const { return fileName_; }

    // What the file gets for a finished question: whole lines, the header before the first,
    // so that a game without a finished question leaves no file.
    std::string linesFor(const flow::FinishedQuestion &question, const record::DateTime &time,
                         const game::Counts &anzahl);

private:
    record::Player player_;
    std::string fileName_;
    bool started_ = false;
};

} // namespace web
