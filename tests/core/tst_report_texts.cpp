// SPDX-License-Identifier: GPL-3.0-or-later
// What the report shows however it was built: the children in the order of a German class
// list, and its figures as each language writes them.

#include "check.h"
#include "record/collation.h"
#include "record/report.h"
#include "text/catalogue.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

void namesStandAsInAClassList()
{
    // The order a German class list gives them (as ICU's German collation, in numeric mode).
    const std::vector<std::string> listed{
        "_x", "5a", "Aaron", "anna", "Anna", "anna9", "anna10", "Ärger", "Cem", "Eli", "Élodie", "İpek", "ivan",
        "ığdır", "k2", "k10", "lukas", "ŁUKASZ", "max 4", "max_1", "max-2", "max.3", "max5", "mueller", "muller",
        "müller", "Olga", "ömer", "strasse", "Strasse", "straße", "Şule", "zoe", "Zoe", "Андрій", "гала", "ґанок",
        "ева", "єва", "Ігор", "Олена"};
    std::vector<std::string> names = listed;
    std::reverse(names.begin(), names.end());
    std::sort(names.begin(), names.end(), record::collatesBefore);
    EXPECT(names == listed);
    // Names alike but for their bytes still stand in a fixed order.
    EXPECT(record::collatesBefore("kind02", "kind2") != record::collatesBefore("kind2", "kind02"));
}

void aShareIsWrittenAsTheLanguageWritesIt()
{
    struct Case {
        const char *sprache;
        int part;
        int whole;
        const char *text;
    };
    for (const Case &c : {Case{"de", 2, 3, "67 % (2 von 3)"}, Case{"tr", 0, 1, "%0 (1 sorudan 0)"},
                          Case{"tr", 7, 8, "%88 (8 sorudan 7)"}, Case{"de", 0, 0, "–"}}) {
        text::useCatalogue(c.sprache);
        EXPECT(record::shareText(c.part, c.whole) == c.text);
    }
    text::useCatalogue("de");
}

} // namespace

int main()
{
    namesStandAsInAClassList();
    aShareIsWrittenAsTheLanguageWritesIt();
    return check::result();
}
