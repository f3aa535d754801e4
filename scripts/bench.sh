#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The benchmark: builds what it needs, then prints the table of the game against a bare Qt
# window with the same timer and a focused entry, on the offscreen platform and under Xvfb.
# It measures and prints; a missed goal does not fail it.
#   bash scripts/bench.sh [SECONDS]   (default 60; each wait is measured for this long)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

bash scripts/ensure_packages.sh xvfb

mkdir -p build
echo "Building (log in build/bench_build.log) ..."
if ! bash scripts/setup.sh >build/bench_build.log 2>&1; then
  tail -n 30 build/bench_build.log
  exit 1
fi
echo "Measuring: three waits of ${seconds} s, a few starts and boards on each platform ..."
echo
build/bench/bench_table "$seconds"
echo
echo "Command: bash scripts/bench.sh ${seconds}"
