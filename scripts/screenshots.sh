#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Refreshes the README's pictures in docs/ from the real window, drawn headless: a board in
# play, the level-6 sum row, and the victory.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
mkdir -p docs
shot=build/mosaika_screenshot
# OUT LEVEL SEED ANSWERS
"$shot" docs/play.png 3 1 2
"$shot" docs/sum_row.png 6 1 2
"$shot" docs/victory.png 7 1
echo "docs/play.png docs/sum_row.png docs/victory.png refreshed"
