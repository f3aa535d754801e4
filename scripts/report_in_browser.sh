#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens the report's page in a real browser, headless Chromium, as a teacher would: the
# program writes the page from a record folder, the browser reads it (its DOM is checked for
# the overview, the charts and the given words), prints it to PDF and takes a screenshot.
#   bash scripts/report_in_browser.sh MOSAIKA FOLDER OUTDIR [WORD...]
#       checks only; ends with 77 (skipped) where chromium is not installed (ctest)
#   bash scripts/report_in_browser.sh --docs
#       installs chromium if missing, builds the program, and refreshes docs/auswertung.png
#       (a class) and docs/auswertung_schule.png (a school of twelve classes) from records
#       written by bench/school_records.py
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

if [ "${1:-}" = "--docs" ]; then
  bash "$root/scripts/ensure_packages.sh" chromium python3
  cmake --build "$root/build" --target mosaika
  out="$(mktemp -d)"
  # A class of 28 and a school of twelve such classes, a few weeks of games each, in folders
  # named as a school names them, not the source tree's path.
  python3 "$root/bench/school_records.py" "$out/schule" --games 6 --questions 30 >/dev/null
  cp -r "$out/schule/klasse-5b" "$out/klasse-5b"
  (cd "$out" && bash "$root/scripts/report_in_browser.sh" "$root/build/mosaika" klasse-5b "$out/klasse")
  cp "$out/klasse/auswertung.png" "$root/docs/auswertung.png"
  (cd "$out" && bash "$root/scripts/report_in_browser.sh" "$root/build/mosaika" schule "$out/schule-shots")
  cp "$out/schule-shots/auswertung.png" "$root/docs/auswertung_schule.png"
  rm -rf "$out"
  echo "docs/auswertung.png and docs/auswertung_schule.png refreshed"
  exit 0
fi

[ $# -ge 3 ] || { sed -n '3,11p' "$0" >&2; exit 2; }
fail() { echo "report_in_browser: $*" >&2; exit 1; }
mosaika="$1" folder="$2" out="$3"
shift 3
browser="$(command -v chromium || true)"
if [ -z "$browser" ]; then
  # scripts/test.sh installs it: in CI a missing browser is a fault, not a reason to skip.
  [ -z "${CI:-}" ] || fail "chromium is not installed"
  echo "chromium is not installed: skipped (bash scripts/test.sh installs it)"
  exit 77
fi

mkdir -p "$out"
page="$out/auswertung.html"
# A page left by an earlier version is none the report may replace.
rm -f "$page"
"$mosaika" --auswertung "$folder" --html "$page" >/dev/null

profile="$(mktemp -d)"
trap 'rm -rf "$profile"' EXIT
# No network, no sandbox (root in CI), nothing running in the background.
chrome() {
  timeout 120 "$browser" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$profile" --hide-scrollbars "$@" "file://$page" 2>/dev/null
}
chrome --dump-dom >"$out/dom.html"
chrome --window-size=1400,1500 --screenshot="$out/auswertung.png" >/dev/null
chrome --no-pdf-header-footer --print-to-pdf="$out/auswertung.pdf" >/dev/null

# A class: its overview and a section per child; a school: an overview of the classes, then
# each class so.
classes=$(grep -c '<section class="class">' "$out/dom.html" || true)
overviews=$(grep -c '<h[23]>Die Klasse im Überblick</h[23]>' "$out/dom.html" || true)
[ "$classes" -ge 1 ] && [ "$overviews" -eq "$classes" ] || fail "$overviews class overviews for $classes classes"
sections=$(grep -c '<section class="child">' "$out/dom.html" || true)
charts=$(grep -o '<svg ' "$out/dom.html" | wc -l)
[ "$sections" -ge 1 ] || fail "no child in the page"
school=$([ "$classes" -gt 1 ] && echo 1 || echo 0)
[ "$charts" -eq $((sections + 2 * classes + school)) ] || fail "$charts charts for $sections children in $classes classes"
for word in "$@"; do
  grep -q "<h[23]>$word</h[23]>" "$out/dom.html" || fail "no section for $word"
done
[ "$(head -c 4 "$out/auswertung.pdf")" = "%PDF" ] || fail "no PDF printed"
[ "$(stat -c %s "$out/auswertung.png")" -gt 20000 ] || fail "the screenshot is empty"
echo "report_in_browser: the page shows $sections children with $charts charts; printed and photographed in $out"
