#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The yardstick of the report's benchmark: a plain pass of Python's csv module over a
folder of class records that makes the report's sums (per class and child: games,
questions, right at the first try, highest level and score, time, the colours missed) and
prints a line per child.

    python3 bench/report_python.py FOLDER
"""

import csv
import os
import sys

THRESHOLDS = [20, 60, 120, 200, 400, 1000]


def level_for(points):
    for i, threshold in enumerate(THRESHOLDS):
        if points < threshold:
            return i + 1
    return 7


def main():
    root = sys.argv[1]
    children = {}
    for folder, _, names in os.walk(root):
        group = os.path.relpath(folder, root).split(os.sep)[0]
        for name in sorted(names):
            if not name.endswith(".csv"):
                continue
            with open(os.path.join(folder, name), encoding="utf-8-sig", newline="") as f:
                rows = csv.reader(f, delimiter=";")
                next(rows, None)
                for row in rows:
                    if len(row) < 14:
                        continue
                    key = (group, row[1])
                    c = children.get(key)
                    if c is None:
                        c = children[key] = {"games": set(), "questions": 0, "first": 0, "level": 0,
                                             "points": 0, "seconds": 0, "missed": {}, "chart": []}
                    c["games"].add(name)
                    c["questions"] += 1
                    first = row[9] == "1" and row[10].startswith("richtig")
                    c["first"] += first
                    after = int(row[12])
                    c["level"] = max(c["level"], int(row[4]), level_for(after))
                    c["points"] = max(c["points"], int(row[11]), after)
                    c["seconds"] += int(row[13])
                    if not first:
                        c["missed"][row[6]] = c["missed"].get(row[6], 0) + 1
                    c["chart"].append((row[0], after))
    for (group, login), c in sorted(children.items()):
        missed = sorted(c["missed"].items(), key=lambda kv: -kv[1])[:3]
        print(group, login, len(c["games"]), c["questions"], c["first"], c["level"], c["points"],
              c["seconds"], missed, len(c["chart"]))


if __name__ == "__main__":
    main()
