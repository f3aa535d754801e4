// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one pseudo-random generator. The program seeds it from the clock once;
// tests seed it with a fixed number so that boards repeat.

#include <cstdint>
#include <random>

namespace game {

class RandomSource {
public:
    void seed(std::uint32_t value) { engine_.seed(value); }

    // A uniform integer from 0 to n - 1; n must be at least 1.
    std::uint32_t Random(std::uint32_t n)
    {
        return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(engine_);
    }

private:
    std::mt19937 engine_;
};

} // namespace game
