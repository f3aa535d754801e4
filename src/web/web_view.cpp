// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_view.h"

#include "flow/accessible_texts.h"
#include "pad/pad_keys.h"
#include "window/colours.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// The page's side of each call: page.js defines MosaikaPage.
// clang-format off
EM_JS(void, js_setText, (const char *part, const char *text), { MosaikaPage.setText(UTF8ToString(part), UTF8ToString(text)); });
EM_JS(char *, js_text, (const char *part), {
    const text = MosaikaPage.text(UTF8ToString(part));
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
EM_JS(void, js_setFlag, (const char *part, const char *flag, int on), { MosaikaPage.setFlag(UTF8ToString(part), UTF8ToString(flag), !!on); });
EM_JS(int, js_flag, (const char *part, const char *flag), { return MosaikaPage.flag(UTF8ToString(part), UTF8ToString(flag)) ? 1 : 0; });
EM_JS(void, js_setColour, (const char *part, const char *role, int rgb), { MosaikaPage.setColour(UTF8ToString(part), UTF8ToString(role), rgb); });
EM_JS(int, js_colour, (const char *part, const char *role), { return MosaikaPage.colour(UTF8ToString(part), UTF8ToString(role)); });
EM_JS(void, js_stack, (const char *part, int top), { MosaikaPage.stack(UTF8ToString(part), !!top); });
EM_JS(void, js_focus, (const char *part, int select), { MosaikaPage.focus(UTF8ToString(part), !!select); });
EM_JS(void, js_createCells, (int count), { MosaikaPage.createCells(count); });
EM_JS(void, js_cell, (int k, int row, int column, const char *name), { MosaikaPage.cell(k, row, column, UTF8ToString(name)); });
EM_JS(void, js_type, (const char *entry, const char *text), { MosaikaPage.type(UTF8ToString(entry), UTF8ToString(text)); });
EM_JS(void, js_pressEnter, (), { MosaikaPage.pressEnter(); });
EM_JS(void, js_cursor, (int k), { MosaikaPage.cursor(k); });
EM_JS(void, js_boardBuilt, (int rows), { MosaikaPage.boardBuilt(rows); });
EM_JS(void, js_place, (const char *part, int x, int y, int w, int h), { MosaikaPage.place(UTF8ToString(part), x, y, w, h); });
EM_JS(void, js_stopClock, (), { MosaikaPage.stopClock(); });
EM_JS(void, js_announce, (const char *text), { MosaikaPage.announce(UTF8ToString(text)); });
EM_JS(void, js_endGame, (), { MosaikaPage.endGame(); });
// The lines as they are, the byte order mark at the head of a file included.
EM_JS(void, js_keepLines, (const char *file, const char *lines, int size), {
    MosaikaRecord.append(UTF8ToString(file), new TextDecoder("utf-8", { ignoreBOM: true }).decode(HEAPU8.subarray(lines, lines + size)));
});
EM_JS(char *, js_takeEvent, (), {
    const event = MosaikaPage.takeEvent();
    if (event === null)
        return 0;
    const size = lengthBytesUTF8(event) + 1;
    const copy = _malloc(size);
    stringToUTF8(event, copy, size);
    return copy;
});
// Suspends the program until the page queues the next event, the first tick that acts at
// the latest: the ticks that would only count pile up, and the game takes them all at once.
EM_JS(void, js_waitForEvent, (int quietTicks), {
    Asyncify.handleSleep(wakeUp => MosaikaPage.whenEvent(wakeUp, quietTicks));
});
// clang-format on

namespace web {

namespace {

// The names handed to the page: a view's names need not end in a zero byte.
std::string name(std::string_view part)
{
    return std::string(part);
}

std::string owned(char *copy)
{
    const std::unique_ptr<char, decltype(&std::free)> holder(copy, &std::free);
    return copy ? std::string(copy) : std::string();
}

std::string cellName(int k)
{
    return "Zelle" + std::to_string(k);
}

} // namespace

bool WebView::isEntry(std::string_view part)
{
    return part == "ZaehlerE" || part == "NennerE";
}

void WebView::setText(std::string_view part, const std::string &text)
{
    const bool changed = this->text(part) != text;
    if (!isEntry(part)) {
        if (!changed)
            return;
        state_.noteText(part, text);
    }
    js_setText(name(part).c_str(), text.c_str());
    // Only a new text is news, as on the desktop.
    if (changed)
        heard(part, text);
    // Writing an entry's text is a change of the entry, as typing is.
    if (changed && isEntry(part))
        controller->ZaehlerEChange();
}

std::string WebView::text(std::string_view part) const
{
    if (!isEntry(part)) {
        if (const std::string *known = state_.knownText(part))
            return *known;
    }
    std::string shown = owned(js_text(name(part).c_str()));
    if (!isEntry(part))
        state_.noteText(part, shown);
    return shown;
}

namespace {

// The page's name of each field.
const char *key(Field field)
{
    switch (field) {
    case Field::Shown: return "shown";
    case Field::Enabled: return "enabled";
    case Field::ReadOnly: return "readOnly";
    case Field::Default: return "default";
    case Field::Bold: return "bold";
    case Field::Bevel: return "bevel";
    case Field::FontColour: return "text";
    case Field::Background: return "background";
    case Field::Count: break;
    }
    return "";
}

bool isColour(Field field)
{
    return field == Field::FontColour || field == Field::Background;
}

} // namespace

void WebView::write(std::string_view part, Field field, int value)
{
    if (!state_.note(part, field, value))
        return;
    const std::string n = name(part);
    if (isColour(field))
        js_setColour(n.c_str(), key(field), value);
    else
        js_setFlag(n.c_str(), key(field), value);
}

int WebView::read(std::string_view part, Field field) const
{
    if (const auto known = state_.known(part, field))
        return *known;
    const std::string n = name(part);
    const int value = isColour(field) ? js_colour(n.c_str(), key(field)) : js_flag(n.c_str(), key(field));
    state_.note(part, field, value);
    return value;
}

void WebView::setShown(std::string_view part, bool shown)
{
    write(part, Field::Shown, shown);
    // The victory stops the clock: it is read out at once.
    if (part == "HymneP" && shown && announcements_.listening()) {
        announcements_.gather(text("HymneM"));
        announce(announcements_.flush());
    }
}

bool WebView::shown(std::string_view part) const
{
    return read(part, Field::Shown);
}

void WebView::setEnabled(std::string_view part, bool enabled)
{
    write(part, Field::Enabled, enabled);
}

bool WebView::enabled(std::string_view part) const
{
    return read(part, Field::Enabled);
}

void WebView::setReadOnly(std::string_view entry, bool readOnly)
{
    write(entry, Field::ReadOnly, readOnly);
}

void WebView::setDefault(std::string_view button, bool isDefault)
{
    write(button, Field::Default, isDefault);
}

bool WebView::isDefault(std::string_view button) const
{
    return read(button, Field::Default);
}

void WebView::click(std::string_view button)
{
    controller->click(button);
}

void WebView::setColour(std::string_view part, window::Rgb colour)
{
    write(part, Field::Background, static_cast<int>(colour));
}

void WebView::setFontColour(std::string_view part, window::Rgb colour)
{
    write(part, Field::FontColour, static_cast<int>(colour));
}

window::Rgb WebView::fontColour(std::string_view part) const
{
    return static_cast<window::Rgb>(read(part, Field::FontColour));
}

void WebView::setBold(std::string_view part, bool bold)
{
    write(part, Field::Bold, bold);
}

void WebView::removeBevel(std::string_view part)
{
    write(part, Field::Bevel, false);
}

void WebView::raisePart(std::string_view part)
{
    js_stack(name(part).c_str(), true);
}

void WebView::lowerPart(std::string_view part)
{
    js_stack(name(part).c_str(), false);
}

void WebView::focusEntry(std::string_view entry)
{
    js_focus(name(entry).c_str(), true);
}

void WebView::focusButton(std::string_view button)
{
    js_focus(name(button).c_str(), false);
}

bool WebView::hasFocus(std::string_view part) const
{
    return js_flag(name(part).c_str(), "focus");
}

void WebView::settleFocus()
{
    // A page leaves the focus where it was when its element is disabled: nothing moves it
    // somewhere unexpected, so nothing needs to bring it back.
}

void WebView::createCells()
{
    js_createCells(window::Controller::CellCount);
}

void WebView::placeBoard(const game::Rect &r)
{
    js_place("SpielP", r.x, r.y, r.width, r.height);
}

void WebView::showCell(int k, const game::Rect &r, window::Rgb colour)
{
    const std::string cell = cellName(k);
    js_place(cell.c_str(), r.x, r.y, r.width, r.height);
    write(cell, Field::Shown, true);
    write(cell, Field::Background, static_cast<int>(colour));
    // A square is named by its colour and place, as on the desktop.
    const int columns = controller->stand.Spalten;
    js_cell(k, k / columns, k % columns,
            flow::Zellname(window::colours::paletteIndex(colour), k / columns + 1, k % columns + 1).c_str());
}

void WebView::hideCell(int k)
{
    const std::string cell = cellName(k);
    write(cell, Field::Background, 0);
    write(cell, Field::Shown, false);
}

window::Rgb WebView::cellColour(int k) const
{
    return static_cast<window::Rgb>(read(cellName(k), Field::Background));
}

void WebView::boardBuilt()
{
    js_boardBuilt(controller->stand.Zeilen);
    // A new board: the cursor starts in its first square.
    cursor_ = {};
    showCursor();
}

void WebView::moveCursor(const std::string &key, bool control)
{
    const game::GameState &s = controller->stand;
    if (const auto to = flow::cursorMove(key, control, cursor_, s.Zeilen, s.Spalten)) {
        cursor_ = *to;
        showCursor();
    }
}

void WebView::showCursor()
{
    js_cursor(cursor_.row * controller->stand.Spalten + cursor_.column);
}

void WebView::handleEvents(bool sleep)
{
    std::string event = owned(js_takeEvent());
    if (event.empty()) {
        if (!sleep)
            return;
        // A minute at most: each wake-up looks ahead again. Gathered messages wait for ticks.
        js_waitForEvent(announcements_.pending() ? 0 : controller->quietTicks(600));
        event = owned(js_takeEvent());
    }
    // What is pending now is handled, as the desktop's loop does; events queued by the
    // handlers themselves wait for the next call.
    while (!event.empty()) {
        dispatch(event);
        event = owned(js_takeEvent());
    }
}

void WebView::stopClock()
{
    js_stopClock();
}

void WebView::announce(const std::string &text)
{
    if (!text.empty())
        js_announce(text.c_str());
}

void WebView::heard(std::string_view part, const std::string &text)
{
    if (part == "AufgabeM")
        announcements_.memoChanged(text);
    else if (part == "HintL" || part == "MeldungL")
        announcements_.gather(text);
    else if (part == "PunkteL")
        announcements_.scoreChanged(text, controller->stand.Punkte);
}

void WebView::questionEnded(const flow::FinishedQuestion &question)
{
    // The board a question was asked about is still the game's when the question ends.
    if (platform)
        platform->questionEnded(question, controller->stand.Anzahl);
    if (!record)
        return;
    const std::string lines = record->linesFor(question, record::DateTime::now(), controller->stand.Anzahl);
    js_keepLines(record->fileName().c_str(), lines.data(), static_cast<int>(lines.size()));
}

void WebView::endGame()
{
    if (platform)
        platform->finish();
    js_endGame();
}

// As on the desktop: digits and delete type into the answer entry, which takes the focus
// when it stands elsewhere; the entry keeps its own rules (read-only, its length, a selection
// replaced), since the page types as the keyboard does.
void WebView::pressPad(std::size_t index, const std::string &entry)
{
    const auto keys = pad::keys();
    if (index >= keys.size() || (entry != "ZaehlerE" && entry != "NennerE"))
        return;
    const pad::Key &key = keys[index];
    switch (pad::actionFor(key.role, !js_flag(entry.c_str(), "readOnly"))) {
    case pad::Action::Type:
    case pad::Action::DeleteLast:
        if (!hasFocus(entry))
            focusEntry(entry);
        js_type(entry.c_str(), key.role == pad::Role::Digit ? key.caption.c_str() : "");
        break;
    case pad::Action::SwitchEntry:
        focusEntry(entry == "ZaehlerE" ? "NennerE" : "ZaehlerE");
        break;
    case pad::Action::PressEnter:
        js_pressEnter();
        break;
    case pad::Action::Nothing:
        break;
    }
}

void WebView::dispatch(const std::string &event)
{
    // "tick", "click PART", "typed PART", "enter", "close", "cursor KEY CTRL", "pad K ENTRY".
    const auto space = event.find(' ');
    const std::string kind = event.substr(0, space);
    const std::string part = space == std::string::npos ? std::string() : event.substr(space + 1);
    // What the window's set-up wrote before the first event is no news.
    if (!announcements_.listening())
        announcements_.start();
    if (kind == "tick") {
        controller->Timer1Timer();
        announce(announcements_.tick());
    } else if (kind == "click")
        controller->click(part.rfind("Zelle", 0) == 0 ? "SpielP" : part);
    else if (kind == "typed") {
        controller->ZaehlerEChange();
        controller->typed();
    } else if (kind == "enter")
        controller->pressEnter();
    else if (kind == "close")
        controller->EndePClick();
    else if (kind == "cursor") // "cursor KEY 1" with Ctrl, "cursor KEY 0" without
        moveCursor(part.substr(0, part.find(' ')), part.ends_with(" 1"));
    else if (kind == "pad") {
        // "pad K ENTRY": key K of the pad, ENTRY the answer entry in use.
        const auto blank = part.find(' ');
        pressPad(std::stoul(part.substr(0, blank)), part.substr(blank + 1));
    }
}

} // namespace web
