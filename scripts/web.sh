#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition: a folder of static files in build/web.
#   bash scripts/web.sh build    build build/web
#   bash scripts/web.sh          build it and serve it on 127.0.0.1 (PORT, default 8765) to try
#   bash scripts/web.sh test     build it and play it in headless Chromium (tests/web)
#   bash scripts/web.sh bench [SECONDS]   build it and print its benchmark rows
#   bash scripts/web.sh scorm    build it and pack it for a learning platform (SCORM 1.2):
#                                build/mosaika-scorm.zip
set -euo pipefail
cd "$(dirname "$0")/.."

out=build/web

install_tools() {
  bash scripts/ensure_packages.sh emscripten nodejs python3 fonts-liberation2 fonts-dejavu-core \
    fonttools python3-brotli
  # em++ finds its helper modules where Debian keeps node's modules.
  export NODE_PATH=/usr/share/nodejs
}

# The letters of the game's four languages (German, English, Turkish, Ukrainian) and the
# signs its texts use: Latin with Latin-1 and Latin Extended-A, Cyrillic with Ukrainian's Ґ,
# general punctuation („ “ – … ·), the euro sign and the arrows (the pad's ↕).
letters="U+0000-017F,U+0400-045F,U+0490-0491,U+2000-206F,U+20AC,U+2190-2195"

build() {
  install_tools
  emcmake cmake -S . -B build/web-build -DCMAKE_BUILD_TYPE=Release
  cmake --build build/web-build -j"$(nproc)"
  rm -rf "$out"
  mkdir -p "$out/fonts"
  cp src/web/page/index.html src/web/page/page.js src/web/page/style.css src/web/page/record.js \
    src/web/page/zip.js src/web/page/teacher.js src/web/page/offline.js src/web/page/platform.js \
    src/web/page/package.js "$out/"
  cp build/web-build/mosaika.js build/web-build/mosaika.wasm "$out/"
  # The report page: the desktop's report made in the browser from records the teacher picks.
  cp src/web/report/bericht.html src/web/report/report_page.js "$out/"
  cp build/web-build/bericht.js build/web-build/bericht.wasm "$out/"
  # The faces the window's texts use: "Arial Black" stands in DejaVu Sans's bold alone. Each
  # holds only the letters above, as WOFF2, with every layout feature (kerning) and its
  # hinting, so that the texts look and stand as in the whole face.
  local faces=(liberation2/LiberationSans-Regular liberation2/LiberationSans-Bold
    liberation2/LiberationSans-Italic liberation2/LiberationSerif-Regular
    liberation2/LiberationSerif-Bold liberation2/LiberationSerif-BoldItalic
    dejavu/DejaVuSans-Bold)
  # The game starts once its faces are in: they are asked for right after its scripts, which
  # are small and come first, not once the scripts run.
  local preloads=""
  for face in "${faces[@]}"; do
    pyftsubset "/usr/share/fonts/truetype/$face.ttf" --unicodes="$letters" --layout-features='*' \
      --drop-tables+=FFTM --flavor=woff2 --output-file="$out/fonts/${face#*/}.woff2"
    content_name "fonts/${face#*/}.woff2" style.css
    preloads+="<link rel=\"preload\" href=\"$named\" as=\"font\" type=\"font/woff2\" crossorigin>\n"
  done
  sed -i "s|^<!-- faces -->\$|${preloads%\\n}|" "$out/index.html"
  # A file is named after what it holds once the names it holds are final: the modules
  # before their loaders, the faces before the style.
  content_name mosaika.wasm mosaika.js index.html page.js
  content_name bericht.wasm bericht.js
  local file
  for file in style.css platform.js offline.js record.js package.js teacher.js page.js mosaika.js; do
    content_name "$file" index.html
  done
  for file in bericht.js report_page.js; do
    content_name "$file" bericht.html
  done
  content_name zip.js index.html bericht.html
  offline_files
  echo "The browser edition is in $out"
}

# Names a file of the folder after a hash of its content (page.js becomes page.3f2a91c0.js),
# leaves the new name in $named and writes it into the given files, which name the file in
# quotes. A browser may then keep such a file for good, since a new build's file has a new
# name: it never runs an old script against a new module, whatever the server's headers say.
content_name() {
  local file=$1 referrer
  shift
  named="${file%.*}.$(sha256sum "$out/$file" | cut -c1-8).${file##*.}"
  mv "$out/$file" "$out/$named"
  for referrer in "$@"; do
    # A loader that names its module otherwise would keep the old name unseen.
    grep -qF "\"$file\"" "$out/$referrer" || { echo "$referrer does not name \"$file\"" >&2; exit 1; }
    sed -i "s|\"${file//./\\.}\"|\"$named\"|g" "$out/$referrer"
  done
}

# The offline copy and the home screen: the manifest, the icons drawn from the program's SVG,
# and the worker with the list of every file of the folder and a hash of their contents, so
# that each new build replaces the copy on the tablets.
offline_files() {
  bash scripts/ensure_packages.sh librsvg2-bin
  cp src/web/page/manifest.webmanifest "$out/"
  mkdir -p "$out/icons"
  cp packaging/org.example.mosaika.svg "$out/icons/mosaika.svg"
  for size in 192 512; do
    rsvg-convert -w "$size" -h "$size" -o "$out/icons/mosaika-$size.png" packaging/org.example.mosaika.svg
  done
  # The folder is a learning platform's content too: its manifest lists every file, the
  # worker among them, and the worker keeps the manifest.
  touch "$out/sw.js"
  node scripts/scorm_package.mjs manifest "$out"
  local files version list
  files=$(cd "$out" && find . -type f ! -path ./sw.js -printf '%P\n' | LC_ALL=C sort)
  version=$({ (cd "$out" && xargs -d '\n' sha256sum <<<"$files"); sha256sum src/web/page/sw.js; } | sha256sum | cut -c1-16)
  list=$(printf ', "%s"' $files)
  sed -e "s|^const VERSION = .*|const VERSION = \"$version\";|" \
      -e "s|^const FILES = .*|const FILES = [\"./\"$list];|" src/web/page/sw.js >"$out/sw.js"
}

# Debian's Chromium (never a downloaded browser) and the test driver from the npm registry;
# Debian's unzip, which the class record's archive is checked with.
browser_tools() {
  # xmllint checks the learning platform's manifest against its schemas.
  bash scripts/ensure_packages.sh chromium nodejs libxml2-utils unzip
  command -v npm >/dev/null || bash scripts/ensure_packages.sh npm
  (cd tests/web && npm ci --no-audit --no-fund)
}

case "${1:-}" in
  build) build ;;
  "")
    build
    echo "Mosaika II: http://127.0.0.1:${PORT:-8765}/ (Ctrl+C ends the server)"
    exec python3 -m http.server --bind 127.0.0.1 --directory "$out" "${PORT:-8765}"
    ;;
  test)
    build
    browser_tools
    ctest --test-dir build/web-build --output-on-failure
    node --test tests/web/*.test.mjs
    ;;
  bench)
    build
    browser_tools
    node bench/web_bench.mjs "${2:-20}"
    ;;
  scorm)
    build
    node scripts/scorm_package.mjs zip "$out" build/mosaika-scorm.zip
    echo "The package for a learning platform is build/mosaika-scorm.zip"
    ;;
  *) sed -n '3,10p' "$0" >&2; exit 2 ;;
esac
