// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_record.h"

#include "record/file_name.h"

#include <utility>

namespace web {

// The name is built from the member, as the parameter is already moved from; player_ must stay
// declared before fileName_.
GameRecord::GameRecord(record::Player player, long long tab)
    : player_(std::move(player))
    , fileName_(record::recordFileName(player_, tab))
{
}

std::string GameRecord::linesFor(const flow::FinishedQuestion &question, const record::DateTime &time,
                                 const game::Counts &anzahl)
{
    // Tested before the flag is set, so only the first call adds the header.
    std::string lines = started_ ? std::string() : record::fileHeader();
    started_ = true;
    return lines + record::recordLine(question, player_, time, anzahl);
}

} // namespace web
