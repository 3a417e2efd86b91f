#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the built .deb against its SHA256SUMS and with lintian, installs it, checks what it
# installed, runs the installed program on a virtual desktop and shows a number, then removes
# the package again.
set -eu
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/common.sh
. "$top/tools/common.sh"
deb=$(find "$build" -maxdepth 1 -name 'geksagraf_*.deb' | head -n 1)

(cd "$build" && sha256sum --check --quiet SHA256SUMS)
# As Debian's archive checks a package: any error or warning of lintian fails.
report=$(lintian --fail-on error,warning "$deb" 2>&1) ||
  { printf '%s\n' "$report" >&2; echo "lintian finds fault with $deb" >&2; exit 1; }

apt_get install -y -qq "$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")" >/dev/null
trap 'apt_get remove -y -qq geksagraf >/dev/null' EXIT

for f in /usr/bin/geksagraf /usr/share/applications/geksagraf.desktop /usr/share/metainfo/io.github.geksagraf.metainfo.xml \
         /usr/share/icons/hicolor/32x32/apps/geksagraf.png /usr/share/icons/hicolor/scalable/apps/geksagraf.svg; do
  [ -e "$f" ] || { echo "the package did not install $f" >&2; exit 1; }
done
desktop-file-validate /usr/share/applications/geksagraf.desktop
appstreamcli validate --no-net /usr/share/metainfo/io.github.geksagraf.metainfo.xml >/dev/null
# The system's Python: the end-to-end helpers use Debian's pyatspi.
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 -m pytest -q "$top/tests/e2e/main_window_e2e.py" --program=/usr/bin/geksagraf
# The installed program: a bus that has hung costs it the deadline alone.
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 -m pytest -q "$top/tests/e2e/desktop_bus_e2e.py" --program=/usr/bin/geksagraf \
  -k silent_bus

trap - EXIT
apt_get remove -y -qq geksagraf >/dev/null
if [ -e /usr/bin/geksagraf ] || dpkg-query -W -f='${db:Status-Status}' geksagraf 2>/dev/null | grep -qx installed; then
  echo "the package did not remove cleanly" >&2
  exit 1
fi
echo "package check: 1 passed, 0 failed"
