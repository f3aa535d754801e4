#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build and the tests need (Debian/Ubuntu packages), then configures and
# builds: the targets named as arguments (bash scripts/setup.sh mosaika), else everything.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make qt6-base-dev libgl-dev libqt6svg6 fonts-liberation2 fonts-dejavu-core
  desktop-file-utils appstream
  # the catalogues for builds without Qt, written from the translation files
  python3
  # the translations: lupdate and lrelease, their CMake functions, Qt's own catalogues
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # for the screen-reader test: a virtual X screen, a session bus, the accessibility bus
  xvfb xauth dbus-daemon dbus-bin at-spi2-core)
bash scripts/ensure_packages.sh "${packages[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" ${1:+--target "$@"}
