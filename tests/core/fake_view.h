// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window without a platform: it keeps what the controller sets, part by part, and stands
// for the event loop with a script of steps, one per event the loop would hand on (a tick
// when the script has nothing else to do).

#include "window/controller.h"
#include "window/view.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fake {

struct Part {
    std::string text;
    bool shown = true;
    bool enabled = true;
    bool readOnly = false;
    bool isDefault = false;
    window::Rgb colour = 0;
    window::Rgb fontColour = 0;
    bool operator==(const Part &) const = default;
};

class View final : public window::View {
public:
    window::Controller *controller = nullptr;
    std::map<std::string, Part, std::less<>> parts;
    std::vector<window::Rgb> cells = std::vector<window::Rgb>(window::Controller::CellCount, 0);
    std::vector<flow::FinishedQuestion> finished;
    std::vector<std::string> announced;
    std::string focus;
    // Steps the event loop runs, one per event; when none is left, each event is a tick. A
    // step with a condition waits, ticks passing, until its condition holds.
    struct Step {
        std::function<bool()> ready;
        std::function<void()> action;
    };
    std::deque<Step> script;
    int ticks = 0;
    // A guard against a game that never ends: the ticks a test may take at most.
    int tickLimit = 200000;
    // When set, the ticks the controller calls quiet are run one by one before each tick,
    // each checked to change nothing shown; those that do are counted as loud.
    bool checkQuiet = false;
    int quietTicks = 0;
    int loudQuietTicks = 0;

    Part &at(std::string_view name) { return parts[std::string(name)]; }
    const Part &at(std::string_view name) const
    {
        static const Part none;
        const auto it = parts.find(name);
        return it == parts.end() ? none : it->second;
    }

    void setText(std::string_view name, const std::string &text) override
    {
        Part &p = at(name);
        const bool entry = name == "ZaehlerE" || name == "NennerE";
        const bool changed = p.text != text;
        p.text = text;
        // An entry reports every change of its text, as the desktop's entries do.
        if (entry && changed && controller)
            controller->ZaehlerEChange();
    }
    std::string text(std::string_view name) const override { return at(name).text; }
    void setShown(std::string_view name, bool shown) override { at(name).shown = shown; }
    bool shown(std::string_view name) const override { return at(name).shown; }
    void setEnabled(std::string_view name, bool enabled) override { at(name).enabled = enabled; }
    bool enabled(std::string_view name) const override { return at(name).enabled; }
    void setReadOnly(std::string_view name, bool readOnly) override { at(name).readOnly = readOnly; }
    void setDefault(std::string_view name, bool isDefault) override { at(name).isDefault = isDefault; }
    bool isDefault(std::string_view name) const override { return at(name).isDefault; }
    void click(std::string_view name) override { controller->click(name); }
    void setColour(std::string_view name, window::Rgb colour) override { at(name).colour = colour; }
    void setFontColour(std::string_view name, window::Rgb colour) override { at(name).fontColour = colour; }
    window::Rgb fontColour(std::string_view name) const override { return at(name).fontColour; }
    void setBold(std::string_view, bool) override {}
    void removeBevel(std::string_view) override {}
    void raisePart(std::string_view) override {}
    void lowerPart(std::string_view) override {}
    void focusEntry(std::string_view name) override { focus = name; }
    void focusButton(std::string_view name) override { focus = name; }
    bool hasFocus(std::string_view name) const override { return focus == name; }
    void settleFocus() override {}
    void createCells() override {}
    void placeBoard(const game::Rect &) override {}
    void showCell(int k, const game::Rect &, window::Rgb colour) override { cells[std::size_t(k)] = colour; }
    void hideCell(int k) override { cells[std::size_t(k)] = 0; }
    window::Rgb cellColour(int k) const override { return cells[std::size_t(k)]; }
    void boardBuilt() override {}
    void handleEvents(bool sleep) override
    {
        if (!script.empty() && (!script.front().ready || script.front().ready())) {
            auto step = std::move(script.front());
            script.pop_front();
            step.action();
        } else if (sleep) {
            if (checkQuiet)
                runQuietTicks();
            if (++ticks > tickLimit)
                controller->stand.Beenden = true;
            else
                controller->Timer1Timer();
        }
    }
    void runQuietTicks()
    {
        for (int n = controller->quietTicks(600); n > 0 && ticks < tickLimit; --n, ++ticks) {
            const auto partsBefore = parts;
            const auto cellsBefore = cells;
            const auto finishedBefore = finished.size();
            controller->Timer1Timer();
            ++quietTicks;
            if (parts != partsBefore || cells != cellsBefore || finished.size() != finishedBefore)
                ++loudQuietTicks;
        }
    }
    void stopClock() override {}
    void announce(const std::string &text) override { announced.push_back(text); }
    void questionEnded(const flow::FinishedQuestion &question) override { finished.push_back(question); }
    void endGame() override { controller->stand.Beenden = true; }
};

} // namespace fake
