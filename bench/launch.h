// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the benchmark table tells a probe when it launched it.

namespace bench {

// The launch time, in nanoseconds of CLOCK_MONOTONIC.
inline constexpr char LaunchVariable[] = "MOSAIKA_BENCH_LAUNCH_NS";

} // namespace bench
