// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window does on each click, key and tick: the modes, posing and judging questions,
// counting the score, the blinking and the idle clock, the overlays, and where the focus
// goes. It holds the game's state and drives a View; the desktop window and the browser page
// only pass their input on to it and draw what it sets.

#include "classroom.h"
#include "flow/check_gate.h"
#include "flow/finished_question.h"
#include "flow/sequencer.h"
#include "game/random.h"
#include "game/state.h"
#include "view.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <string_view>

namespace window {

class Controller : private flow::Stage {
public:
    static constexpr int CellCount = 144;

    explicit Controller(View &view);

    game::GameState stand;
    game::RandomSource zufall;
    Classroom classroom;

    // The set-up once the window is first active.
    void FormActivate();

    // The components that act on a click, and a click on one of them.
    static std::span<const char *const> clickable();
    void click(std::string_view part);

    // The components' handlers.
    void StartBClick();
    void WeiterBClick();
    void CheckPClick();
    void CheckBClick();
    void EndePClick();
    // An entry's text changed, by typing or by the game.
    void ZaehlerEChange();
    // The child typed into an entry.
    void typed();
    void DokuMClick();
    void TitelPClick();
    void Timer1Timer();

    // The steps the handlers and the question sequence are made of.
    void Modus(char mode) override;
    void Hinweis(std::uint8_t type);
    void FehlerMelden(std::uint8_t code);
    void PunkteZaehlen() override;
    void AufgabeStellen(std::uint8_t index) override;
    void SummandZeigen(std::uint8_t index, bool shown) override;
    void SummenLoeschen() override;
    void FeldAufbauen();
    void FarbenZaehlen() override;
    void RundeSpielen();
    void HymneZeigen();

    // The waits of the clock. Each hands pending events to their handlers, sleeping while
    // none are pending, until its flag or the end request is set.
    void Warte(std::uint8_t n);
    void WarteAufAntwort() override;
    void WarteAufWeiter() override;

    // Enter where no button has the focus: the enabled default button is pressed. The
    // platform presses a focused button itself.
    void pressEnter();
    // Enter with no button focused: a wrong answer that has not been changed is not judged
    // again, and the check button says why.
    bool checkWaitsForChange() const;
    // True while an answer is being judged, its messages and count included.
    bool checkRunning() const { return checks_.running(); }
    // How many waits are on the stack right now: handlers run nested inside them.
    int waitDepth() const { return waitDepth_; }
    // How many of the coming ticks, up to `most`, would only count the idle time: nothing
    // shown changes and no wait ends. A front end whose every wake-up costs may hand them
    // over together with the next tick that acts, or with the next other event.
    std::uint16_t quietTicks(std::uint16_t most) const;

private:
    void Plus2Zeigen(bool shown) override;
    void NiveauMelden(bool gained);
    void NiveauBestimmen();
    void startScore();
    void Blinken(std::string_view label);
    void toggleOverlay(std::string_view overlay);
    void Leerlauf();
    // What the tick that brings the idle counter to `ruhezeit` does besides counting.
    std::uint16_t nextRuhezeit(std::uint16_t ruhezeit) const;
    bool idleAt(std::uint16_t ruhezeit) const;
    bool restoresHintAt(std::uint16_t ruhezeit) const;
    bool tickActs(std::uint16_t ruhezeit) const;
    void setPanelActive(std::string_view panel, bool active);
    void placeFocus(char mode);
    void judgeAnswer();
    std::uint16_t readOrReplace(std::string_view entry, std::uint16_t fallback);

    // What an open question has seen so far, handed on when it ends.
    void beginQuestion(std::uint8_t index);
    void noteTry();
    void endQuestion(flow::Outcome outcome);
    std::int64_t sinceQuestionPosed() const;

    View &view_;
    flow::CheckGate checks_;
    int waitDepth_ = 0;
    int tickWaits_ = 0; // waits that end after a number of ticks
    flow::FinishedQuestion question_;
    std::chrono::steady_clock::time_point questionStart_;
    bool questionOpen_ = false;
    bool answeredByClock_ = false;
};

} // namespace window
