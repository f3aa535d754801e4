// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is read out to a screen reader as the window changes: a question, a praise or a
// correction in the task memo, a hint, the score once its count has ended, a new level, the
// victory. Changes that follow one another tick by tick are gathered into one message, so
// that the score's count does not cut off the praise. Each front end feeds the changes in
// and presents each message it gets back once.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace flow {

class Announcements {
public:
    // Ticks without a change before the gathered messages are read out.
    static constexpr int SettleTicks = 2;

    // Messages count from now on; what the window's set-up writes is no news.
    void start() { listening_ = true; }
    bool listening() const { return listening_; }

    // A new text of the hint line or the level message.
    void gather(std::string_view message);
    // The task memo's new text.
    void memoChanged(std::string_view memo);
    // The score as shown now, and the score it counts towards: only the end is news.
    void scoreChanged(std::string_view shown, std::uint16_t punkte);

    // A tick of the clock: the message to read out now, if the changes have settled.
    std::string tick();
    // Everything gathered, at once (the victory stops the clock); empty when nothing is.
    std::string flush();
    // Messages wait for the ticks that settle them.
    bool pending() const { return !pending_.empty(); }

private:
    bool listening_ = false;
    std::vector<std::string> pending_;
    int scoreAt_ = -1; // where the score stands among the pending messages
    int quiet_ = 0;
    std::vector<std::string> memoSeen_; // memo texts read out since the memo was last emptied
};

} // namespace flow
