#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Refreshes the README's pictures in docs/ from the real window, drawn headless: a board in
# play, the level-6 sum row, and the victory; the aids: the sum row with patterns, the board
# at factor 2 and on a full screen of 1920 x 1080; the number pad, beside the window and
# with it on a full screen; a board in English and in Ukrainian; the work area after a wrong
# try in every language, grabbed by the captions' test.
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
"$shot" --muster docs/muster.png 6 1 2
# A zoom larger than the screen would be cut down to fit: a 4K screen takes factor 2.
QT_QPA_PLATFORM=offscreen:configfile=tools/offscreen-3840x2160.json \
  "$shot" --zoom 2 docs/zoom2.png 3 1 2
QT_QPA_PLATFORM=offscreen:configfile=tools/offscreen-1920x1080.json \
  "$shot" --vollbild docs/vollbild.png 3 1 2
"$shot" --ziffernblock docs/ziffernblock.png 3 1 2
QT_QPA_PLATFORM=offscreen:configfile=tools/offscreen-1920x1080.json \
  "$shot" --vollbild --ziffernblock docs/ziffernblock_vollbild.png 6 1 2
"$shot" --sprache en docs/sprache_en.png 3 1 2
"$shot" --sprache uk docs/sprache_uk.png 3 1 2
cmake --build build --target tst_captions
MOSAIKA_SCREENSHOTS=$PWD/docs build/tests/tst_captions theCheckFieldShowsAWrongTryWhole >/dev/null
echo "docs/play.png docs/sum_row.png docs/victory.png docs/muster.png docs/zoom2.png" \
  "docs/vollbild.png docs/ziffernblock.png docs/ziffernblock_vollbild.png" \
  "docs/sprache_en.png docs/sprache_uk.png docs/check_*.png refreshed"
