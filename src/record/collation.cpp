// SPDX-License-Identifier: GPL-3.0-or-later
#include "collation.h"

#include "utf8.h"

#include <string>
#include <tuple>
#include <vector>

namespace record {

namespace {

// Signs first, then digits, then the alphabets, then everything else.
enum Rank { Sign, Digit, Latin, Greek, Cyrillic, Other };

struct Weight {
    int rank = Other;
    std::u32string primary; // a number's digits, or the letter without accent and case
    int accent = 0;
    int capital = 0;
};

// The Latin letters with accents, each after its plain letter; the dotless i is a letter of
// its own after the i.
constexpr std::u32string_view Accented = U"àáâãäåāăąçćčďđèéêëēėęěğìíîïīįķĺļľłñńņňòóôõöøōőŕřśşšţťțùúûüūůűųýÿźżž";
constexpr std::u32string_view Plain = U"aaaaaaaaacccddeeeeeeeegiiiiiikllllnnnnoooooooorrssstttuuuuuuuuyyzzz";
// Signs in the order of the common collation tables, before the digits.
constexpr std::u32string_view Signs = U" _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$";
// The Cyrillic letters in their alphabetical order, Ukrainian's among them.
constexpr std::u32string_view CyrillicOrder = U"абвгґдђѓеєёжзѕиіїйјклљмнњопрстћќуўфхцчџшщъыьэюя";

// The small letter of a capital of the alphabets a class writes; the letter itself otherwise.
char32_t small(char32_t c, int &capital)
{
    capital = 1;
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (c == 0x490)
        return 0x491;
    if (c == U'İ')
        return U'i';
    // Latin Extended-A pairs a capital with its small letter after it, but for the runs where
    // the small letter comes first.
    if (c >= 0x100 && c <= 0x17E && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149) {
        const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddCapitals ? c % 2 == 1 : c % 2 == 0)
            return c + 1;
    }
    capital = 0;
    return c;
}

Weight letter(char32_t c)
{
    Weight w;
    c = small(c, w.capital);
    if (c >= U'a' && c <= U'z') {
        w.rank = Latin;
        w.primary = c;
    } else if (c == U'ß') {
        w.rank = Latin;
        w.primary = U"ss";
        w.accent = 1;
    } else if (c == U'ı') {
        w.rank = Latin;
        w.primary = U"i\x01";
    } else if (const std::size_t at = Accented.find(c); at != std::u32string_view::npos) {
        w.rank = Latin;
        w.primary = Plain[at];
        w.accent = int(at) + 1;
    } else if (const std::size_t place = CyrillicOrder.find(c); place != std::u32string_view::npos) {
        w.rank = Cyrillic;
        w.primary = char32_t(place);
    } else if (c >= 0x370 && c <= 0x3FF) {
        w.rank = Greek;
        w.primary = c;
    } else if (const std::size_t sign = Signs.find(c); sign != std::u32string_view::npos) {
        w.rank = Sign;
        w.primary = char32_t(sign);
    } else {
        w.rank = isLetterOrNumber(c) ? Other : Sign;
        w.primary = c + char32_t(Signs.size());
    }
    return w;
}

std::vector<Weight> weights(std::string_view text)
{
    std::vector<Weight> all;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t next = pos;
        char32_t c = nextCodePoint(text, next);
        if (c >= U'0' && c <= U'9') {
            // A number by its value: its digits without leading zeros, shorter ones first.
            Weight w{.rank = Digit, .primary = {}, .accent = 0, .capital = 0};
            for (; c >= U'0' && c <= U'9'; c = pos < text.size() ? char32_t(text[pos]) : 0) {
                if (!(w.primary.empty() && c == U'0'))
                    w.primary += c;
                ++pos;
            }
            w.primary.insert(w.primary.begin(), char32_t(w.primary.size()));
            all.push_back(w);
            continue;
        }
        all.push_back(letter(c));
        pos = next;
    }
    return all;
}

} // namespace

bool collatesBefore(std::string_view a, std::string_view b)
{
    const std::vector<Weight> x = weights(a);
    const std::vector<Weight> y = weights(b);
    // Which of the two comes first by one level of the weights: <0, 0 or >0.
    const auto level = [&](auto less) {
        for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
            if (less(x[i], y[i]))
                return -1;
            if (less(y[i], x[i]))
                return 1;
        }
        return x.size() < y.size() ? -1 : x.size() > y.size() ? 1 : 0;
    };
    for (const int order : {level([](const Weight &v, const Weight &w) {
                                return std::tie(v.rank, v.primary) < std::tie(w.rank, w.primary);
                            }),
                            level([](const Weight &v, const Weight &w) { return v.accent < w.accent; }),
                            level([](const Weight &v, const Weight &w) { return v.capital < w.capital; })}) {
        if (order != 0)
            return order < 0;
    }
    // Alike in all but their bytes ("kind2", "kind02"): a fixed order all the same.
    return a < b;
}

} // namespace record
