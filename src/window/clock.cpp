// SPDX-License-Identifier: GPL-3.0-or-later
// The clock: the tick, its idle steps, and the waits it drives.

#include "colours.h"
#include "controller.h"

#include <algorithm>

namespace window {

namespace {

// Ticks of Timer1.
constexpr std::uint16_t IdleWrap = 3000;     // the idle counter counts modulo this
constexpr std::uint16_t SteadyTicks = 400;   // the check field's labels stay blue this long
constexpr std::uint16_t BlinkTicks = 5;      // half a blink period
constexpr std::uint16_t HintRestoreTicks = 150;

// Counts a wait on the stack while it lasts.
class Nested {
public:
    explicit Nested(int &depth) : depth_(depth) { ++depth_; }
    ~Nested() { --depth_; }
    Nested(const Nested &) = delete;
    Nested &operator=(const Nested &) = delete;

private:
    int &depth_;
};

} // namespace

std::uint16_t Controller::nextRuhezeit(std::uint16_t ruhezeit) const
{
    // A longer idle time than the counter's usual range widens the range.
    const int wrap = classroom.idleTicks ? std::max<int>(IdleWrap, *classroom.idleTicks + 2) : IdleWrap;
    return static_cast<std::uint16_t>((ruhezeit + 1) % wrap);
}

bool Controller::idleAt(std::uint16_t ruhezeit) const
{
    return classroom.idleTicks && ruhezeit > *classroom.idleTicks;
}

bool Controller::restoresHintAt(std::uint16_t ruhezeit) const
{
    return ruhezeit % HintRestoreTicks == 0 && stand.HinweisFehler;
}

void Controller::Timer1Timer()
{
    stand.Ruhezeit = nextRuhezeit(stand.Ruhezeit);
    stand.Takt = true;
    if (view_.shown("HintP")) {
        if (stand.Ruhezeit <= SteadyTicks) {
            view_.setFontColour("Check1L", Blue);
            view_.setFontColour("Check2L", Blue);
        } else if (stand.Ruhezeit % BlinkTicks == 0) {
            Blinken("Check1L");
            Blinken("Check2L");
        }
    }
    Leerlauf();
}

// What the clock does for an idle player: the standard hint back after an error hint,
// and after three minutes (or the time the teacher set) the answer, the start or the
// continue.
void Controller::Leerlauf()
{
    const bool idleTooLong = idleAt(stand.Ruhezeit);
    if (view_.shown("HintP")) {
        if (restoresHintAt(stand.Ruhezeit))
            Hinweis(0);
        if (idleTooLong) {
            view_.setText("ZaehlerE", "0");
            view_.setText("NennerE", "1");
            stand.Fehlversuche = 5;
            CheckPClick();
        }
    } else if (idleTooLong) {
        stand.Ruhezeit = 0;
        if (view_.enabled("StartP"))
            StartBClick();
        else if (view_.enabled("WeiterP"))
            WeiterBClick();
    }
}

bool Controller::tickActs(std::uint16_t ruhezeit) const
{
    if (!view_.shown("HintP"))
        return idleAt(ruhezeit);
    if (idleAt(ruhezeit) || restoresHintAt(ruhezeit))
        return true;
    if (ruhezeit <= SteadyTicks)
        return view_.fontColour("Check1L") != Blue || view_.fontColour("Check2L") != Blue;
    return ruhezeit % BlinkTicks == 0;
}

std::uint16_t Controller::quietTicks(std::uint16_t most) const
{
    if (tickWaits_ > 0 || stand.Beenden)
        return 0;
    std::uint16_t ruhezeit = stand.Ruhezeit;
    std::uint16_t quiet = 0;
    while (quiet < most) {
        ruhezeit = nextRuhezeit(ruhezeit);
        if (tickActs(ruhezeit))
            break;
        ++quiet;
    }
    return quiet;
}

// Typing is no activity of its own, unless the teacher made it one.
void Controller::typed()
{
    if (classroom.tippenZaehlt)
        stand.Ruhezeit = 0;
}

void Controller::Blinken(std::string_view label)
{
    view_.setFontColour(label, view_.fontColour(label) == Blue ? White : Blue);
}

void Controller::Warte(std::uint8_t n)
{
    const Nested nested(waitDepth_);
    const Nested counted(tickWaits_);
    std::uint8_t i = 0;
    while (i < n && !stand.Beenden) {
        stand.Takt = false;
        ++i;
        do {
            view_.handleEvents(true);
        } while (!stand.Takt && !stand.Beenden);
    }
}

void Controller::WarteAufAntwort()
{
    const Nested nested(waitDepth_);
    view_.setShown("HintP", true);
    view_.setText("GleichL", "=");
    // Handle what is pending without sleeping, so that a flag already set ends the wait at once.
    view_.handleEvents(false);
    while (!stand.Beantwortet && !stand.Beenden)
        view_.handleEvents(true);
}

void Controller::WarteAufWeiter()
{
    const Nested nested(waitDepth_);
    view_.handleEvents(false);
    while (!stand.Weiterklick && !stand.Beenden)
        view_.handleEvents(true);
}

} // namespace window
