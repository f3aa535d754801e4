// SPDX-License-Identifier: GPL-3.0-or-later
// The settings' rules without any platform, as both front ends use them: a file's text as a
// teacher writes it, the order of the sources, keys the system's file fixes, values not
// allowed named in one line with the default kept, and what the game is set up with.

#include "check.h"
#include "settings/classroom.h"
#include "settings/file_text.h"
#include "settings/printable.h"
#include "settings/settings.h"

#include <string>
#include <vector>

namespace {

using settings::Source;

// A file's line read as the key's value, written back as a file writes it.
void aFileIsReadAsATeacherWritesIt()
{
    struct Case {
        const char *file;
        const char *key;
        const char *value; // as a file writes it
    };
    const Case cases[] = {
        {"Kiosk=ja # Sperre\n", "Kiosk", "ja"},
        {"Startniveau=3 ; drei\n", "Startniveau", "3"},
        {"Ruhezeit=aus\t# nie\n", "Ruhezeit", "aus"},
        {"; Kommentar\n# Kommentar = auch\n   # eingerückt\nMuster=ja\n", "Muster", "ja"},
        {"Zoom= # keiner\n", "Zoom", ""},
        {"startniveau=3\n", "Startniveau", "3"},
        {"KIOSK = JA\n", "Kiosk", "ja"},
        {"TippenZaehlt=an\n", "TippenZaehlt", "ja"},
        {"Zoom=1,5\n", "Zoom", "1,5"},
        {"Zoom = 2.5\n", "Zoom", "2,5"},
        {"Protokoll=/srv/klasse#5\n", "Protokoll", "/srv/klasse#5"},
        {"Protokoll=\"/srv/klasse 5 ; b\"  # Kommentar\n", "Protokoll", "/srv/klasse 5 ; b"},
        {"\xEF\xBB\xBFMuster=nein\r\nKiosk=ja\r\n", "Kiosk", "ja"},
        {"[General]\nSprache=UK\n", "Sprache", "uk"},
        {"Gesperrt=Kiosk, startniveau,RUHEZEIT\n", "Gesperrt", "Kiosk,Startniveau,Ruhezeit"},
    };
    for (const Case &c : cases) {
        settings::Settings s;
        s.readFile("mosaika.conf", c.file, Source::SystemFile);
        EXPECT(s.warnings.empty());
        EXPECT(settings::written(s, c.key) == c.value);
        EXPECT(s.setting(c.key).source == Source::SystemFile);
    }
}

// One line names the place, the key and what is allowed; what stood before stands.
void aValueNotAllowedIsNamedInOneLine()
{
    struct Case {
        const char *system;
        const char *user;
        const char *key;
        const char *value; // what stands instead
        const char *line;
    };
    const Case cases[] = {
        {"", "Startniveau=9\n", "Startniveau", "1",
         "eigen:1: Startniveau=9 geht nicht, erlaubt ist eine ganze Zahl von 1 bis 6; es gilt die Vorgabe "
         "Startniveau=1."},
        {"Startniveau=3\n", "\n# x\nStartniveau=0\n", "Startniveau", "3",
         "eigen:3: Startniveau=0 geht nicht, erlaubt ist eine ganze Zahl von 1 bis 6; es bleibt bei Startniveau=3."},
        {"Zoom=abc\n", "", "Zoom", "",
         "system:1: Zoom=abc geht nicht, erlaubt ist eine Zahl von 0,5 bis 5, zum Beispiel 2 oder 1,5; es gilt die "
         "Vorgabe."},
        {"", "Ruhezeit=60\n", "Ruhezeit", "180",
         "eigen:1: Ruhezeit=60 geht nicht, erlaubt ist eine ganze Zahl von 180 bis 3600 oder „aus“; es gilt die "
         "Vorgabe Ruhezeit=180."},
        {"", "Muster=vielleicht\n", "Muster", "nein",
         "eigen:1: Muster=vielleicht geht nicht, erlaubt ist „ja“ oder „nein“; es gilt die Vorgabe Muster=nein."},
        {"[Mosaika]\nKiosk=ja\n", "", "Kiosk", "nein",
         "system:2: Den Schlüssel „Mosaika/Kiosk“ gibt es nicht; erlaubt sind Startniveau, Muster, Zoom, Vollbild, "
         "Vorlesen, Ziffernblock, OhneMauszeiger, Ruhezeit, TippenZaehlt, Kiosk, Sprache, Protokoll, Fortsetzen, "
         "Gesperrt."},
        {"", "Gesperrt=Kiosk\n", "Gesperrt", "", "eigen:1: Gesperrt gilt nur in der Datei des Systems, nicht hier."},
        {"Gesperrt=Kiosk,Farbe\n", "", "Gesperrt", "Kiosk",
         "system: Gesperrt nennt „Farbe“, einen Schlüssel, den es nicht gibt; erlaubt sind Startniveau, Muster, "
         "Zoom, Vollbild, Vorlesen, Ziffernblock, OhneMauszeiger, Ruhezeit, TippenZaehlt, Kiosk, Sprache, "
         "Protokoll, Fortsetzen."},
        {"", "Kiosk ja\n", "Kiosk", "nein",
         "eigen:1: Die Zeile ist weder ein Kommentar noch Schlüssel=Wert; sie gilt nicht."},
        {"Zoom=2\nVollbild=ja\n", "", "Zoom", "",
         "system: Zoom und Vollbild gehen nicht zusammen: Vollbild wählt den Faktor selbst, der Zoom gilt nicht."},
        // Never shown as it stands: bytes that are not text, signs a screen acts on.
        {"Zoom=2\xff\n", "", "Zoom", "", "system:1: Die Zeile ist kein Text in UTF-8; sie gilt nicht."},
        {"Muster=\x1b]0;x\x07\n", "", "Muster", "nein",
         "system:1: Muster=\\x1B]0;x\\x07 geht nicht, erlaubt ist „ja“ oder „nein“; es gilt die Vorgabe Muster=nein."},
    };
    for (const Case &c : cases) {
        settings::Settings s({}, "system");
        s.readFile("system", c.system, Source::SystemFile);
        s.readFile("eigen", c.user, Source::UserFile);
        EXPECT(s.warnings == std::vector<std::string>{c.line});
        EXPECT(settings::written(s, c.key) == c.value);
    }
}

// Each source over the one before, except for the keys the system's file fixes.
void theSystemFileFixesTheKeysItNames()
{
    settings::Settings s("mosaika", "/etc/m.conf");
    s.readFile("/etc/m.conf", "Kiosk=ja\nStartniveau=2\nGesperrt=Kiosk,Startniveau\n", Source::SystemFile);
    s.readFile("/home/m.conf", "Kiosk=nein\nMuster=ja\nRuhezeit=600\n", Source::UserFile);
    s.readOption(*settings::findKey("Startniveau"), "4", "?startniveau");
    s.readOption(*settings::findKey("Ruhezeit"), "aus", "?ruhezeit");
    s.readOption(*settings::findKey("Gesperrt"), "Muster", "?gesperrt");
    EXPECT(settings::wholeNumber(s, "Startniveau") == 2);
    EXPECT(settings::isOn(s, "Kiosk"));
    EXPECT(settings::isOn(s, "Muster"));
    EXPECT(s.setting("Ruhezeit").source == Source::Option);
    EXPECT(settings::written(s, "Ruhezeit") == "aus");
    EXPECT(s.warnings
           == (std::vector<std::string>{
               "mosaika: /home/m.conf: Kiosk bleibt bei Kiosk=ja, so wie /etc/m.conf es festlegt.",
               "mosaika: ?startniveau: Startniveau bleibt bei Startniveau=2, so wie /etc/m.conf es festlegt.",
               "mosaika: ?gesperrt: Gesperrt gilt nur in der Datei des Systems, nicht hier.",
           }));
    // One line per key, each origin in the column after the longest entry.
    const std::string shown = settings::describe(s);
    const std::string column(std::string("Gesperrt=Kiosk,Startniveau").size() + 2, ' ');
    const auto row = [&](std::string entry, const std::string &origin) {
        return entry + column.substr(entry.size()) + origin;
    };
    EXPECT(shown.find(row("Startniveau=2", "aus /etc/m.conf, dort festgelegt") + '\n') == 0);
    EXPECT(shown.find('\n' + row("Ruhezeit=aus", "Option ?ruhezeit") + '\n') != std::string::npos);
    EXPECT(shown.find('\n' + row("Zoom=", "Vorgabe") + '\n') != std::string::npos);
    EXPECT(shown.find('\n' + row("Gesperrt=Kiosk,Startniveau", "aus /etc/m.conf")) != std::string::npos);
}

// What the game starts with: the level's start score, the idle time in ticks, the lock.
void theGameIsSetUpAsTheSettingsSay()
{
    struct Case {
        const char *file;
        std::uint16_t startpunkte;
        std::optional<std::uint16_t> idleTicks;
        bool kiosk;
    };
    const Case cases[] = {
        {"", 0, 1800, false},
        {"Startniveau=3\nRuhezeit=600\n", 75, 6000, false},
        {"Startniveau=6\nRuhezeit=aus\nKiosk=ja\n", 500, std::nullopt, true},
    };
    for (const Case &c : cases) {
        settings::Settings s;
        s.readFile("f", c.file, Source::SystemFile);
        const window::Classroom classroom = settings::classroomOf(s, 100);
        EXPECT(classroom.startpunkte == c.startpunkte);
        EXPECT(classroom.idleTicks == c.idleTicks);
        EXPECT(classroom.kiosk == c.kiosk);
    }
    EXPECT(settings::classroomOf(settings::Settings(), 100, 40).startpunkte == 40);
}

void signsAScreenActsOnAreEscaped()
{
    EXPECT(settings::printable("Kiosk\x1b[2J") == "Kiosk\\x1B[2J");
    EXPECT(settings::printable("\xe2\x80\xae" "Farbe") == "\\u202EFarbe");
    EXPECT(settings::printable("gr\xc3\xbcn \xff") == "gr\xc3\xbcn \\xFF");
    EXPECT(settings::printable("\xc0\xaf") == "\\xC0\\xAF"); // an overlong "/"
}

// What a class set up, written as a file and read back, is the same setting, whether it came
// from a file or an option, comment signs and blanks included; the defaults stay unwritten.
void aClassesSettingsReadBackFromTheirFile()
{
    settings::Settings s;
    s.readFile("mosaika.conf", "Startniveau=3\nGesperrt=Kiosk\nKiosk=ja\n", Source::SystemFile);
    s.readOption(*settings::findKey("Muster"), "ja", "?muster");
    s.readOption(*settings::findKey("Protokoll"), " /srv/klasse 5 ; b", "?protokoll");
    s.readOption(*settings::findKey("Ruhezeit"), "aus", "?ruhezeit");
    const std::string file = settings::asFileText(s);
    EXPECT(file.find("Sprache") == std::string::npos);
    settings::Settings back;
    back.readFile("mosaika.conf", file, Source::SystemFile);
    EXPECT(back.warnings.empty());
    for (const settings::Key &key : settings::settingKeys()) {
        EXPECT(back.value(key.name) == s.value(key.name));
        EXPECT(back.isSet(key.name) == s.isSet(key.name));
    }
    EXPECT(back.setting("Kiosk").fixed);
}

} // namespace

int main()
{
    aFileIsReadAsATeacherWritesIt();
    aValueNotAllowedIsNamedInOneLine();
    theSystemFileFixesTheKeysItNames();
    theGameIsSetUpAsTheSettingsSay();
    signsAScreenActsOnAreEscaped();
    aClassesSettingsReadBackFromTheirFile();
    return check::result();
}
