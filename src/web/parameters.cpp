// SPDX-License-Identifier: GPL-3.0-or-later
#include "parameters.h"

#include "text/catalogue.h"
#include "text/noop.h"
#include "text/text.h"

#include <charconv>

namespace web {

namespace {

constexpr int LongestTickMs = 1000;

// "%C3%BC" as the byte sequence it stands for, "+" as a blank.
std::string decoded(std::string_view s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && text::hexDigit(s[i + 1]) >= 0 && text::hexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(text::hexDigit(s[i + 1]) * 16 + text::hexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

struct Problem {
    std::string name;
    std::string value;
    bool known = false;
    std::string fallback;
};

std::string worded(const Problem &p)
{
    if (!p.known)
        //: A parameter in the page's address that the game does not know. %1: its name.
        return text::format(text::translate("Web", "Den Parameter „%1“ kennt das Spiel nicht; er bleibt unbeachtet."),
                            {p.name});
    //: A parameter of the page's address with a value the game cannot use. %1: the
    //: parameter, %2: the value, %3: the value that holds instead.
    return text::format(text::translate("Web", "„%2“ geht nicht für „%1“; es gilt „%3“."),
                        {p.name, p.value, p.fallback});
}

// "ja" or "nein", as the settings write a switch.
void readSwitch(const std::string &name, const std::string &value, bool &to, std::vector<Problem> &problems)
{
    if (value == "ja" || value == "nein")
        to = value == "ja";
    else
        problems.push_back({name, value, true, to ? "ja" : "nein"});
}

} // namespace

Parameters readParameters(std::string_view query, std::string_view browserLanguages)
{
    Parameters result;
    result.sprache = text::catalogueChoice(browserLanguages);
    std::vector<Problem> problems;
    if (!query.empty() && query.front() == '?')
        query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        if (pair.empty())
            continue;
        const std::size_t equals = pair.find('=');
        const std::string name = decoded(pair.substr(0, equals));
        const std::string value = equals == std::string_view::npos ? std::string() : decoded(pair.substr(equals + 1));
        if (name == "sprache") {
            bool spoken = false;
            for (const text::CatalogueLanguage &language : text::catalogueLanguages())
                spoken = spoken || language.code == value;
            if (spoken)
                result.sprache = value;
            else
                problems.push_back({name, value, true, result.sprache});
        } else if (name == "takt") {
            int ms = 0;
            const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), ms);
            if (error == std::errc() && rest == value.data() + value.size() && ms >= 1 && ms <= LongestTickMs)
                result.taktMs = ms;
            else
                problems.push_back({name, value, true, std::to_string(result.taktMs)});
        } else if (name == "muster") {
            readSwitch(name, value, result.muster, problems);
        } else if (name == "ziffernblock") {
            readSwitch(name, value, result.ziffernblock, problems);
        } else {
            problems.push_back({name, value, false, {}});
        }
    }
    text::useCatalogue(result.sprache);
    for (const Problem &p : problems)
        result.problems.push_back(worded(p));
    return result;
}

} // namespace web
