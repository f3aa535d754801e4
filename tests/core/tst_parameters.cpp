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

// The aids are switched as the settings switch them; anything else is named, and off holds.
void theAidsAreSwitchedByJaAndNein()
{
    const web::Parameters on = web::readParameters("?muster=ja&ziffernblock=ja");
    EXPECT(on.muster && on.ziffernblock && on.problems.empty());
    const web::Parameters off = web::readParameters("?muster=nein&ziffernblock=nein");
    EXPECT(!off.muster && !off.ziffernblock && off.problems.empty());
    const web::Parameters bad = web::readParameters("?muster=1&ziffernblock");
    EXPECT(!bad.muster && !bad.ziffernblock);
    EXPECT(bad.problems == (std::vector<std::string>{"„1“ geht nicht für „muster“; es gilt „nein“.",
                                                     "„“ geht nicht für „ziffernblock“; es gilt „nein“."}));
}

// Without ?sprache the first of the browser's languages that the game speaks holds, by its
// primary subtag; German when none is; ?sprache wins over the browser.
void theBrowsersLanguageHoldsUnlessTheAddressNamesOne()
{
    const struct {
        const char *query;
        const char *browser;
        const char *sprache;
    } cases[] = {
        {"", "", "de"},
        {"", "fr-FR,fr", "de"},
        {"", "fr-FR,uk-UA,en", "uk"},
        {"", "EN-gb", "en"},
        {"", "tr_TR", "tr"},
        {"", "de-AT,en-US", "de"},
        {"?sprache=tr", "en-US", "tr"},
        {"?sprache=fr", "en-US", "en"},
    };
    for (const auto &c : cases)
        EXPECT(web::readParameters(c.query, c.browser).sprache == c.sprache);
    // A bad ?sprache is named in the browser's language, with the browser's as the one that holds.
    EXPECT(web::readParameters("?sprache=fr", "en-US").problems
           == std::vector<std::string>{"“fr” does not work for “sprache”; “en” holds."});
}

} // namespace

int main()
{
    eachAddressGivesItsSettingsAndNamesWhatItCannotUse();
    theAidsAreSwitchedByJaAndNein();
    theBrowsersLanguageHoldsUnlessTheAddressNamesOne();
    return check::result();
}
