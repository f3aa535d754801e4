#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition: a folder of static files in build/web.
#   bash scripts/web.sh build    build build/web
#   bash scripts/web.sh          build it and serve it on 127.0.0.1 (PORT, default 8765) to try
#   bash scripts/web.sh test     build it and play it in headless Chromium (tests/web)
#   bash scripts/web.sh bench [SECONDS]   build it and print its benchmark rows
set -euo pipefail
cd "$(dirname "$0")/.."

out=build/web

install_tools() {
  bash scripts/ensure_packages.sh emscripten nodejs python3 fonts-liberation2 fonts-dejavu-core
  # em++ finds its helper modules where Debian keeps node's modules.
  export NODE_PATH=/usr/share/nodejs
}

build() {
  install_tools
  emcmake cmake -S . -B build/web-build -DCMAKE_BUILD_TYPE=Release
  cmake --build build/web-build -j"$(nproc)"
  rm -rf "$out"
  mkdir -p "$out/fonts"
  cp src/web/page/index.html src/web/page/page.js src/web/page/style.css src/web/page/record.js \
    src/web/page/zip.js src/web/page/teacher.js "$out/"
  cp build/web-build/mosaika.js build/web-build/mosaika.wasm "$out/"
  # The report page: the desktop's report made in the browser from records the teacher picks.
  cp src/web/report/bericht.html src/web/report/report_page.js "$out/"
  cp build/web-build/bericht.js build/web-build/bericht.wasm "$out/"
  # The faces the window's texts use: "Arial Black" stands in DejaVu Sans's bold alone.
  local faces=(liberation2/LiberationSans-Regular liberation2/LiberationSans-Bold
    liberation2/LiberationSans-Italic liberation2/LiberationSerif-Regular
    liberation2/LiberationSerif-Bold liberation2/LiberationSerif-BoldItalic
    dejavu/DejaVuSans-Bold)
  # The game starts once its faces are in: they are asked for right after its scripts, which
  # are small and come first, not once the scripts run.
  local preloads=""
  for face in "${faces[@]}"; do
    cp "/usr/share/fonts/truetype/$face.ttf" "$out/fonts/"
    preloads+="<link rel=\"preload\" href=\"fonts/${face#*/}.ttf\" as=\"font\" type=\"font/ttf\" crossorigin>\n"
  done
  sed -i "s|^<!-- faces -->\$|${preloads%\\n}|" "$out/index.html"
  offline_files
  echo "The browser edition is in $out"
}

# The offline copy and the home screen: the manifest, the worker's registration, the icons
# drawn from the program's SVG, and the worker with the list of every file of the folder
# and a hash of their contents, so that each new build replaces the copy on the tablets.
offline_files() {
  bash scripts/ensure_packages.sh librsvg2-bin
  cp src/web/page/manifest.webmanifest src/web/page/offline.js "$out/"
  mkdir -p "$out/icons"
  cp packaging/org.example.mosaika.svg "$out/icons/mosaika.svg"
  for size in 192 512; do
    rsvg-convert -w "$size" -h "$size" -o "$out/icons/mosaika-$size.png" packaging/org.example.mosaika.svg
  done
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
  bash scripts/ensure_packages.sh chromium nodejs unzip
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
  *) sed -n '3,8p' "$0" >&2; exit 2 ;;
esac
