#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The second compiler and the sanitizers: builds everything with Clang, warnings as errors,
# AddressSanitizer (with leak checking) and UndefinedBehaviorSanitizer into build-sanitize/,
# runs the whole test suite there, then fuzzes the entry reader, the record's line reader and
# the settings files' reader, each for a bounded time.
#   bash scripts/ci_sanitize.sh [FUZZ_SECONDS]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds=${1:-60}

bash scripts/ensure_packages.sh clang libclang-rt-14-dev

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DMOSAIKA_WERROR=ON -DMOSAIKA_SANITIZE=ON -DMOSAIKA_FUZZ=ON
cmake --build build-sanitize -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
mkdir -p "$corpus/entry" "$corpus/record" "$corpus/settings"
build-sanitize/fuzz/fuzz_entry -max_total_time="$fuzz_seconds" -max_len=64 \
  -dict=fuzz/entry.dict -print_final_stats=1 "$corpus/entry"
build-sanitize/fuzz/fuzz_record -max_total_time="$fuzz_seconds" -max_len=4096 \
  -dict=fuzz/record.dict -print_final_stats=1 "$corpus/record" tests/fixtures/records tests/fixtures/mistakes
build-sanitize/fuzz/fuzz_settings -max_total_time="$fuzz_seconds" -max_len=2048 \
  -print_final_stats=1 "$corpus/settings" packaging
