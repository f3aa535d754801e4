// SPDX-License-Identifier: GPL-3.0-or-later
// The three interaction modes, the hint line and the small input handlers.

#include "colours.h"
#include "controller.h"
#include "flow/hints.h"
#include "game/penalty.h"

#include <array>
#include <iterator>

namespace window {

Controller::Controller(View &view)
    : view_(view)
{
}

namespace {

// Each clickable component and its handler; the board's cells act as the board does.
struct ClickTarget {
    const char *part;
    void (Controller::*handler)();
};

constexpr ClickTarget ClickTargets[] = {
    {"StartB", &Controller::StartBClick}, {"StartP", &Controller::StartBClick},
    {"WeiterB", &Controller::WeiterBClick}, {"WeiterP", &Controller::WeiterBClick},
    {"CheckB", &Controller::CheckBClick}, {"CheckP", &Controller::CheckPClick},
    {"EndeP", &Controller::EndePClick},
    {"SpielP", &Controller::DokuMClick}, {"DokuM", &Controller::DokuMClick},
    {"TitelP", &Controller::TitelPClick}, {"TitelL", &Controller::TitelPClick},
    {"WidmungsM", &Controller::TitelPClick},
};

constexpr auto clickableNames = [] {
    std::array<const char *, std::size(ClickTargets)> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = ClickTargets[i].part;
    return names;
}();

} // namespace

std::span<const char *const> Controller::clickable()
{
    return clickableNames;
}

void Controller::click(std::string_view part)
{
    for (const ClickTarget &target : ClickTargets) {
        if (part == target.part) {
            (this->*target.handler)();
            return;
        }
    }
}

void Controller::setPanelActive(std::string_view panel, bool active)
{
    view_.setFontColour(panel, active ? Black : Gray);
    view_.setBold(panel, active);
}

void Controller::Modus(char mode)
{
    const bool check = mode == 'c';
    const bool start = mode == 's';
    const bool next = mode == 'w';
    if (check || start || next) {
        view_.setReadOnly("ZaehlerE", !check);
        view_.setReadOnly("NennerE", !check);
        // The focus takes its place for the mode before the button it stands on is
        // disabled: the platform would first pass it along the tab chain, and a screen
        // reader that hears the focus bounce says nothing.
        if (start)
            view_.setEnabled("StartB", true);
        if (next)
            view_.setEnabled("WeiterB", true);
        placeFocus(mode);
        view_.setEnabled("StartB", start);
        view_.setEnabled("WeiterB", next);
        view_.setEnabled("StartP", start);
        view_.setEnabled("WeiterP", next);
        setPanelActive("StartP", start);
        setPanelActive("WeiterP", next);
        view_.setEnabled("CheckB", check);
        if (check) {
            view_.setShown("CheckP", true);
            view_.setDefault("CheckB", true);
            view_.setShown("HintP", true);
        } else {
            view_.setShown("HintP", false);
            view_.setDefault(start ? "StartB" : "WeiterB", true);
        }
    }
    stand.Ruhezeit = 0;
}

// Each mode's place, reached in one step:
// - 's': the start button.
// - 'w': the continue button, unless the continue wait will end at once (the first
//   question of a board): then the question that follows takes the focus.
// - 'c': a question follows a button, so the focus goes from the button straight to the
//   numerator entry, where the question puts it; elsewhere it stays.
void Controller::placeFocus(char mode)
{
    if (mode == 's')
        view_.focusButton("StartB");
    else if (mode == 'w' && !stand.Weiterklick)
        view_.focusButton("WeiterB");
    else if (mode != 'w' && (view_.hasFocus("StartB") || view_.hasFocus("WeiterB")))
        view_.focusEntry("ZaehlerE");
}

void Controller::Hinweis(std::uint8_t type)
{
    stand.Ruhezeit = 0;
    stand.HinweisFehler = flow::istFehlerhinweis(type);
    if (const auto text = flow::Hinweistext(type))
        view_.setText("HintL", *text);
    if (type == 4)
        FehlerMelden(game::CodeZeroDenominator);
}

void Controller::ZaehlerEChange()
{
    view_.setColour("CheckP", Purple);
    view_.setText("CheckP", "?");
    view_.setDefault("CheckB", true);
    view_.setEnabled("CheckP", true);
}

void Controller::WeiterBClick()
{
    stand.Weiterklick = true;
    stand.Ruhezeit = 0;
    stand.Fehlversuche = 0;
    view_.setShown("DokuM", false);
}

void Controller::EndePClick()
{
    // Locked, only the teacher ends the game: the question open then is the teacher's end.
    if (classroom.kiosk)
        endQuestion(flow::Outcome::EndedByTeacher);
    stand.Beenden = true;
    view_.endGame();
}

} // namespace window
