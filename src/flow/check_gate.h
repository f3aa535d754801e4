// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One check at a time. A check shows messages and counts the score in waits that hand
// events to their handlers, so the player can ask for the next check while one is still
// running. Run nested, the inner check would count from a score the outer one is still
// showing and the outer one would then finish on its own, stale end point. Instead such a
// request is held back and served once the running check is over, if it is still wanted.

namespace flow {

class CheckGate {
public:
    // Runs `check` now, or holds the request back while a check runs. Before a held-back
    // request is served, `stillWanted` decides whether it still applies.
    template <typename Check, typename Wanted>
    void request(Check &&check, Wanted &&stillWanted)
    {
        if (running_) {
            held_ = true;
            return;
        }
        running_ = true;
        do {
            held_ = false;
            check();
        } while (held_ && stillWanted());
        held_ = false;
        running_ = false;
    }

    bool running() const { return running_; }

private:
    bool running_ = false;
    bool held_ = false;
};

} // namespace flow
