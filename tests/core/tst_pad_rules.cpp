// SPDX-License-Identifier: GPL-3.0-or-later
// The number pad's rules as both front ends share them: the keyboard's keys by the names
// browsers give them, and the keys' texts in the language in use.

#include "check.h"
#include "pad/pad_keys.h"
#include "text/catalogue.h"

#include <string>

namespace {

std::string litBy(const char *keyboard)
{
    const auto index = pad::keyFor(keyboard);
    return index ? pad::keys()[*index].objectName : "";
}

void eachKeyOfTheKeyboardLightsItsPadKey()
{
    const struct {
        const char *keyboard;
        const char *padKey;
    } cases[] = {
        {"0", "Ziffer0B"}, {"7", "Ziffer7B"}, {"Backspace", "LoeschenB"}, {"Tab", "WechselB"},
        {"Enter", "EingabeB"}, {"Delete", ""}, {"a", ""}, {"F9", ""}, {"", ""}, {"00", ""},
    };
    for (const auto &c : cases)
        EXPECT(litBy(c.keyboard) == c.padKey);
}

// The words follow the language, also after a change; the digits stay.
void theKeysSpeakTheLanguageInUse()
{
    const auto caption = [](const char *name) {
        for (const pad::Key &key : pad::keys()) {
            if (std::string(key.objectName) == name)
                return key.caption + "|" + key.accessibleName;
        }
        return std::string();
    };
    text::useCatalogue("de");
    EXPECT(caption("WechselB") == "Zähler\n↕\nNenner|Zähler/Nenner");
    EXPECT(pad::padName() == "Ziffernblock");
    text::useCatalogue("en");
    EXPECT(caption("WechselB") == "Num.\n↕\nDen.|Numerator/Denominator");
    EXPECT(caption("EingabeB") == "Enter|Enter");
    EXPECT(caption("Ziffer5B") == "5|5");
    EXPECT(pad::padName() == "Number pad");
    text::useCatalogue("de");
    EXPECT(caption("LoeschenB") == "Löschen|Löschen");
}

} // namespace

int main()
{
    eachKeyOfTheKeyboardLightsItsPadKey();
    theKeysSpeakTheLanguageInUse();
    return check::result();
}
