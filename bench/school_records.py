#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a school's year of class records, as the game writes them, for the report's benchmark.

    python3 bench/school_records.py FOLDER [--classes 12] [--children 28] [--games 40]
                                           [--questions 50] [--seed 1]

One subfolder per class, one file per game: 12 x 28 x 40 games of 50 questions are
672,000 lines in 13,440 files. The same seed always writes the same files.
"""

import argparse
import datetime
import math
import os
import random

HEADER = ["Zeit", "Benutzer", "Rechner", "Spielbeginn", "Niveau", "Spielfeld", "Farbe", "Richtig",
          "Versuche", "Anzahl Versuche", "Ergebnis", "Punkte vorher", "Punkte nachher", "Sekunden",
          "Anzahl je Farbe"]
CELL_COLOURS = ["gelb", "hellgrün", "hellrot", "dunkelgrün", "dunkelrot"]
SUMS = {5: "grün (Summe)", 6: "rot (Summe)"}
THRESHOLDS = [20, 60, 120, 200, 400, 1000]
ZONE = datetime.timezone(datetime.timedelta(hours=2))


def level_for(points):
    for i, threshold in enumerate(THRESHOLDS):
        if points < threshold:
            return i + 1
    return 7


def board(rng, level):
    rows, cols = (6, 6) if level <= 3 else (rng.randint(6, 12), rng.randint(6, 12))
    colours = 2 if level <= 2 else 5
    counts = [0] * 7
    for _ in range(rows * cols):
        counts[rng.randrange(colours) if colours == 5 else (0 if rng.random() < 2 / 3 else 1)] += 1
    counts[5] = counts[1] + counts[3]
    counts[6] = counts[2] + counts[4]
    return rows, cols, counts


def wrong_try(rng, count, total, counts):
    """One of the typical mistakes, or a plain wrong guess."""
    kind = rng.randrange(6)
    if kind == 0 and total > count:
        return f"{count}/{total - count}"
    if kind == 1 and count:
        return f"{total}/{count}"
    if kind == 2:
        return f"{max(0, count + rng.choice((-2, -1, 1, 2)))}/{total}"
    if kind == 3:
        other = rng.choice([c for c in counts[:5] if c != count] or [count + 1])
        return f"{other}/{total}"
    return f"{rng.randint(1, 9)}/{rng.randint(2, 12)}"


def game_lines(rng, login, machine, start, points, questions):
    lines = []
    at = start
    for _ in range(questions):
        level = min(level_for(points), 6)
        rows, cols, counts = board(rng, level)
        total = rows * cols
        index = rng.choice([1, 2, 3, 4, 0, 5, 6][: (7 if level == 6 else 5 if level >= 3 else 2)])
        if level <= 2:
            index = 1 if index else 0
        count = counts[index]
        g = math.gcd(count, total) or 1
        right = f"{count // g}/{total // g}"
        tries = []
        while len(tries) < 3 and rng.random() < 0.3:
            tries.append(wrong_try(rng, count, total, counts))
        before = points
        if len(tries) == 3 and rng.random() < 0.5:
            tries.append(wrong_try(rng, count, total, counts))
            outcome = "Lösung gezeigt"
        else:
            tries.append(right)
            outcome = "richtig"
        for _ in tries[:-1] if outcome == "richtig" else tries:
            points = points * 4 // 5
        if outcome == "richtig":
            points = min(65535, points + level * total // 36 + 2)
        seconds = rng.randint(5, 90)
        at += datetime.timedelta(seconds=seconds + 3)
        name = SUMS.get(index) or CELL_COLOURS[index]
        shown = ", ".join(f"{CELL_COLOURS[k]} {counts[k]}" for k in range(5) if counts[k])
        lines.append(";".join([at.isoformat(), login, machine, start.isoformat(), str(level),
                               f"{rows} × {cols}", name, right, " | ".join(tries), str(len(tries)),
                               outcome, str(before), str(points), str(seconds), shown]))
    return lines, points


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--classes", type=int, default=12)
    parser.add_argument("--children", type=int, default=28)
    parser.add_argument("--games", type=int, default=40)
    parser.add_argument("--questions", type=int, default=50)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    first_day = datetime.datetime(2026, 9, 1, 8, 0, tzinfo=ZONE)
    files = lines = 0
    for c in range(args.classes):
        name = f"klasse-{5 + c // 3}{'abc'[c % 3]}"
        folder = os.path.join(args.folder, name)
        os.makedirs(folder, exist_ok=True)
        for k in range(args.children):
            login = f"{name[7:]}-kind{k + 1:02d}"
            points = 0
            for g in range(args.games):
                start = first_day + datetime.timedelta(days=g * 7 // 2, minutes=rng.randint(0, 300))
                machine = f"pc{rng.randint(1, 30):02d}"
                body, points = game_lines(rng, login, machine, start, points, args.questions)
                stamp = start.strftime("%Y-%m-%d_%H-%M-%S")
                path = os.path.join(folder, f"{login}_{machine}_{stamp}_{1000 + g}.csv")
                with open(path, "w", encoding="utf-8-sig", newline="") as out:
                    out.write(";".join(HEADER) + "\r\n")
                    out.write("\r\n".join(body) + "\r\n")
                files += 1
                lines += len(body)
    print(f"{lines} lines in {files} files under {args.folder}")


if __name__ == "__main__":
    main()
