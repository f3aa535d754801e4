#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens the report's page in a real browser, headless Chromium, as a teacher would: the
# program writes the page from a record folder, the browser reads it (its DOM is checked for
# the overview, the charts and the given words), prints it to PDF and takes a screenshot.
#   bash scripts/report_in_browser.sh MOSAIKA FOLDER OUTDIR [WORD...]
#       checks only; ends with 77 (skipped) where chromium is not installed (ctest)
#   bash scripts/report_in_browser.sh --docs
#       installs chromium if missing, builds the program, and refreshes docs/auswertung.png
#       from the test records in tests/fixtures/records
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

if [ "${1:-}" = "--docs" ]; then
  bash "$root/scripts/ensure_packages.sh" chromium
  cmake --build "$root/build" --target mosaika
  out="$(mktemp -d)"
  # A class folder as a teacher names it, not the source tree's path.
  cp -r "$root/tests/fixtures/records" "$out/klasse-5b"
  (cd "$out" && bash "$root/scripts/report_in_browser.sh" "$root/build/mosaika" klasse-5b "$out/shots" anna ben)
  cp "$out/shots/auswertung.png" "$root/docs/auswertung.png"
  rm -rf "$out"
  echo "docs/auswertung.png refreshed"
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
chrome --window-size=1000,1400 --screenshot="$out/auswertung.png" >/dev/null
chrome --no-pdf-header-footer --print-to-pdf="$out/auswertung.pdf" >/dev/null

grep -q '<h2>Die Klasse im Überblick</h2>' "$out/dom.html" || fail "no class overview in the page"
sections=$(grep -c '<section class="child">' "$out/dom.html" || true)
charts=$(grep -o '<svg ' "$out/dom.html" | wc -l)
[ "$sections" -ge 1 ] || fail "no child in the page"
[ "$charts" -eq $((sections + 2)) ] || fail "$charts charts for $sections children"
for word in "$@"; do
  grep -q "<h2>$word</h2>" "$out/dom.html" || fail "no section for $word"
done
[ "$(head -c 4 "$out/auswertung.pdf")" = "%PDF" ] || fail "no PDF printed"
[ "$(stat -c %s "$out/auswertung.png")" -gt 20000 ] || fail "the screenshot is empty"
echo "report_in_browser: the page shows $sections children with $charts charts; printed and photographed in $out"
