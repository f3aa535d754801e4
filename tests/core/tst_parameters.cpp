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
        EXPECT(web::readParameters(c.query, {}, c.browser).sprache == c.sprache);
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
        "?startniveau=4&kiosk=nein&sprache=en", {"Startniveau=2\nKiosk=ja\nSprache=uk\nGesperrt=Startniveau,Kiosk\n"});
    EXPECT(fixed.sprache == "en");
    EXPECT(fixed.classroom.startpunkte == 25 && fixed.classroom.kiosk && fixed.vollbild);
    EXPECT(fixed.problems
           == (std::vector<std::string>{"?startniveau: Startniveau stays at Startniveau=2, as fixed by mosaika.conf.",
                                        "?kiosk: Kiosk stays at Kiosk=ja, as fixed by mosaika.conf."}));

    const web::Parameters locked = web::readParameters("?sprache=en", {"Sprache=de\nGesperrt=Sprache\n"});
    EXPECT(locked.sprache == "de");
    EXPECT(locked.problems.size() == 1);

    // A bad line of the file is named by its number; the file's name, not a path.
    const web::Parameters bad = web::readParameters("", {"Muster=ja\nRuhezeit=5\n"});
    EXPECT(bad.muster);
    EXPECT(bad.problems
           == std::vector<std::string>{"mosaika.conf:2: Ruhezeit=5 geht nicht, erlaubt ist eine ganze Zahl von 180 "
                                       "bis 3600 oder „aus“; es gilt die Vorgabe Ruhezeit=180."});
}

// ?einstellungen: every setting with its source, and what does not hold, after them.
void everySettingIsShownWithItsSource()
{
    const web::Parameters shown = web::readParameters("?einstellungen&ruhezeit=600&startniveau=x", {"Kiosk=ja\n"});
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
            c.query, {c.file ? std::optional<std::string_view>(c.file) : std::nullopt}, {}, c.inPlatform);
        EXPECT(p.fortsetzen == c.fortsetzen);
        EXPECT((p.problems == std::vector<std::string>{"Im Browser ohne Wirkung: Fortsetzen."}) == c.saidToHaveNoEffect);
    }
}

// What the file and the address set is the class's settings file, in the keys' order; the
// page's own parameters are none of it.
void theClassesSettingsAreWhatTheFileAndTheAddressSet()
{
    const web::Parameters p =
        web::readParameters("?takt=5&name=Lena&muster&startniveau=4", {"Kiosk=ja\nStartniveau=2\n"});
    EXPECT(p.klassenEinstellungen == "Startniveau=4\nMuster=ja\nKiosk=ja\n");
    EXPECT(web::readParameters("").klassenEinstellungen.empty());
}

// The problems as the teacher reads them: the file's lines in the file's order, then the
// address's in its order, at most a screenful, and one short line for the top of the page.
void theProblemsComeInOrderAndAtMostAScreenful()
{
    const web::Parameters p = web::readParameters("?farbe=1&startniveau=9&takt=0",
                                                  {"Kiosk ja\nFarbe=rot\nMuster=\xff\nRuhezeit=5\n"});
    const std::vector<std::string> starts = {"mosaika.conf:1: Die Zeile ist weder", "mosaika.conf:2: Den Schlüssel",
                                             "mosaika.conf:3: Die Zeile ist kein Text", "mosaika.conf:4: Ruhezeit=5",
                                             "Den Parameter „farbe“", "?startniveau: Startniveau=9", "„0“ geht nicht"};
    EXPECT(p.problems.size() == starts.size());
    for (std::size_t i = 0; i < starts.size() && i < p.problems.size(); ++i)
        EXPECT(p.problems[i].starts_with(starts[i]));
    EXPECT(p.problemsLine == "Nicht alles gilt, wie es dasteht: 7 Hinweise, aufgelistet unter ?einstellungen.");

    const web::Parameters one = web::readParameters("?farbe=1");
    EXPECT(one.problemsLine == one.problems.front());
    EXPECT(web::readParameters("").problemsLine.empty());

    std::string many;
    for (int line = 0; line < 30; ++line)
        many += "Ruhezeit=5\n";
    const web::Parameters full = web::readParameters("?einstellungen", {many});
    EXPECT(full.problems.size() == web::MostProblemsShown);
    EXPECT(full.problems[web::MostProblemsShown - 2].starts_with("mosaika.conf:19: "));
    EXPECT(full.problems.back() == "… und 11 weitere Zeilen, die nicht gelten.");
    EXPECT(full.problemsLine == "Nicht alles gilt, wie es dasteht: 30 Hinweise, aufgelistet unter ?einstellungen.");
    EXPECT(full.einstellungen.ends_with("\n… und 11 weitere Zeilen, die nicht gelten."));
}

// A file larger than any real one is refused whole, in one line, before a line of it is read.
void aSettingsFileLargerThanAnyRealOneIsRefused()
{
    std::string largest = "Startniveau=3\n";
    largest += std::string(web::LargestSettingsFile - largest.size() - 1, '#') + '\n';
    const web::Parameters taken = web::readParameters("", {largest});
    EXPECT(taken.problems.empty() && taken.classroom.startpunkte == 75);

    const web::Parameters refused = web::readParameters("", {largest + "Kiosk\n"});
    EXPECT(refused.problems
           == std::vector<std::string>{"mosaika.conf: Die Datei ist größer als 64 KiB, größer als jede echte "
                                       "Einstellungsdatei; keine ihrer Einstellungen gilt."});
    EXPECT(refused.classroom.startpunkte == 0);
}

// Only "not found" means there is no file: a failed request keeps the copy of the last start,
// and without one the game is locked and keeps its record, whatever the address says; the
// teacher is told either way.
void aFailedRequestNeverUnlocksTheGameNorStopsItsRecord()
{
    const struct {
        std::optional<std::string_view> text;
        std::optional<int> failure;
        bool locked;
        bool recorded;
        std::vector<std::string> problems;
    } cases[] = {
        {std::nullopt, std::nullopt, false, false, {}},
        {"Kiosk=ja\nProtokoll=ja\n", std::nullopt, true, true, {}},
        {"Kiosk=ja\nProtokoll=ja\n", 503, true, true,
         {"mosaika.conf: Der Server antwortet mit einem Fehler (503); es gelten die Einstellungen vom letzten Start."}},
        {"Kiosk=ja\nProtokoll=ja\n", 0, true, true,
         {"mosaika.conf: Der Server ist nicht zu erreichen; es gelten die Einstellungen vom letzten Start."}},
        {"Startniveau=2\n", 500, false, false,
         {"mosaika.conf: Der Server antwortet mit einem Fehler (500); es gelten die Einstellungen vom letzten Start."}},
        {std::nullopt, 503, true, true,
         {"mosaika.conf: Der Server antwortet mit einem Fehler (503), und kein früherer Stand ist gespeichert: zur "
          "Sicherheit ist das Spiel gesperrt und führt ein Protokoll."}},
        {std::nullopt, 0, true, true,
         {"mosaika.conf: Der Server ist nicht zu erreichen, und kein früherer Stand ist gespeichert: zur Sicherheit "
          "ist das Spiel gesperrt und führt ein Protokoll."}},
    };
    for (const auto &c : cases) {
        const web::Parameters p = web::readParameters("", {c.text, c.failure});
        EXPECT(p.classroom.kiosk == c.locked && p.vollbild == c.locked);
        EXPECT(p.protokoll == c.recorded);
        EXPECT(p.problems == c.problems);
    }
    // The address cannot undo what stands in for the school's file.
    const web::Parameters p = web::readParameters("?kiosk=nein&protokoll=nein&einstellungen", {std::nullopt, 503});
    EXPECT(p.classroom.kiosk && p.protokoll);
    EXPECT(p.problems.size() == 3);
    EXPECT(p.einstellungen.find("Kiosk=ja ") != std::string::npos);
    EXPECT(p.einstellungen.find("aus Ersatz für mosaika.conf, dort festgelegt") != std::string::npos);
}

// ?lehrer, a teacher's bookmark, opens the teacher's panel; nothing else changes.
void theTeachersBookmarkOpensThePanel()
{
    const web::Parameters p = web::readParameters("?lehrer");
    EXPECT(p.lehrer && p.problems.empty() && !p.protokoll);
    EXPECT(!web::readParameters("").lehrer);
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
    theProblemsComeInOrderAndAtMostAScreenful();
    aSettingsFileLargerThanAnyRealOneIsRefused();
    aFailedRequestNeverUnlocksTheGameNorStopsItsRecord();
    theTeachersBookmarkOpensThePanel();
    return check::result();
}
