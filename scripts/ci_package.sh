#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package from end to end: builds it, checks it with lintian, installs it, starts
# the installed game headless, asks it for help, and removes it again. Needs root (CI) or sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update
# The packaging tools; setup.sh adds what the build and the validators need, and builds.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y dpkg-dev file lintian
bash scripts/setup.sh

echo "== package"
rm -f build/mosaika_*.deb
(cd build && cpack -G DEB)
debs=(build/mosaika_*.deb)
deb=${debs[0]}
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

echo "== lintian"
lintian --fail-on error,warning --display-info "$deb"

echo "== the installed files for the desktop"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
dpkg-deb --extract "$deb" "$stage"
desktop-file-validate "$stage/usr/share/applications/org.example.mosaika.desktop"
appstreamcli validate --no-net --pedantic "$stage/usr/share/metainfo/org.example.mosaika.metainfo.xml"

echo "== install, run, remove"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "./$deb"
/usr/bin/mosaika --help
/usr/bin/mosaika --version
if /usr/bin/mosaika --zauberei 2>/dev/null; then
  echo "an unknown option was accepted" >&2
  exit 1
fi
# The game runs until it is closed: still running after five seconds means its window stood.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/mosaika || status=$?
if [ "$status" -ne 124 ]; then
  echo "the installed game ended by itself with status $status" >&2
  exit 1
fi
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y mosaika
if [ -e /usr/bin/mosaika ] || dpkg -s mosaika >/dev/null 2>&1; then
  echo "the package was not removed cleanly" >&2
  exit 1
fi
echo "== package checked"
