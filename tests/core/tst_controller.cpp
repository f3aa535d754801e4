// SPDX-License-Identifier: GPL-3.0-or-later
// The window's behaviour without any platform: a board played through the controller alone,
// as both front ends drive it. Plain C++, so that it runs wherever the core is compiled.

#include "check.h"
#include "fake_view.h"
#include "flow/hints.h"
#include "flow/question_text.h"
#include "game/judging.h"
#include "game/penalty.h"
#include "text/text.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Game {
    fake::View view;
    window::Controller controller{view};

    explicit Game(std::uint32_t seed = 7)
    {
        view.controller = &controller;
        controller.FormActivate();
        controller.zufall.seed(seed);
    }

    // The reduced share of the colour asked now.
    game::Reference asked() const
    {
        const auto &s = controller.stand;
        return game::Referenzbruch(s.Anzahl[s.gefragterIndex()], std::uint16_t(s.Zeilen * s.Spalten));
    }

    // Types an answer and checks it, as the next event of the loop.
    void answerNext(std::function<std::pair<int, int>()> answer)
    {
        view.script.push_back({[this] { return !controller.checkRunning(); }, [this, answer] {
            const auto [a, b] = answer();
            view.setText("ZaehlerE", std::to_string(a));
            view.setText("NennerE", std::to_string(b));
            controller.CheckPClick();
        }});
    }

    // Runs a step once no check is running, as the next event after that.
    void then(std::function<void()> step)
    {
        view.script.push_back({[this] { return !controller.checkRunning(); }, std::move(step)});
    }
};

void theFirstBoardAsksTheSecondColourAndPraisesARightAnswer()
{
    Game g;
    EXPECT(g.view.enabled("StartP") && !g.view.enabled("WeiterP"));
    EXPECT(g.view.hasFocus("StartB"));
    g.answerNext([&g] { return std::pair<int, int>(g.asked().z, g.asked().n); });
    g.controller.StartBClick();

    const auto &s = g.controller.stand;
    EXPECT(s.Zeilen == 6 && s.Spalten == 6);
    EXPECT(s.Anzahl[game::Yellow] + s.Anzahl[s.Farbe] == 36);
    EXPECT(s.Farbe == game::LightGreen || s.Farbe == game::LightRed);
    // Level 1: one point for the share of 36 squares and two more for any right answer.
    EXPECT(s.Punkte == 3 && s.AnzeigePunkte == 3);
    EXPECT(g.view.text("PunkteL") == "3");
    EXPECT(g.view.text("MeldungL") == "Niveau: Anfänger(innen)");
    EXPECT(g.view.finished.size() == 1 && g.view.finished[0].outcome == flow::Outcome::Accepted);
    EXPECT(!g.view.shown("CheckP"));
    // The board is over: the start panel waits again, with the focus on its button.
    EXPECT(g.view.enabled("StartP") && g.view.hasFocus("StartB"));
}

void aWrongTryCostsAFifthAndSaysSo()
{
    Game g;
    g.controller.stand.Punkte = g.controller.stand.AnzeigePunkte = 10;
    std::string question;
    g.then([&] { question = g.view.text("AufgabeM"); });
    g.answerNext([&g] { return std::pair<int, int>(g.asked().z + 1, g.asked().n); });
    g.then([&] {
        EXPECT(g.controller.stand.Punkte == 8);
        EXPECT(g.view.text("CheckP") == "No!");
        EXPECT(g.view.text("AufgabeM")
               == game::Fehlerfolge(1, 1, g.controller.stand.Farbe).Meldung);
        // The same answer is not judged again until it changes.
        EXPECT(g.controller.checkWaitsForChange());
        g.controller.CheckBClick();
        EXPECT(g.view.announced.size() == 1 && g.view.announced[0] == flow::AntwortUnveraendert());
    });
    g.answerNext([&g] { return std::pair<int, int>(g.asked().z, g.asked().n); });
    g.controller.StartBClick();
    EXPECT(question == flow::AufgabeText(g.controller.stand.Farbe, 1));
    EXPECT(g.controller.stand.Punkte == 8 + 1 + 2);
    EXPECT(g.view.finished.size() == 1 && g.view.finished[0].versuche.size() == 2);
    EXPECT(g.view.script.empty());
}

void aZeroDenominatorEndsTheQuestionAndTheScore()
{
    Game g;
    g.controller.stand.Punkte = g.controller.stand.AnzeigePunkte = 15;
    g.answerNext([] { return std::pair<int, int>(1, 0); });
    g.controller.StartBClick();
    EXPECT(g.view.text("HintL") == *flow::Hinweistext(4));
    EXPECT(g.controller.stand.Punkte == 0);
    EXPECT(g.view.finished.size() == 1
           && g.view.finished[0].outcome == flow::Outcome::ZeroDenominator);
    EXPECT(g.view.text("NennerE") == "1");

    // The scolding stays with its question: the next one starts with the standard hint.
    g.then([&] { EXPECT(g.view.text("HintL") == *flow::Hinweistext(0)); });
    g.answerNext([&g] { return std::pair<int, int>(g.asked().z, g.asked().n); });
    g.controller.StartBClick();
    EXPECT(g.view.script.empty());
}

void anIdleChildIsAnsweredForAfterTheIdleTime()
{
    Game g;
    g.controller.classroom.idleTicks = 30;
    g.controller.stand.Punkte = g.controller.stand.AnzeigePunkte = 5;
    g.controller.StartBClick();
    EXPECT(g.view.finished.size() == 1 && g.view.finished[0].outcome == flow::Outcome::NoAnswer);
    EXPECT(g.controller.stand.Punkte == 0);
    // Idle again at the start panel: the clock starts the next board by itself.
    EXPECT(g.view.ticks < g.view.tickLimit);
}

void withoutAnIdleTimeTheClockNeverAnswers()
{
    Game g;
    g.controller.classroom.idleTicks.reset();
    g.view.tickLimit = 5000;
    g.controller.StartBClick();
    EXPECT(g.view.finished.empty());
    EXPECT(g.view.ticks > g.view.tickLimit);
}

// A front end may hand over the ticks the controller calls quiet in one go: none of them
// may change anything, through the steady and the blinking check field, up to the clock's
// answer for an idle child.
void quietTicksChangeNothing()
{
    Game g;
    g.view.checkQuiet = true;
    g.controller.classroom.idleTicks = 700;
    g.controller.StartBClick();
    EXPECT(g.view.finished.size() == 1 && g.view.finished[0].outcome == flow::Outcome::NoAnswer);
    EXPECT(g.view.loudQuietTicks == 0);
    // Most of the wait is quiet: the steady field for 400 ticks, then four of each five.
    EXPECT(g.view.quietTicks > 550);
}

// The teacher ends a locked game (or the page is closed) at any moment: a question still open
// is recorded as the teacher's end; one already recorded is not recorded again, and where no
// question is open nothing is recorded or said.
void theEndOfALockedGameRecordsOnlyAQuestionStillOpen()
{
    using flow::Outcome;
    const auto right = [](Game &g) { g.answerNext([&g] { return std::pair<int, int>(g.asked().z, g.asked().n); }); };
    // The end as the next event that finds no check running (with a question posed, while it
    // is open), or as the very next event (after a check, inside the waits of its messages).
    const auto end = [](Game &g) { g.then([&g] { g.controller.EndePClick(); }); };
    const auto endAtOnce = [](Game &g) { g.view.script.push_back({nullptr, [&g] { g.controller.EndePClick(); }}); };
    struct Case {
        const char *when;
        std::uint8_t niveau;
        // The steps of the board started, ending in the end; none: the game ends unstarted.
        std::function<void(Game &)> steps;
        std::vector<Outcome> recorded;
    };
    const Case cases[] = {
        {"at the start panel before the first board", 1, nullptr, {}},
        {"with the question open", 1, end, {Outcome::EndedByTeacher}},
        {"while a right answer is praised", 1, [&](Game &g) { right(g); endAtOnce(g); }, {Outcome::Accepted}},
        {"at the start panel after a board", 1, [&](Game &g) { right(g); }, {Outcome::Accepted}},
        {"after the fourth wrong try showed the solution", 1,
         [&](Game &g) {
             for (int wrong = 1; wrong <= 4; ++wrong)
                 g.answerNext([&g, wrong] { return std::pair<int, int>(g.asked().z + wrong, g.asked().n); });
             endAtOnce(g);
         },
         {Outcome::SolutionShown}},
        {"at the continue between two questions", 2,
         [&](Game &g) {
             right(g);
             g.view.script.push_back({[&g] { return g.view.enabled("WeiterB"); }, [&g] { g.controller.EndePClick(); }});
         },
         {Outcome::Accepted}},
    };
    for (const Case &c : cases) {
        Game g;
        g.controller.classroom.kiosk = true;
        g.controller.stand.Niveau = c.niveau;
        g.controller.stand.Punkte = g.controller.stand.AnzeigePunkte = c.niveau == 1 ? 0 : 20;
        if (c.steps) {
            c.steps(g);
            g.controller.StartBClick();
        }
        if (!g.controller.stand.Beenden)
            g.controller.EndePClick();
        std::vector<Outcome> recorded;
        for (const flow::FinishedQuestion &q : g.view.finished)
            recorded.push_back(q.outcome);
        if (recorded != c.recorded || !g.view.announced.empty() || !g.view.script.empty())
            std::fprintf(stderr, "ended %s:\n", c.when);
        EXPECT(recorded == c.recorded);
        EXPECT(g.view.announced.empty());
        EXPECT(g.view.script.empty());
    }
}

} // namespace

int main()
{
    text::installLookup(nullptr);
    theFirstBoardAsksTheSecondColourAndPraisesARightAnswer();
    aWrongTryCostsAFifthAndSaysSo();
    aZeroDenominatorEndsTheQuestionAndTheScore();
    anIdleChildIsAnsweredForAfterTheIdleTime();
    withoutAnIdleTimeTheClockNeverAnswers();
    quietTicksChangeNothing();
    theEndOfALockedGameRecordsOnlyAQuestionStillOpen();
    return check::result();
}
