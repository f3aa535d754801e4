#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition: a folder of static files in build/web.
#   bash scripts/web.sh build    build build/web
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
  cp src/web/page/index.html src/web/page/page.js src/web/page/style.css "$out/"
  cp build/web-build/mosaika.js build/web-build/mosaika.wasm "$out/"
  local faces=(liberation2/LiberationSans-Regular liberation2/LiberationSans-Bold
    liberation2/LiberationSans-Italic liberation2/LiberationSerif-Regular
    liberation2/LiberationSerif-Bold liberation2/LiberationSerif-BoldItalic
    dejavu/DejaVuSans dejavu/DejaVuSans-Bold)
  for face in "${faces[@]}"; do
    cp "/usr/share/fonts/truetype/$face.ttf" "$out/fonts/"
  done
  echo "The browser edition is in $out"
}

case "${1:-}" in
  build) build ;;
  *) echo "usage: bash scripts/web.sh build" >&2; exit 2 ;;
esac
