#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package from end to end: builds it, checks it with lintian, installs it, asks
# the installed game for help, starts it headless and on an X display, and removes it again.
# Needs root (CI) or sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# The packaging tools; setup.sh adds what the build and the validators need, and builds.
bash scripts/ensure_packages.sh dpkg-dev file lintian xvfb xauth xdotool x11-utils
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
status=0
timeout 30 /usr/bin/mosaika --zauberei 2>"$stage/err" || status=$?
if [ "$status" -ne 1 ] || ! grep -q "Unbekannte Option" "$stage/err"; then
  echo "an unknown option was not refused (status $status)" >&2
  exit 1
fi
# The game runs until it is closed: still running after five seconds means its window stood.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/mosaika || status=$?
if [ "$status" -ne 124 ]; then
  echo "the installed game ended by itself with status $status" >&2
  exit 1
fi
# On an X display the window appears under its title with its icon, and a click on
# "Programm-Ende" ends the game with status 0.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -eu
  /usr/bin/mosaika & game=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Mosaika II\$" | head -n 1)
  xprop -id "$window" _NET_WM_ICON | grep -q "Icon ("
  xdotool mousemove --window "$window" 724 640 click 1
  timeout 30 tail --pid="$game" -f /dev/null
  wait "$game"
'
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y mosaika
if [ -e /usr/bin/mosaika ] || dpkg -s mosaika >/dev/null 2>&1; then
  echo "the package was not removed cleanly" >&2
  exit 1
fi
echo "== package checked"
