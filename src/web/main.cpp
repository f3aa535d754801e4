// SPDX-License-Identifier: GPL-3.0-or-later
// The game in a browser: the page (page.js) builds the window from the layout, and the
// controller plays it, as on the desktop, handing on the page's events one by one.

#include "layout_json.h"
#include "web_view.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>

// clang-format off
EM_JS(void, js_build, (const char *layout), { MosaikaPage.build(JSON.parse(UTF8ToString(layout))); });
// What the page holds for the game: its address after "?" ("query"), the browser's languages,
// preferred first ("languages"), the settings file's text, read before the game started
// ("file"; null: there is none), why the server's file could not be had ("failure": its
// status, 0 for no answer; null: it could), and the name of this browser on this device,
// which the class record gives as its machine ("device").
EM_JS(char *, js_ask, (const char *what), {
    const asked = UTF8ToString(what);
    const answer = asked === "query" ? location.search
        : asked === "languages" ? (navigator.languages || [navigator.language || ""]).join(",")
        : asked === "device" ? MosaikaRecord.device()
        : asked === "failure" ? MosaikaSettingsFile.failure
        : MosaikaSettingsFile.text;
    if (answer === null) return 0;
    const size = lengthBytesUTF8(answer) + 1;
    const copy = _malloc(size);
    stringToUTF8(answer, copy, size);
    return copy;
});
// The game's first turn, once the window is drawn: the browser compiles the code that plays
// at its first call, which would otherwise hold up the window's first frame.
EM_JS(void, js_play, (), { requestAnimationFrame(() => setTimeout(() => _mosaika_play())); });
// clang-format on

namespace {

struct Game {
    web::WebView view;
    window::Controller controller{view};
    Game() { view.controller = &controller; }
};

Game &session()
{
    static Game instance;
    return instance;
}

using Copy = std::unique_ptr<char, decltype(&std::free)>;

Copy ask(const char *what)
{
    return Copy(js_ask(what), &std::free);
}

// The record of this game, named by the child logged in to the learning platform, else by
// the child the address names.
void keepRecord(const std::string &name)
{
    const Copy device = ask("device");
    record::Player player{name.empty() ? "unbekannt" : name, device.get(), record::DateTime::now()};
    std::random_device random;
    session().view.record.emplace(std::move(player), std::uniform_int_distribution<long long>(1, 999999)(random));
}

} // namespace

// The game's turns, started by the page once the window stands. A wait suspends this call
// and resumes it at the page's next event, going down again through every call it is in:
// kept apart from main, that is the game's few calls, not everything main sets up.
extern "C" EMSCRIPTEN_KEEPALIVE void mosaika_play()
{
    Game &g = session();
    while (!g.controller.stand.Beenden)
        g.view.handleEvents(true);
}

int main()
{
    const Copy query = ask("query");
    const Copy languages = ask("languages");
    const Copy file = ask("file");
    const Copy failure = ask("failure");
    web::SettingsFile settingsFile;
    if (file)
        settingsFile.text = file.get();
    if (failure)
        settingsFile.failure = std::atoi(failure.get());
    Game &g = session();
    g.view.platform = web::Platform::find();
    web::Parameters parameters =
        web::readParameters(query.get(), settingsFile, languages.get(), g.view.platform.has_value());
    if (g.view.platform && parameters.fortsetzen)
        parameters.classroom.startpunkte = g.view.platform->resumedScore().value_or(parameters.classroom.startpunkte);
    js_build(web::layoutJson(parameters).c_str());
    g.controller.classroom = parameters.classroom;
    if (parameters.protokoll)
        keepRecord(g.view.platform ? g.view.platform->playerName() : parameters.name);
    // The window as the child first sees it, before any key or tap is taken.
    g.controller.FormActivate();
    js_play();
    return 0;
}
