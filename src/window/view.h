// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window's behaviour needs from a front end: its components, named as the layout
// names them, to show, fill, colour and focus; the board's cells; and a way to wait for the
// next event. The desktop window and the browser page each implement it; they decide
// nothing of the game themselves.

#include "flow/finished_question.h"
#include "game/rect.h"
#include "layout.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace window {

// A colour as 0xRRGGBB.
using Rgb = Colour;

class View {
public:
    virtual ~View() = default;

    // Components by name ("StartB", "AufgabeM", ...). Writing an entry's text that differs
    // from what it holds is a change of the entry, as typing is: the view calls
    // Controller::ZaehlerEChange for it.
    virtual void setText(std::string_view part, const std::string &text) = 0;
    virtual std::string text(std::string_view part) const = 0;
    virtual void setShown(std::string_view part, bool shown) = 0;
    // Not hidden itself; a parent may still hide it.
    virtual bool shown(std::string_view part) const = 0;
    virtual void setEnabled(std::string_view part, bool enabled) = 0;
    virtual bool enabled(std::string_view part) const = 0;
    virtual void setReadOnly(std::string_view entry, bool readOnly) = 0;
    // The button that Enter presses when no button has the focus.
    virtual void setDefault(std::string_view button, bool isDefault) = 0;
    virtual bool isDefault(std::string_view button) const = 0;
    // Presses a button as a click on it would.
    virtual void click(std::string_view button) = 0;
    virtual void setColour(std::string_view part, Rgb colour) = 0;
    virtual void setFontColour(std::string_view part, Rgb colour) = 0;
    virtual Rgb fontColour(std::string_view part) const = 0;
    virtual void setBold(std::string_view part, bool bold) = 0;
    // The panel's edge drawn flat.
    virtual void removeBevel(std::string_view part) = 0;
    // Brings a component above its siblings, or sends it below them.
    virtual void raisePart(std::string_view part) = 0;
    virtual void lowerPart(std::string_view part) = 0;

    // The keyboard focus. An entry that takes it by the game's choice has its text selected,
    // so that typing replaces the old answer.
    virtual void focusEntry(std::string_view entry) = 0;
    virtual void focusButton(std::string_view button) = 0;
    virtual bool hasFocus(std::string_view part) const = 0;
    // After a step that may have disabled or hidden the focused component: the focus goes
    // back where the mode wants it.
    virtual void settleFocus() = 0;

    // The board's 144 cells, made once, hidden.
    virtual void createCells() = 0;
    // The board: cell k (row by row) placed in the board panel, shown in its colour, or
    // hidden; the panel itself placed in its frame.
    virtual void placeBoard(const game::Rect &bounds) = 0;
    virtual void showCell(int k, const game::Rect &bounds, Rgb colour) = 0;
    virtual void hideCell(int k) = 0;
    virtual Rgb cellColour(int k) const = 0;
    // The new board is complete (for the aids that walk it).
    virtual void boardBuilt() = 0;

    // Handles what is pending; with `sleep`, waits for the next event first when none is.
    virtual void handleEvents(bool sleep) = 0;
    // The clock stops for good (the victory).
    virtual void stopClock() = 0;
    // A text for screen readers alone.
    virtual void announce(const std::string &text) = 0;
    // A question has ended: its outcome and score are settled, its message not yet shown.
    virtual void questionEnded(const flow::FinishedQuestion &question) = 0;
    // The game ends (the end panel, or the window closed).
    virtual void endGame() = 0;
};

} // namespace window
