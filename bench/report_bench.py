#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The report's benchmark: the program's report on a school's year of records against a plain
pass of Python's csv module making the same sums, in one run. Prints, never fails on a figure.

    python3 bench/report_bench.py MOSAIKA [--folder build/bench-school] [--runs 3]

Writes the records once (bench/school_records.py): one class (56,000 lines) and twelve
(672,000 lines). For each, the fastest of the runs: processor time (user + system) and peak
resident memory of `mosaika --auswertung FOLDER --html PAGE` and of bench/report_python.py;
then how the cost grows from one class to twelve.
"""

import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CLASSES = (1, 12)


def measure(command):
    """Processor time in seconds and peak resident memory in MiB of one run."""
    with open(os.devnull, "wb") as null:
        process = subprocess.Popen(command, stdout=null, stderr=null,
                                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen", LANGUAGE="de"))
        _, status, usage = os.wait4(process.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"failed: {' '.join(command)}")
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024


def fastest(command, runs):
    results = [measure(command) for _ in range(runs)]
    return min(r[0] for r in results), max(r[1] for r in results)


def lines_in(folder):
    count = 0
    for root, _, names in os.walk(folder):
        for name in names:
            with open(os.path.join(root, name), "rb") as f:
                count += sum(1 for _ in f) - 1
    return count


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("mosaika")
    parser.add_argument("--folder", default="build/bench-school")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()

    rows = {}
    page = os.path.join(tempfile.mkdtemp(), "auswertung.html")
    for classes in CLASSES:
        folder = os.path.join(args.folder, f"classes-{classes}")
        if not os.path.isdir(folder):
            subprocess.run([sys.executable, os.path.join(HERE, "school_records.py"), folder,
                            "--classes", str(classes)], check=True, stdout=subprocess.DEVNULL)
        game = fastest([args.mosaika, "--auswertung", folder, "--html", page], args.runs)
        python = fastest([sys.executable, os.path.join(HERE, "report_python.py"), folder], args.runs)
        rows[classes] = (lines_in(folder), game, python)

    print("| Records | Lines | Report CPU | Python csv CPU | Ratio | Goal | Report peak RSS | Python peak RSS | Goal |")
    print("|---|---|---|---|---|---|---|---|---|")
    for classes, (lines, (cpu, rss), (py_cpu, py_rss)) in rows.items():
        ratio = cpu / py_cpu
        print(f"| {classes} {'class' if classes == 1 else 'classes'} | {lines:,} | {cpu:.2f} s | {py_cpu:.2f} s | "
              f"{ratio:.2f} | ≤ 0.5 {'pass' if ratio <= 0.5 else 'fail'} | {rss:.1f} MiB | {py_rss:.1f} MiB | "
              f"≤ 64 MiB {'pass' if rss <= 64 else 'fail'} |")
    (l1, (c1, _), (p1, _)), (l12, (c12, _), (p12, _)) = rows[1], rows[12]
    growth = (c12 / c1) / (l12 / l1)
    print()
    print(f"Growth from 1 class to 12: {l12 / l1:.1f} × the lines, {c12 / c1:.1f} × the report's processor time "
          f"({growth:.2f} per line; Python {p12 / p1:.1f} ×); goal: linear, at most 1.1 per line: "
          f"{'pass' if growth <= 1.1 else 'fail'}")


if __name__ == "__main__":
    main()
