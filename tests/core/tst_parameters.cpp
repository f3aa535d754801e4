// SPDX-License-Identifier: GPL-3.0-or-later
// What the page is set up for: the address's settings and the school's mosaika.conf, the
// file's fixed keys over the address, anything the game cannot use named in one line in the
// language chosen, and the default kept.

#include "check.h"
#include "web/parameters.h"

#include <optional>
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
        {"?SPRACHE=tr", "tr", 100, {}},
        {"?takt=0", "de", 100, {"„0“ geht nicht für „takt“; es gilt „100“."}},
        {"?takt=5ms", "de", 100, {"„5ms“ geht nicht für „takt“; es gilt „100“."}},
        {"?sprache=fr", "de", 100,
         {"?sprache: Sprache=fr geht nicht, erlaubt ist einer der Codes de (Deutsch), en (English), tr (Türkçe), "
          "uk (Українська); es gilt die Vorgabe."}},
        {"?farbe=gr%C3%BCn", "de", 100,
         {"Den Parameter „farbe“ kennt das Spiel nicht; er bleibt unbeachtet."}},
        {"?f%1Barbe=1", "de", 100, {"Den Parameter „f\\x1Barbe“ kennt das Spiel nicht; er bleibt unbeachtet."}},
        // The problems are worded in the language asked for, wherever it stands.
        {"?farbe=2&sprache=en", "en", 100, {"The game does not know the parameter “farbe”; it is ignored."}},
        {"?&&sprache=tr&", "tr", 100, {}},
        {"?startniveau=9", "de", 100,
         {"?startniveau: Startniveau=9 geht nicht, erlaubt ist eine ganze Zahl von 1 bis 6; es gilt die Vorgabe "
          "Startniveau=1."}},
        {"?zoom=2&vorlesen&muster", "de", 100, {"Im Browser ohne Wirkung: Zoom, Vorlesen."}},
        {"?gesperrt=Kiosk", "de", 100, {"?gesperrt: Gesperrt gilt nur in der Datei des Systems, nicht hier."}},
    };
    for (const Case &c : cases) {
        const web::Parameters p = web::readParameters(c.query);
        EXPECT(p.sprache == c.sprache);
        EXPECT(p.taktMs == c.taktMs);
        EXPECT(p.problems == c.problems);
    }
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
        EXPECT(web::readParameters(c.query, std::nullopt, c.browser).sprache == c.sprache);
}

// The keys as the desktop takes them, in the address and in the file next to the page.
void theSettingsSetUpTheGame()
{
    const web::Parameters none = web::readParameters("");
    EXPECT(none.classroom.startpunkte == 0 && none.classroom.idleTicks == 1800 && !none.classroom.kiosk);
    EXPECT(!none.muster && !none.ziffernblock && !none.protokoll && !none.vollbild && none.einstellungen.empty());

    const web::Parameters asked =
        web::readParameters("?startniveau=3&ruhezeit=600&muster=ja&Ziffernblock&tippen-zaehlt=an&protokoll=ja");
    EXPECT(asked.problems.empty());
    EXPECT(asked.classroom.startpunkte == 75 && asked.classroom.idleTicks == 6000 && asked.classroom.tippenZaehlt);
    EXPECT(asked.muster && asked.ziffernblock && asked.protokoll);

    // The file's Gesperrt= holds against the address; the lock asks for the full screen.
    const web::Parameters fixed = web::readParameters(
        "?startniveau=4&kiosk=nein&sprache=en", "Startniveau=2\nKiosk=ja\nSprache=uk\nGesperrt=Startniveau,Kiosk\n");
    EXPECT(fixed.sprache == "en");
    EXPECT(fixed.classroom.startpunkte == 25 && fixed.classroom.kiosk && fixed.vollbild);
    EXPECT(fixed.problems
           == (std::vector<std::string>{"?startniveau: Startniveau stays at Startniveau=2, as fixed by mosaika.conf.",
                                        "?kiosk: Kiosk stays at Kiosk=ja, as fixed by mosaika.conf."}));

    const web::Parameters locked = web::readParameters("?sprache=en", "Sprache=de\nGesperrt=Sprache\n");
    EXPECT(locked.sprache == "de");
    EXPECT(locked.problems.size() == 1);

    // A bad line of the file is named by its number; the file's name, not a path.
    const web::Parameters bad = web::readParameters("", "Muster=ja\nRuhezeit=5\n");
    EXPECT(bad.muster);
    EXPECT(bad.problems
           == std::vector<std::string>{"mosaika.conf:2: Ruhezeit=5 geht nicht, erlaubt ist eine ganze Zahl von 180 "
                                       "bis 3600 oder „aus“; es gilt die Vorgabe Ruhezeit=180."});
}

// ?einstellungen: every setting with its source, and what does not hold, after them.
void everySettingIsShownWithItsSource()
{
    const web::Parameters shown = web::readParameters("?einstellungen&ruhezeit=600&startniveau=x", "Kiosk=ja\n");
    const std::string &text = shown.einstellungen;
    EXPECT(text.find("Datei des Systems: mosaika.conf\n\nStartniveau=1 ") == 0);
    EXPECT(text.find("\nKiosk=ja ") != std::string::npos && text.find(" aus mosaika.conf\n") != std::string::npos);
    EXPECT(text.find(" Option ?ruhezeit\n") != std::string::npos);
    EXPECT(text.find("\n\nNicht alles gilt, wie es dasteht:\n?startniveau: Startniveau=x geht nicht") != std::string::npos);
    const web::Parameters noFile = web::readParameters("?einstellungen");
    EXPECT(noFile.einstellungen.find("Datei des Systems: mosaika.conf (nicht vorhanden)\n") == 0);
}

// Inside a learning platform the child goes on from the platform's score unless the class
// says no; outside, going on is the desktop's alone and said so.
void aPlatformGoesOnUnlessTheClassSaysNo()
{
    struct Case {
        const char *query;
        const char *file;
        bool inPlatform;
        bool fortsetzen;
        bool saidToHaveNoEffect;
    };
    const Case cases[] = {
        {"", nullptr, true, true, false},
        {"?fortsetzen=ja", nullptr, true, true, false},
        {"", "Fortsetzen=nein\n", true, false, false},
        {"?fortsetzen=nein", nullptr, true, false, false},
        {"", nullptr, false, false, false},
        {"?fortsetzen=ja", nullptr, false, false, true},
    };
    for (const Case &c : cases) {
        const web::Parameters p = web::readParameters(
            c.query, c.file ? std::optional<std::string_view>(c.file) : std::nullopt, {}, c.inPlatform);
        EXPECT(p.fortsetzen == c.fortsetzen);
        EXPECT((p.problems == std::vector<std::string>{"Im Browser ohne Wirkung: Fortsetzen."}) == c.saidToHaveNoEffect);
    }
}

// What the file and the address set is the class's settings file, in the keys' order; the
// page's own parameters are none of it.
void theClassesSettingsAreWhatTheFileAndTheAddressSet()
{
    const web::Parameters p =
        web::readParameters("?takt=5&name=Lena&muster&startniveau=4", "Kiosk=ja\nStartniveau=2\n");
    EXPECT(p.klassenEinstellungen == "Startniveau=4\nMuster=ja\nKiosk=ja\n");
    EXPECT(web::readParameters("").klassenEinstellungen.empty());
}

} // namespace

int main()
{
    eachAddressGivesItsSettingsAndNamesWhatItCannotUse();
    theBrowsersLanguageHoldsUnlessTheAddressNamesOne();
    theSettingsSetUpTheGame();
    everySettingIsShownWithItsSource();
    aPlatformGoesOnUnlessTheClassSaysNo();
    theClassesSettingsAreWhatTheFileAndTheAddressSet();
    return check::result();
}
