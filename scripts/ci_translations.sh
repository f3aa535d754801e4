#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source text changed and the .ts files in translations/ were not brought up to
# date (cmake --build build --target update_translations), or when a shipped language has a
# text that is not translated yet.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/ensure_packages.sh qt6-l10n-tools

bins=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)
lupdate="$bins/lupdate"
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)

fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
cp translations/*.ts "$fresh/"
# The same options as the build's update_translations target.
"$lupdate" -silent -source-language de -no-obsolete -locations none src -ts "$fresh"/*.ts

status=0
for ts in translations/*.ts; do
  name=$(basename "$ts")
  if ! diff -u "$ts" "$fresh/$name"; then
    echo "$ts does not match the sources: run 'cmake --build build --target update_translations'" \
      "and translate what is new." >&2
    status=1
  fi
  unfinished=$(grep -c 'type="unfinished"' "$fresh/$name" || true)
  if [ "$unfinished" -gt 0 ]; then
    echo "$ts: $unfinished text(s) not translated yet:" >&2
    grep -B3 'type="unfinished"' "$fresh/$name" | grep '<source>' >&2 || true
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "Translations up to date and complete: $(ls translations/*.ts | xargs -n1 basename | tr '\n' ' ')"
exit "$status"
