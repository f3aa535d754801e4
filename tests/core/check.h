// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks of the core's plain tests, which run where no test framework is: a failed
// check names its place and condition, and the program's exit status says whether any failed.

#include <cstdio>

namespace check {

inline int failures = 0;

inline int result()
{
    if (failures == 0)
        std::puts("All checks passed.");
    return failures == 0 ? 0 : 1;
}

} // namespace check

#define EXPECT(condition)                                                                          \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: expected %s\n", __FILE__, __LINE__, #condition);          \
            ++check::failures;                                                                     \
        }                                                                                          \
    } while (false)
