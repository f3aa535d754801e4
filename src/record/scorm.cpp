// SPDX-License-Identifier: GPL-3.0-or-later
#include "scorm.h"

#include "game/tables.h"

#include <algorithm>
#include <cstdio>

namespace record::scorm {

namespace {

// The umlauts of the colours' names, spelt out as a German does without them.
constexpr std::pair<std::string_view, std::string_view> SpeltOut[] = {
    {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"},
};

// Plain ranges instead of isalnum, so that the result depends neither on the locale nor on whether
// char is signed. "-" is not among them: identifier() writes it itself and joins runs of it.
bool isIdSign(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

// A typed text as printable ASCII: an entry holds digits, but what a page's entry holds is
// the browser's to say.
std::string printable(std::string_view text)
{
    std::string out;
    for (const char c : text)
        out += c >= 0x20 && c < 0x7F ? c : '?';
    return out;
}

// The slash is the only sign added unchecked; both halves pass through printable().
std::string fraction(std::string_view zaehler, std::string_view nenner)
{
    return printable(zaehler) + '/' + printable(nenner);
}

bool isRight(flow::Outcome outcome)
{
    return outcome == flow::Outcome::Accepted || outcome == flow::Outcome::AcceptedUnreduced;
}

} // namespace

// Turns any UTF-8 text into letters, digits, "_", "." and "-", at most `longest` long. "grün 3/5"
// becomes "gruen-3-5". Different texts can give the same identifier.
std::string identifier(std::string_view text, std::size_t longest)
{
    std::string out;
    while (!text.empty() && out.size() < longest) {
        const auto spelt = std::find_if(std::begin(SpeltOut), std::end(SpeltOut),
                                        [&](const auto &pair) { return text.starts_with(pair.first); });
        if (spelt != std::end(SpeltOut)) {
            out += spelt->second;
            text.remove_prefix(spelt->first.size());
            continue;
        }
        // A letter of several bytes is one sign, and one "-".
        std::size_t size = 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 letter, so they are taken along with its
        // first byte.
        while (size < text.size() && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80)
            ++size;
        const char c = text.front();
        // The first byte of a longer letter is never an allowed sign, so such a letter falls to
        // the "-" branch. A "-" is added only if none stands there yet, so " – " gives one.
        if (isIdSign(c))
            out += c;
        else if (out.empty() || out.back() != '-')
            out += '-';
        text.remove_prefix(size);
    }
    // A spelt-out umlaut adds two signs at once and can overshoot the limit by one.
    out.resize(std::min(out.size(), longest));
    return out;
}

std::string timespan(std::int64_t milliseconds)
{
    // 9999:59:59.99 in milliseconds, the most that four digits of hours can show. The clamp also
    // turns negative spans into zero.
    constexpr std::int64_t Longest = (10'000LL * 3600 - 1) * 1000 + 990;
    const std::int64_t ms = std::clamp<std::int64_t>(milliseconds, 0, Longest);
    // Cut off, not rounded: 83'456 ms become 8345 hundredths and print as "0000:01:23.45". The
    // longest text has 13 characters and fits the buffer with its end.
    const std::int64_t centis = ms / 10;
    char out[16];
    std::snprintf(out, sizeof out, "%04lld:%02lld:%02lld.%02lld", static_cast<long long>(centis / 360'000),
                  static_cast<long long>(centis / 6'000 % 60), static_cast<long long>(centis / 100 % 60),
                  static_cast<long long>(centis % 100));
    return out;
}

// For 5 cells of a colour named "rot" in a grid of 4 by 6 at level 3, the second try gives
// "niveau3_4x6_rot_5_versuch2". The try number counts from 1 and keeps the tries of one question
// apart.
std::string interactionId(const flow::FinishedQuestion &q, const game::Counts &anzahl, std::size_t tryNumber)
{
    const std::string colour = q.index >= game::CellColourCount ? game::FarbnameDeutsch(q.index) + "-summe"
                                                                : game::FarbnameDeutsch(q.index);
    // An index beyond the counts gives 0 instead of a read past their end.
    const int count = q.index < anzahl.size() ? anzahl[q.index] : 0;
    return identifier("niveau" + std::to_string(q.niveau) + '_' + std::to_string(q.zeilen) + 'x'
                      + std::to_string(q.spalten) + '_' + colour + '_' + std::to_string(count) + "_versuch"
                      + std::to_string(tryNumber));
}

// Has to match the number of answers questionValues() writes, so that the next question's `first`
// can follow without a gap or an overlap.
std::size_t interactionCount(const flow::FinishedQuestion &q)
{
    return q.versuche.size() + (q.outcome == flow::Outcome::NoAnswer ? 1 : 0);
}

std::vector<Value> questionValues(const flow::FinishedQuestion &q, const game::Counts &anzahl, std::size_t first,
                                  const DateTime &end)
{
    struct Answer {
        std::string response;
        bool right;
        std::int64_t at; // since the question was posed
    };
    std::vector<Answer> answers;
    // Only the last try can be right, as the outcome belongs to the question as a whole; those
    // before it are wrong.
    for (std::size_t i = 0; i < q.versuche.size(); ++i) {
        const flow::Try &t = q.versuche[i];
        answers.push_back({fraction(t.zaehler, t.nenner), i + 1 == q.versuche.size() && isRight(q.outcome),
                           t.milliseconds});
    }
    // A question that ended without an answer gets an entry of its own, empty and wrong, at the
    // moment the question ended.
    if (q.outcome == flow::Outcome::NoAnswer)
        answers.push_back({"", false, q.milliseconds});

    std::vector<Value> values;
    const std::string right = std::to_string(q.richtig.Zaehler) + '/' + std::to_string(q.richtig.Nenner);
    std::int64_t before = 0;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const Answer &a = answers[i];
        const std::string n = "cmi.interactions." + std::to_string(first + i) + '.';
        // Counts back from the question's end and rounds to whole seconds. In a question of 20'000
        // ms, a try at 12'400 ms lies 7'600 before the end; with 500 added and divided by 1000,
        // that is 8 seconds earlier. The max keeps a try from being dated after the end.
        const DateTime at = end.addSecs(-(std::max<std::int64_t>(q.milliseconds - a.at, 0) + 500) / 1000);
        values.insert(values.end(), {
            {n + "id", interactionId(q, anzahl, i + 1)},
            {n + "type", "fill-in"},
            {n + "student_response", a.response.substr(0, LongestText)},
            {n + "correct_responses.0.pattern", right},
            {n + "result", a.right ? "correct" : "wrong"},
            {n + "latency", timespan(a.at - before)},
            {n + "time", at.toString("HH:mm:ss")},
        });
        // Latency runs from the previous try, not from the question's start: tries at 4 s and 9 s
        // give 4 s and 5 s.
        before = a.at;
    }
    return values;
}

std::vector<Value> progressValues(std::uint16_t punkte, std::int64_t sessionMilliseconds)
{
    const std::uint16_t sieg = game::Schwellen.back();
    // The last threshold wins the game. The score sent is a whole percentage of it, rounded down
    // and capped, so 100 appears only once the game is won. A won game leaves no saved score, so
    // nothing is resumed after it.
    const bool won = punkte >= sieg;
    return {
        {"cmi.core.score.raw", std::to_string(std::min(punkte, sieg) * 100 / sieg)},
        {"cmi.core.score.min", "0"},
        {"cmi.core.score.max", "100"},
        {"cmi.core.lesson_status", won ? "completed" : "incomplete"},
        {"cmi.suspend_data", won ? "" : "punkte=" + std::to_string(punkte)},
        {"cmi.core.exit", won ? "" : "suspend"},
        {"cmi.core.session_time", timespan(sessionMilliseconds)},
    };
}

Reporting reportingFor(std::string_view lessonMode, std::string_view lessonStatus)
{
    // The mode is asked first: a lesson opened for review or browsing reports nothing, whatever
    // its status is.
    if (lessonMode == "review" || lessonMode == "browse")
        return Reporting::Nothing;
    // progressValues() would send "incomplete" for a new game that is not yet won, so a lesson
    // already finished is told apart here.
    if (lessonStatus == "completed" || lessonStatus == "passed")
        return Reporting::TriesOnly;
    return Reporting::Everything;
}

std::vector<Value> startValues()
{
    return {{"cmi.core.lesson_status", "incomplete"}};
}

std::optional<std::uint16_t> resumedScore(std::string_view suspendData)
{
    constexpr std::string_view Prefix = "punkte=";
    // One to four digits after the prefix that progressValues() writes. That bounds the number at
    // 9999, so neither the sum below nor the cast at the end can overflow.
    if (!suspendData.starts_with(Prefix) || suspendData.size() == Prefix.size() || suspendData.size() > Prefix.size() + 4)
        return std::nullopt;
    int punkte = 0;
    for (const char c : suspendData.substr(Prefix.size())) {
        if (c < '0' || c > '9')
            return std::nullopt;
        punkte = punkte * 10 + (c - '0');
    }
    // A score that wins is never saved, so one found here does not come from progressValues() and
    // is refused.
    if (punkte >= game::Schwellen.back())
        return std::nullopt;
    return static_cast<std::uint16_t>(punkte);
}

std::string playerName(std::string_view studentName, std::string_view studentId)
{
    const auto trimmed = [](std::string_view s) {
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        while (!s.empty() && blank(s.front()))
            s.remove_prefix(1);
        while (!s.empty() && blank(s.back()))
            s.remove_suffix(1);
        return s;
    };
    // The id steps in if the name is empty or only blanks. If both are, the result is empty, and
    // the caller has to expect that.
    const std::string_view name = trimmed(studentName);
    std::string out(name.empty() ? trimmed(studentId) : name);
    // A line of its own in the record: no control signs.
    std::replace_if(out.begin(), out.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return out;
}

} // namespace record::scorm
