#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up and runs every test headless: the desktop's, then the browser edition's
# in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
# What only the tests need: the report's page is checked in a real browser.
bash scripts/ensure_packages.sh chromium
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure
bash scripts/web.sh test
