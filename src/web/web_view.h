// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's behaviour shown on the page: every call goes to the page's script (page.js),
// which keeps one element per component, named by its id. Input comes back as events that
// the page queues; handleEvents hands them to the controller, as the desktop's event loop
// hands its events to the widgets' handlers.

#include "flow/announcements.h"
#include "game_record.h"
#include "flow/board_keys.h"
#include "page_state.h"
#include "platform.h"
#include "window/controller.h"
#include "window/view.h"

#include <optional>
#include <string>

namespace web {

class WebView final : public window::View {
public:
    window::Controller *controller = nullptr;
    // The class record, when the teacher keeps one.
    std::optional<GameRecord> record;
    // The learning platform the page runs in, if any.
    std::optional<Platform> platform;

    void setText(std::string_view part, const std::string &text) override;
    std::string text(std::string_view part) const override;
    void setShown(std::string_view part, bool shown) override;
    bool shown(std::string_view part) const override;
    void setEnabled(std::string_view part, bool enabled) override;
    bool enabled(std::string_view part) const override;
    void setReadOnly(std::string_view entry, bool readOnly) override;
    void setDefault(std::string_view button, bool isDefault) override;
    bool isDefault(std::string_view button) const override;
    void click(std::string_view button) override;
    void setColour(std::string_view part, window::Rgb colour) override;
    void setFontColour(std::string_view part, window::Rgb colour) override;
    window::Rgb fontColour(std::string_view part) const override;
    void setBold(std::string_view part, bool bold) override;
    void removeBevel(std::string_view part) override;
    void raisePart(std::string_view part) override;
    void lowerPart(std::string_view part) override;
    void focusEntry(std::string_view entry) override;
    void focusButton(std::string_view button) override;
    bool hasFocus(std::string_view part) const override;
    void settleFocus() override;
    void createCells() override;
    void placeBoard(const game::Rect &bounds) override;
    void showCell(int k, const game::Rect &bounds, window::Rgb colour) override;
    void hideCell(int k) override;
    window::Rgb cellColour(int k) const override;
    void boardBuilt() override;
    void handleEvents(bool sleep) override;
    void stopClock() override;
    void announce(const std::string &text) override;
    void questionEnded(const flow::FinishedQuestion &question) override;
    void endGame() override;

private:
    static bool isEntry(std::string_view part);
    // A flag or colour set on the page and read back, through what is known of it.
    void write(std::string_view part, Field field, int value);
    int read(std::string_view part, Field field) const;
    // Hands one queued event to its handler.
    void dispatch(const std::string &event);
    // What changed for the player, gathered into messages for the screen reader.
    void heard(std::string_view part, const std::string &text);
    // A tap on the number pad's key, with the answer entry it works on.
    void pressPad(std::size_t index, const std::string &entry);

    // A key on the board: the cursor moves, and the screen reader reads the square.
    void moveCursor(const std::string &key, bool control);
    void showCursor();

    flow::Announcements announcements_;
    flow::CellPlace cursor_;

    mutable PageState state_;
};

} // namespace web
