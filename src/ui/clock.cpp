// SPDX-License-Identifier: GPL-3.0-or-later
// The clock: the tick, its idle steps, and the waits it drives.

#include "colours.h"
#include "mosaikaf.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Ticks of Timer1.
constexpr std::uint16_t IdleWrap = 3000;     // the idle counter counts modulo this
constexpr std::uint16_t SteadyTicks = 400;   // the check field's labels stay blue this long
constexpr std::uint16_t BlinkTicks = 5;      // half a blink period
constexpr std::uint16_t HintRestoreTicks = 150;

// Handles whatever is pending; if nothing is, sleeps until the next event (the tick at
// the latest) and handles that.
void pumpOrSleep()
{
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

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

void TMosaikaF::Timer1Timer()
{
    // A longer idle time than the counter's usual range widens the range.
    const int wrap = classroom_.idleTicks ? std::max<int>(IdleWrap, *classroom_.idleTicks + 2) : IdleWrap;
    stand.Ruhezeit = static_cast<std::uint16_t>((stand.Ruhezeit + 1) % wrap);
    stand.Takt = true;
    if (!HintP->isHidden()) {
        if (stand.Ruhezeit <= SteadyTicks) {
            ui::setFontColour(Check1L, ui::Blue);
            ui::setFontColour(Check2L, ui::Blue);
        } else if (stand.Ruhezeit % BlinkTicks == 0) {
            Blinken(Check1L);
            Blinken(Check2L);
        }
    }
    Leerlauf();
}

// What the clock does for an idle player: the standard hint back after an error hint,
// and after three minutes (or the time the teacher set) the answer, the start or the
// continue.
void TMosaikaF::Leerlauf()
{
    const bool idleTooLong = classroom_.idleTicks && stand.Ruhezeit > *classroom_.idleTicks;
    if (!HintP->isHidden()) {
        if (stand.Ruhezeit % HintRestoreTicks == 0 && stand.HinweisFehler)
            Hinweis(0);
        if (idleTooLong) {
            ZaehlerE->setText(QStringLiteral("0"));
            NennerE->setText(QStringLiteral("1"));
            stand.Fehlversuche = 5;
            CheckPClick();
        }
    } else if (idleTooLong) {
        stand.Ruhezeit = 0;
        if (StartP->isEnabled())
            StartBClick();
        else if (WeiterP->isEnabled())
            WeiterBClick();
    }
}

// Typing is no activity of its own, unless the teacher made it one.
void TMosaikaF::typed()
{
    if (classroom_.tippenZaehlt)
        stand.Ruhezeit = 0;
}

void TMosaikaF::Blinken(ui::Label *label)
{
    ui::setFontColour(label, ui::fontColour(label) == ui::Blue ? ui::White : ui::Blue);
}

void TMosaikaF::Warte(std::uint8_t n)
{
    const Nested nested(waitDepth_);
    std::uint8_t i = 0;
    while (i < n && !stand.Beenden) {
        stand.Takt = false;
        ++i;
        do {
            pumpOrSleep();
        } while (!stand.Takt && !stand.Beenden);
    }
}

void TMosaikaF::WarteAufAntwort()
{
    const Nested nested(waitDepth_);
    HintP->show();
    GleichL->setText(QStringLiteral("="));
    // Pump once without sleeping, so that a flag already set ends the wait at once.
    QCoreApplication::processEvents();
    while (!stand.Beantwortet && !stand.Beenden)
        pumpOrSleep();
}

void TMosaikaF::WarteAufWeiter()
{
    const Nested nested(waitDepth_);
    QCoreApplication::processEvents();
    while (!stand.Weiterklick && !stand.Beenden)
        pumpOrSleep();
}
