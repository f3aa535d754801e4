#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as on a desktop where a screen reader listens: a virtual X screen, a
# session bus with the accessibility bus on it, and Qt's bridge to that bus switched on.
set -eu
if [ -z "${MOSAIKA_ON_BUS:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" \
        dbus-run-session -- env MOSAIKA_ON_BUS=1 sh "$0" "$@"
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher' EXIT
# Qt looks for the accessibility bus once, at its start: the bus must be there first.
tries=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || { echo "no accessibility bus" >&2; exit 1; }
    sleep 0.1
done
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
