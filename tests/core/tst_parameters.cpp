// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's address asks for: the language and the tick taken, anything else named in
// one line in the language chosen, and the default kept.

#include "check.h"
#include "web/parameters.h"

#include <string>
#include <vector>

namespace {

struct Case {
    const char *query;
    const char *sprache;
    int taktMs;
    std::vector<std::string> problems;
};

void eachAddressGivesItsSettingsAndNamesWhatItCannotUse()
{
    const Case cases[] = {
        {"", "de", 100, {}},
        {"?sprache=en&takt=5", "en", 5, {}},
        {"?takt=0", "de", 100, {"„0“ geht nicht für „takt“; es gilt „100“."}},
        {"?takt=5ms", "de", 100, {"„5ms“ geht nicht für „takt“; es gilt „100“."}},
        {"?sprache=fr", "de", 100, {"„fr“ geht nicht für „sprache“; es gilt „de“."}},
        {"?farbe=gr%C3%BCn", "de", 100,
         {"Den Parameter „farbe“ kennt das Spiel nicht; er bleibt unbeachtet."}},
        // The problems are worded in the language asked for, wherever it stands.
        {"?zoom=2&sprache=en", "en", 100, {"The game does not know the parameter “zoom”; it is ignored."}},
        {"?&&sprache=tr&", "tr", 100, {}},
    };
    for (const Case &c : cases) {
        const web::Parameters p = web::readParameters(c.query);
        EXPECT(p.sprache == c.sprache);
        EXPECT(p.taktMs == c.taktMs);
        EXPECT(p.problems == c.problems);
    }
}

} // namespace

int main()
{
    eachAddressGivesItsSettingsAndNamesWhatItCannotUse();
    return check::result();
}
