#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The report's benchmark: builds the program, writes a school's year of records once into
# build/bench-school (672,000 lines, some 125 MB) and prints the report's processor time and
# memory against a plain Python csv pass, and how they grow. It measures and prints; a missed
# goal does not fail it.
#   bash scripts/bench_report.sh [RUNS]   (default 3; the fastest run counts)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/ensure_packages.sh python3
bash scripts/setup.sh mosaika >build/bench_report_build.log 2>&1 || { tail -n 30 build/bench_report_build.log; exit 1; }
python3 bench/report_bench.py build/mosaika --folder build/bench-school --runs "${1:-3}"
echo
echo "Command: bash scripts/bench_report.sh ${1:-3}"
