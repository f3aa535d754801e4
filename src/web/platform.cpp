// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include "layout_json.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <vector>

// clang-format off
EM_JS(int, js_platformFound, (), { return MosaikaPlatform.live() ? 1 : 0; });
// What the platform said of an element at the start; "" where it said nothing.
EM_JS(char *, js_platformValue, (const char *element), {
    const value = MosaikaPlatform.value(UTF8ToString(element));
    const size = lengthBytesUTF8(value) + 1;
    const copy = _malloc(size);
    stringToUTF8(value, copy, size);
    return copy;
});
EM_JS(int, js_platformNextInteraction, (), { return MosaikaPlatform.nextInteraction(); });
// `values`: a JSON list of element, value, element, value, …; committed at once.
EM_JS(void, js_platformReport, (const char *values, int nextInteraction), {
    MosaikaPlatform.report(JSON.parse(UTF8ToString(values)), nextInteraction);
});
EM_JS(void, js_platformFinish, (), { MosaikaPlatform.finish(); });
// clang-format on

namespace web {

namespace {

// Copies the page's answer into a string and frees the buffer that js_platformValue took with
// _malloc, so no caller has to. An element the platform said nothing of reads as an empty string.
std::string value(const char *element)
{
    const std::unique_ptr<char, decltype(&std::free)> copy(js_platformValue(element), &std::free);
    return copy ? std::string(copy.get()) : std::string();
}

void report(const std::vector<record::scorm::Value> &values, std::size_t nextInteraction)
{
    // With nothing to report, the page is not called, so nothing is committed and its next
    // interaction number stays as it was.
    if (values.empty())
        return;
    std::string list;
    // Elements and values alternate in one flat list: a=1 and b=2 go out as a, 1, b, 2.
    for (const record::scorm::Value &v : values)
        list += (list.empty() ? "" : ",") + quoted(v.element) + ',' + quoted(v.value);
    js_platformReport(('[' + list + ']').c_str(), static_cast<int>(nextInteraction));
}

} // namespace

// Mode and status are read once, before find() reports any start values, and the resulting choice
// holds for the whole visit.
Platform::Platform()
    : reporting_(record::scorm::reportingFor(value("cmi.core.lesson_mode"), value("cmi.core.lesson_status")))
    , start_(std::chrono::steady_clock::now())
{
}

std::optional<Platform> Platform::find()
{
    // Must come before the constructor, which already asks the platform for values.
    if (!js_platformFound())
        return std::nullopt;
    Platform platform;
    if (platform.reporting_ == record::scorm::Reporting::Everything)
        report(record::scorm::startValues(), static_cast<std::size_t>(js_platformNextInteraction()));
    return platform;
}

std::string Platform::playerName() const
{
    return record::scorm::playerName(value("cmi.core.student_name"), value("cmi.core.student_id"));
}

std::optional<std::uint16_t> Platform::resumedScore() const
{
    // Any other entry, an empty one included, means no score to go on from, and the suspend data
    // is left unread.
    if (value("cmi.core.entry") != "resume")
        return std::nullopt;
    return record::scorm::resumedScore(value("cmi.suspend_data"));
}

void Platform::questionEnded(const flow::FinishedQuestion &question, const game::Counts &anzahl)
{
    using record::scorm::Reporting;
    if (reporting_ == Reporting::Nothing)
        return;
    // The page keeps the running number: if it gives 4 and the question makes 3 interactions, the
    // report hands back 7 for the next question.
    const auto first = static_cast<std::size_t>(js_platformNextInteraction());
    std::vector<record::scorm::Value> values =
        record::scorm::questionValues(question, anzahl, first, record::DateTime::now());
    if (reporting_ == Reporting::Everything) {
        // Time since the start of the visit, not since the last question; a steady clock ignores
        // changes to the system time.
        const auto session =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
        const std::vector<record::scorm::Value> progress = record::scorm::progressValues(question.punkteNachher, session);
        values.insert(values.end(), progress.begin(), progress.end());
    }
    // Question and progress values travel in one call, so they are committed together.
    report(values, first + record::scorm::interactionCount(question));
}

// Runs whatever reporting_ says, even when no question was reported.
void Platform::finish()
{
    js_platformFinish();
}

} // namespace web
