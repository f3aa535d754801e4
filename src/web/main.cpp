// SPDX-License-Identifier: GPL-3.0-or-later
// The game in a browser: the page (page.js) builds the window from the layout, and the
// controller plays it, as on the desktop, handing on the page's events one by one.

#include "layout_json.h"
#include "web_view.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

// clang-format off
EM_JS(void, js_build, (const char *layout), { MosaikaPage.build(JSON.parse(UTF8ToString(layout))); });
// What the page knows of its address ("query") and of its browser's languages, preferred
// first ("languages").
EM_JS(char *, js_ask, (const char *what), {
    const answer = UTF8ToString(what) === "query" ? location.search : (navigator.languages || [navigator.language || ""]).join(",");
    const size = lengthBytesUTF8(answer) + 1;
    const copy = _malloc(size);
    stringToUTF8(answer, copy, size);
    return copy;
});
EM_JS(void, js_play, (), { setTimeout(() => _mosaika_play()); });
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

} // namespace

// The game's turns, started by the page once the window stands. A wait suspends this call
// and resumes it at the page's next event, going down again through every call it is in:
// kept apart from main, that is the game's few calls, not everything main sets up.
extern "C" EMSCRIPTEN_KEEPALIVE void mosaika_play()
{
    Game &g = session();
    g.controller.FormActivate();
    while (!g.controller.stand.Beenden)
        g.view.handleEvents(true);
}

int main()
{
    const std::unique_ptr<char, decltype(&std::free)> query(js_ask("query"), &std::free);
    const std::unique_ptr<char, decltype(&std::free)> languages(js_ask("languages"), &std::free);
    js_build(web::layoutJson(web::readParameters(query.get(), languages.get())).c_str());
    js_play();
    return 0;
}
