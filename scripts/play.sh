#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up, builds the game alone (no tests, no benchmark) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh mosaika
exec ./build/mosaika
