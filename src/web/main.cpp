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
EM_JS(char *, js_query, (), {
    const query = location.search;
    const size = lengthBytesUTF8(query) + 1;
    const copy = _malloc(size);
    stringToUTF8(query, copy, size);
    return copy;
});
// clang-format on

int main()
{
    const std::unique_ptr<char, decltype(&std::free)> query(js_query(), &std::free);
    js_build(web::layoutJson(web::readParameters(query.get())).c_str());

    web::WebView view;
    window::Controller controller(view);
    view.controller = &controller;
    controller.FormActivate();
    while (!controller.stand.Beenden)
        view.handleEvents(true);
    return 0;
}
