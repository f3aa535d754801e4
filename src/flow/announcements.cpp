// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcements.h"

#include "accessible_texts.h"
#include "text/text.h"

#include <algorithm>

namespace flow {

// Collects changes in pending_ and hands them out as one message. New text and each step of the
// score set quiet_ back to 0, tick counts it up, and at SettleTicks flush joins the parts with
// blanks and resets the state. Until start is called, nothing is collected.
void Announcements::gather(std::string_view message)
{
    if (!listening_)
        return;
    quiet_ = 0;
    std::string text = accessibleName(nullptr, message);
    if (!text.empty())
        pending_.push_back(std::move(text));
}

void Announcements::memoChanged(std::string_view memo)
{
    const std::string text = accessibleName(nullptr, memo);
    // Posing a question empties the memo first; a level message puts back what it covered,
    // which was read out already.
    if (text.empty())
        memoSeen_.clear();
    if (!listening_ || std::find(memoSeen_.begin(), memoSeen_.end(), text) != memoSeen_.end())
        return;
    memoSeen_.push_back(text);
    gather(text);
}

void Announcements::scoreChanged(std::string_view shown, std::uint16_t punkte)
{
    if (!listening_)
        return;
    quiet_ = 0;
    // A step of the count only prolongs the wait; the final figure alone becomes a message.
    if (shown != text::number(punkte))
        return;
    std::string message = accessibleName(accessibleText("PunkteL"), shown);
    // A second final score before the flush replaces the first in its place, so only the latest is
    // read.
    if (scoreAt_ >= 0) {
        pending_[std::size_t(scoreAt_)] = std::move(message);
    } else {
        scoreAt_ = int(pending_.size());
        pending_.push_back(std::move(message));
    }
}

std::string Announcements::tick()
{
    if (!pending_.empty() && ++quiet_ >= SettleTicks)
        return flush();
    return {};
}

std::string Announcements::flush()
{
    std::string message;
    for (const std::string &part : pending_)
        message += (message.empty() ? "" : " ") + part;
    pending_.clear();
    scoreAt_ = -1;
    quiet_ = 0;
    return message;
}

} // namespace flow
