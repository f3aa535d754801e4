// SPDX-License-Identifier: GPL-3.0-or-later
#include "mistakes.h"

#include "text/noop.h"
#include "text/text.h"
#include "utf8.h"

#include <cstdlib>
#include <utility>

namespace record {

namespace {

// From this level on the game asks for the fully reduced form.
constexpr int ReducedFormLevel = 5;
// Limit for either number of a try. The products in sameValue pair it with an int at most, so they
// stay far inside long long.
constexpr long long Largest = 65535;

// Takes one to five digits with blanks around them. A sign, a point or a blank inside gives
// nothing, and so does 70000, which is above Largest.
std::optional<long long> count(std::string_view text)
{
    text = trimmed(text);
    if (text.empty() || text.size() > 5)
        return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value <= Largest ? std::optional(value) : std::nullopt;
}

// Compares a/b with c/d by cross products, without rounding: 10/36 and 5/18 both give 180.
bool sameValue(long long a, long long b, long long c, long long d)
{
    return a * d == b * c;
}

bool offByOneOrTwo(long long a, long long b)
{
    const long long off = std::llabs(a - b);
    return off >= 1 && off <= 2;
}

} // namespace

// The tests run in the order that decides between kinds. With 12 of 36 squares asked and another
// colour on 18, the try 1/2 fits both 12/24 and 18/36 and is named AnteilAmRest.
std::optional<Mistake> classify(std::string_view versuch, const Asked &asked)
{
    const std::size_t slash = versuch.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    const auto a = count(versuch.substr(0, slash));
    // A second slash ends up in this part, where count refuses it, so "5/36/2" is no fraction.
    const auto b = count(versuch.substr(slash + 1));
    const long long c = asked.anzahl;
    const long long n = asked.alle;
    if (!a || !b || *b == 0 || n <= 0 || c < 0 || c > n)
        return std::nullopt;
    // The right value is settled first, so that the tests below see only wrong ones.
    if (sameValue(*a, *b, c, n)) {
        // Reduced means the smallest numbers of that value.
        long long x = *a, y = *b;
        // Euclid's algorithm leaves the greatest common divisor in x: 10 and 36 end at 2, so 10/36
        // is not reduced.
        while (y != 0)
            x = std::exchange(y, x % y);
        const bool reduced = x == 1;
        return asked.niveau >= ReducedFormLevel && !reduced ? std::optional(Mistake::NichtGekuerzt)
                                                            : std::nullopt;
    }
    // Compares values, not digits: with 5 of 36 asked, 10/62 counts as well as 5/31.
    if (c > 0 && c < n && sameValue(*a, *b, c, n - c))
        return Mistake::AnteilAmRest;
    if (c > 0 && sameValue(*a, *b, n, c))
        return Mistake::Vertauscht;
    // Without counts this kind cannot be told, and the try goes on to the last test.
    if (asked.counts) {
        for (int k = 0; k < game::ColourCount; ++k) {
            const long long other = (*asked.counts)[std::size_t(k)];
            // A colour with as many squares as the asked one has the same share, so it cannot
            // explain a wrong try.
            if (k != asked.index && other > 0 && other != c && sameValue(*a, *b, other, n))
                return Mistake::AndereFarbe;
        }
    }
    // Compares the numbers as typed, and one of them must be exact: for 5/36, both 6/36 and 5/35
    // fit, but 1/6 does not, though it equals 6/36.
    if ((*b == n && offByOneOrTwo(*a, c)) || (*a == c && offByOneOrTwo(*b, n)))
        return Mistake::Verzaehlt;
    return std::nullopt;
}

std::string mistakeName(Mistake mistake)
{
    // Indexed by the enumeration's value, so the order must match Mistake. The table holds the
    // source texts; the translation is looked up at each call and follows a change of language.
    static constexpr std::array<const char *, MistakeCount> names{
        //: A typical mistake: the squares of the other colours taken as the whole (5/31 for 5/36).
        QT_TRANSLATE_NOOP("Mistakes", "Anteil am Rest"),
        //: A typical mistake: numerator and denominator swapped.
        QT_TRANSLATE_NOOP("Mistakes", "vertauscht"),
        //: A typical mistake: the share of another colour than the one asked.
        QT_TRANSLATE_NOOP("Mistakes", "andere Farbe"),
        //: A typical mistake: one or two squares miscounted.
        QT_TRANSLATE_NOOP("Mistakes", "verzählt"),
        //: A typical mistake: the right value, not reduced where the level asks for it.
        QT_TRANSLATE_NOOP("Mistakes", "nicht gekürzt"),
    };
    return text::translate("Mistakes", names[std::size_t(mistake)]);
}

std::string mistakeExplanation(Mistake mistake)
{
    // Same order as Mistake, as in mistakeName. A kind added to the enumeration and to
    // MistakeCount but not here would still compile and leave a null pointer.
    static constexpr std::array<const char *, MistakeCount> sentences{
        QT_TRANSLATE_NOOP("Mistakes",
                          "Das Kind nimmt die Felder der anderen Farben als das Ganze (5/31 statt 5/36); "
                          "es hilft, zuerst alle Felder zählen zu lassen: Sie sind der Nenner."),
        QT_TRANSLATE_NOOP("Mistakes",
                          "Zähler und Nenner stehen vertauscht (36/5 statt 5/36); es hilft, oben die "
                          "gefärbten und unten alle Felder zeigen zu lassen."),
        QT_TRANSLATE_NOOP("Mistakes",
                          "Das Kind gibt den Anteil einer anderen Farbe an als der gefragten; es hilft, "
                          "die gefragte Farbe vor dem Zählen nennen und zeigen zu lassen."),
        QT_TRANSLATE_NOOP("Mistakes",
                          "Ein oder zwei Felder zu viel oder zu wenig gezählt (6/36 statt 5/36); es hilft, "
                          "Reihe für Reihe zu zählen und mitzuschreiben."),
        QT_TRANSLATE_NOOP("Mistakes",
                          "Der Wert stimmt, aber der Bruch ist nicht gekürzt, was ab Niveau 5 verlangt wird "
                          "(10/36 statt 5/18); es hilft, Zähler und Nenner durch dieselbe Zahl zu teilen, "
                          "bis keine mehr passt."),
    };
    return text::translate("Mistakes", sentences[std::size_t(mistake)]);
}

} // namespace record
