// SPDX-License-Identifier: GPL-3.0-or-later
// What a learning platform gets of a game: each try as an interaction, the score, the score to
// go on from, each value in the run-time's format whatever was typed or how long it took.

#include "check.h"
#include "record/scorm.h"

#include <string>
#include <vector>

namespace {

using record::scorm::Value;

const record::DateTime End({2026, 3, 2}, 8, 15, 40, 3600);

// Level 3, 8 × 8, light green asked: 16 of 64 squares.
flow::FinishedQuestion question()
{
    flow::FinishedQuestion q;
    q.niveau = 3;
    q.zeilen = 8;
    q.spalten = 8;
    q.index = game::LightGreen;
    q.richtig = {1, 4};
    q.punkteVorher = 130;
    q.punkteNachher = 131;
    q.milliseconds = 12'600;
    return q;
}

const game::Counts Anzahl{24, 16, 24, 0, 0, 16, 24};

std::vector<Value> interaction(std::size_t n, const std::string &id, const std::string &response,
                               const std::string &result, const std::string &latency, const std::string &time)
{
    const std::string at = "cmi.interactions." + std::to_string(n) + '.';
    return {{at + "id", id},           {at + "type", "fill-in"},
            {at + "student_response", response}, {at + "correct_responses.0.pattern", "1/4"},
            {at + "result", result},   {at + "latency", latency},
            {at + "time", time}};
}

std::vector<Value> joined(std::vector<std::vector<Value>> parts)
{
    std::vector<Value> all;
    for (auto &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

void eachTryIsAnInteractionNumberedOn()
{
    // Right at once.
    flow::FinishedQuestion q = question();
    q.versuche = {{"4", "16", 12'600}};
    EXPECT(record::scorm::questionValues(q, Anzahl, 0, End)
           == interaction(0, "niveau3_8x8_hellgruen_16_versuch1", "4/16", "correct", "0000:00:12.60", "08:15:40"));

    // A wrong try, then the right one: each try's own time and moment.
    q.versuche = {{"2", "7", 4'200}, {"1", "4", 12'600}};
    EXPECT(record::scorm::questionValues(q, Anzahl, 5, End)
           == joined({interaction(5, "niveau3_8x8_hellgruen_16_versuch1", "2/7", "wrong", "0000:00:04.20", "08:15:32"),
                      interaction(6, "niveau3_8x8_hellgruen_16_versuch2", "1/4", "correct", "0000:00:08.40",
                                  "08:15:40")}));
    EXPECT(record::scorm::interactionCount(q) == 2);

    // The fourth wrong try shows the solution: four wrong tries.
    q.versuche = {{"1", "2", 1'000}, {"1", "3", 2'000}, {"1", "5", 3'000}, {"1", "6", 12'600}};
    q.outcome = flow::Outcome::SolutionShown;
    const std::vector<Value> shown = record::scorm::questionValues(q, Anzahl, 0, End);
    EXPECT(shown.size() == 4 * 7);
    EXPECT(shown.back() == (Value{"cmi.interactions.3.time", "08:15:40"}));
    EXPECT(shown[shown.size() - 3] == (Value{"cmi.interactions.3.result", "wrong"}));

    // The idle clock answered: one try without an answer, after the child's own.
    q.versuche = {{"3", "4", 2'000}};
    q.outcome = flow::Outcome::NoAnswer;
    EXPECT(record::scorm::questionValues(q, Anzahl, 0, End)
           == joined({interaction(0, "niveau3_8x8_hellgruen_16_versuch1", "3/4", "wrong", "0000:00:02.00", "08:15:29"),
                      interaction(1, "niveau3_8x8_hellgruen_16_versuch2", "", "wrong", "0000:00:10.60", "08:15:40")}));
    EXPECT(record::scorm::interactionCount(q) == 2);

    // The teacher ended the game before any try: nothing to report.
    q.versuche = {};
    q.outcome = flow::Outcome::EndedByTeacher;
    EXPECT(record::scorm::questionValues(q, Anzahl, 0, End).empty());
}

void idsAndAnswersStayInFormat()
{
    // A sum's question.
    flow::FinishedQuestion q = question();
    q.niveau = 6;
    q.zeilen = q.spalten = 12;
    q.index = game::Red;
    q.versuche = {{"\xC3\xBC 7\x01", std::string(400, '9'), 0}};
    const std::vector<Value> values = record::scorm::questionValues(q, Anzahl, 0, End);
    EXPECT(values[0].value == "niveau6_12x12_rot-summe_24_versuch1");
    // Whatever the entries held: printable ASCII, at most 255 signs.
    EXPECT(values[2].value == "?? 7?/" + std::string(249, '9'));

    EXPECT(record::scorm::identifier("dunkelgrün Ölbaum ÄÖÜß") == "dunkelgruen-Oelbaum-AeOeUess");
    EXPECT(record::scorm::identifier("Олена 5") == "-5");
    EXPECT(record::scorm::identifier(std::string(300, 'a')).size() == 255);
    EXPECT(record::scorm::identifier("ä", 1) == "a");
}

void timesAreTimespans()
{
    EXPECT(record::scorm::timespan(0) == "0000:00:00.00");
    EXPECT(record::scorm::timespan(-5) == "0000:00:00.00");
    EXPECT(record::scorm::timespan(61'999) == "0000:01:01.99");
    EXPECT(record::scorm::timespan(3'723'450) == "0001:02:03.45");
    // A tab left open for a year still says a time the platform takes.
    EXPECT(record::scorm::timespan(365LL * 24 * 3600 * 1000) == "8760:00:00.00");
    EXPECT(record::scorm::timespan(20'000LL * 3600 * 1000) == "9999:59:59.99");
}

void theScoreIsTheWayToTheVictory()
{
    EXPECT(record::scorm::progressValues(537, 61'000)
           == (std::vector<Value>{{"cmi.core.score.raw", "53"},
                                  {"cmi.core.score.min", "0"},
                                  {"cmi.core.score.max", "100"},
                                  {"cmi.core.lesson_status", "incomplete"},
                                  {"cmi.suspend_data", "punkte=537"},
                                  {"cmi.core.exit", "suspend"},
                                  {"cmi.core.session_time", "0000:01:01.00"}}));
    EXPECT(record::scorm::progressValues(0, 0)[0].value == "0");
    EXPECT(record::scorm::progressValues(999, 0)[0].value == "99");
    // The victory: completed, nothing to go on from.
    const std::vector<Value> won = record::scorm::progressValues(1004, 0);
    EXPECT(won[0].value == "100" && won[3].value == "completed" && won[4].value.empty() && won[5].value.empty());
    // The score as the platform keeps it reads back, and only that.
    EXPECT(record::scorm::resumedScore(record::scorm::progressValues(537, 0)[4].value) == 537);
    EXPECT(record::scorm::resumedScore("punkte=0") == 0);
    for (const char *other : {"", "punkte=", "punkte=1000", "punkte=12a", "punkte=-1", "punkte=00005", "Punkte=5",
                              "{\"score\":5}"})
        EXPECT(!record::scorm::resumedScore(other));
}

void thePlayerIsThePlatformsName()
{
    EXPECT(record::scorm::playerName("  Özdemir, Jürgen ", "42") == "Özdemir, Jürgen");
    EXPECT(record::scorm::playerName("", "s1234") == "s1234");
    EXPECT(record::scorm::playerName("Lena\nZweite", "") == "Lena Zweite");
    EXPECT(record::scorm::playerName(" ", " ").empty());
}

// A finished attempt keeps its grade: shown for review nothing is reported, played again
// only the tries.
void aFinishedAttemptKeepsItsGrade()
{
    using record::scorm::Reporting;
    struct Case {
        const char *mode;
        const char *status;
        Reporting reporting;
    };
    const Case cases[] = {
        {"normal", "not attempted", Reporting::Everything}, {"normal", "incomplete", Reporting::Everything},
        {"", "", Reporting::Everything},                    {"normal", "completed", Reporting::TriesOnly},
        {"normal", "passed", Reporting::TriesOnly},         {"review", "completed", Reporting::Nothing},
        {"browse", "not attempted", Reporting::Nothing},
    };
    for (const Case &c : cases)
        EXPECT(record::scorm::reportingFor(c.mode, c.status) == c.reporting);
}

} // namespace

int main()
{
    eachTryIsAnInteractionNumberedOn();
    idsAndAnswersStayInFormat();
    timesAreTimespans();
    theScoreIsTheWayToTheVictory();
    thePlayerIsThePlatformsName();
    aFinishedAttemptKeepsItsGrade();
    return check::result();
}
