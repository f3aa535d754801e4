// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told: changes that follow one another gathered into one message
// once they have settled, the score only where its count ends, a memo text not twice.

#include "check.h"
#include "flow/announcements.h"
#include "text/catalogue.h"

#include <string>
#include <vector>

namespace {

// Ticks until a message comes, at most a few; the messages that came.
std::vector<std::string> settle(flow::Announcements &a, int ticks = 5)
{
    std::vector<std::string> said;
    for (int i = 0; i < ticks; ++i) {
        if (std::string message = a.tick(); !message.empty())
            said.push_back(message);
    }
    return said;
}

void nothingIsSaidBeforeTheStart()
{
    flow::Announcements a;
    a.gather("Hinweis");
    a.memoChanged("Frage");
    a.scoreChanged("0", 0);
    EXPECT(settle(a).empty());
    EXPECT(a.flush().empty());
}

void changesTickByTickMakeOneMessageWithTheScoreWhereItsCountEnds()
{
    text::useCatalogue("de");
    flow::Announcements a;
    a.start();
    a.memoChanged("Richtig!\n  Super!");
    for (const char *shown : {"1", "2"}) {
        a.scoreChanged(shown, 3);
        EXPECT(a.tick().empty()); // still counting
    }
    a.scoreChanged("3", 3);
    a.gather("Niveau: Fortgeschrittene");
    EXPECT(a.tick().empty()); // one quiet tick is not enough
    EXPECT(a.tick() == "Richtig! Super! Punkte: 3 Niveau: Fortgeschrittene");
    EXPECT(settle(a).empty()); // said once
}

void aMemoTextIsNotSaidAgainUntilTheMemoWasEmptied()
{
    flow::Announcements a;
    a.start();
    a.memoChanged("Wie groß ist der Anteil?");
    EXPECT(settle(a) == std::vector<std::string>{"Wie groß ist der Anteil?"});
    // A level message covered the question and puts it back: no news.
    a.memoChanged("Wie groß ist der Anteil?");
    EXPECT(settle(a).empty());
    // The next question empties the memo first: the same text is news again.
    a.memoChanged("");
    a.memoChanged("Wie groß ist der Anteil?");
    EXPECT(settle(a) == std::vector<std::string>{"Wie groß ist der Anteil?"});
    // A hint that comes again is said again.
    a.gather("Bitte eine Zahl!");
    EXPECT(settle(a).size() == 1);
    a.gather("Bitte eine Zahl!");
    EXPECT(settle(a).size() == 1);
}

} // namespace

int main()
{
    nothingIsSaidBeforeTheStart();
    changesTickByTickMakeOneMessageWithTheScoreWhereItsCountEnds();
    aMemoTextIsNotSaidAgainUntilTheMemoWasEmptied();
    return check::result();
}
