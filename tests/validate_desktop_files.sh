#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the AppStream metainfo pass their validators without a single remark
# (not even a hint or a pedantic note). Exits 77, skipped, where a validator is not
# installed; scripts/setup.sh installs both.
set -u
dir=$1
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
status=0

out=$(desktop-file-validate "$dir/org.example.mosaika.desktop" 2>&1) || status=1
[ -z "$out" ] || { echo "$out"; status=1; }

out=$(appstreamcli validate --no-net --pedantic --no-color \
  "$dir/org.example.mosaika.metainfo.xml" 2>&1) || status=1
echo "$out"
[ "$(echo "$out" | wc -l)" -eq 1 ] || status=1
case $out in
  *"Validation was successful.") ;;
  *) status=1 ;;
esac
exit $status
