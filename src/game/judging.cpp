// SPDX-License-Identifier: GPL-3.0-or-later
#include "judging.h"

#include "text/text.h"

namespace game {

namespace {

// From this level on an answer must be fully reduced.
constexpr std::uint8_t ReducedFormLevel = 5;

std::string textR()
{
    return text::translate(
        "Judging", "Der Bruch stimmt zwar, aber er lässt sich vereinfachen (kürzen). "
                   "Dividiere Zähler und Nenner durch einen gemeinsamen Teiler!");
}

std::string textJ1()
{
    return text::translate("Judging", "Jawohl! Der Bruch bringt`s!");
}

std::string textJ5()
{
    return text::translate(
        "Judging",
        "Jawohl, das stimmt!   Allerdings lässt sich der Bruch noch vereinfachen (siehe rechts). "
        "Das wird jedoch erst auf einem höheren Niveau verlangt.");
}

std::string praiseAfterReduction(std::uint32_t draw)
{
    switch (draw) {
    case 0:
        return text::translate("Judging", "Der Bruch ist optimal! Weiter so!");
    case 1:
        return text::translate("Judging", "Der Bruch ist goldrichtig! Super!");
    default:
        return text::translate("Judging", "Bärenstark! Besser geht`s nicht!");
    }
}

} // namespace

std::uint16_t ggT(std::uint16_t a, std::uint16_t b)
{
    // If a is smaller than b, the first step just swaps them: ggT(8, 36) calls ggT(36, 8), then
    // ggT(8, 4), which returns 4.
    const std::uint16_t r = a % b;
    return r == 0 ? b : ggT(b, r);
}

Reference Referenzbruch(std::uint8_t m, std::uint16_t N)
{
    Reference ref;
    // A count of 0 skips ggT and keeps g at 1, giving 0 over N. With m = 8 and N = 36, g is 4 and
    // the reference 2 over 9.
    ref.g = m > 0 ? ggT(m, N) : 1;
    ref.z = m / ref.g;
    ref.n = static_cast<std::uint16_t>(N / ref.g);
    return ref;
}

Judgement beurteilen(const Reference &ref, std::uint16_t a, std::uint16_t b, std::uint8_t niveau,
                     RandomSource &random)
{
    Judgement j;
    // Cross-multiplying compares the fractions without rounding; widened to 32 bits, even 65535 *
    // 65535 fits.
    const std::uint32_t left = std::uint32_t{b} * ref.z;
    const std::uint32_t right = std::uint32_t{a} * ref.n;
    if (left != right)
        return j;

    // The values are equal by now, so for a count above 0 the same numerator means the same
    // denominator too.
    const bool reduced = a == ref.z;
    if (niveau >= ReducedFormLevel && !reduced) {
        j.verdict = Verdict::NotReduced;
        j.text = textR();
        return j;
    }

    j.verdict = Verdict::Accepted;
    // n * g is the cell total again, so level 4 with 72 cells gives 4 * 72 / 36 = 8 points.
    j.points = (std::uint32_t{niveau} * ref.n * ref.g) / 36;
    if (reduced) {
        j.text = ref.g == 1 ? textJ1() : praiseAfterReduction(random.Random(3));
    } else {
        j.text = textJ5();
        // An unreduced answer loses the factor g: with g = 4, 8 points become 2. The division can
        // reach 0, which leaves only the bonus from neuePunkte.
        j.points /= ref.g;
    }
    return j;
}

std::uint16_t neuePunkte(std::uint16_t anzeigePunkte, std::uint32_t points)
{
    return static_cast<std::uint16_t>(anzeigePunkte + points + 2);
}

} // namespace game
