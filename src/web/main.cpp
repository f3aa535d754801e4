// SPDX-License-Identifier: GPL-3.0-or-later
// The game in a browser: the page (page.js) builds the window from the layout, and the
// controller plays it, as on the desktop, handing on the page's events one by one.

#include "layout_json.h"
#include "web_view.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

// clang-format off
EM_JS(void, js_build, (const char *layout), { MosaikaPage.build(JSON.parse(UTF8ToString(layout))); });
EM_JS(char *, js_copy, (int which), {
    const text = which === 0 ? location.search : MosaikaSettingsFile.text;
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
// clang-format on

namespace {

using Copy = std::unique_ptr<char, decltype(&std::free)>;

// The page's address after "?" (which = 0), or the settings file's text, read before the game
// started (which = 1; null: there is none).
Copy pageText(int which)
{
    return Copy(js_copy(which), &std::free);
}

} // namespace

int main()
{
    const Copy query = pageText(0);
    const Copy file = pageText(1);
    const web::Parameters parameters =
        web::readParameters(query.get(), file ? std::optional<std::string_view>(file.get()) : std::nullopt);
    js_build(web::layoutJson(parameters).c_str());

    web::WebView view;
    window::Controller controller(view);
    view.controller = &controller;
    controller.classroom = parameters.classroom;
    controller.FormActivate();
    while (!controller.stand.Beenden)
        view.handleEvents(true);
    return 0;
}
