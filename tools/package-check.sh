#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built .deb, checks what it installed, runs the installed program on a virtual
# desktop and shows a number, then removes the package again.
set -eu
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
deb=$(find "$build" -maxdepth 1 -name 'geksagraf_*.deb' | head -n 1)
export DEBIAN_FRONTEND=noninteractive

$SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq "$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")" >/dev/null
trap '$SUDO apt-get -o DPkg::Lock::Timeout=600 remove -y -qq geksagraf >/dev/null' EXIT

for f in /usr/bin/geksagraf /usr/share/applications/geksagraf.desktop /usr/share/metainfo/geksagraf.metainfo.xml \
         /usr/share/icons/hicolor/32x32/apps/geksagraf.png /usr/share/icons/hicolor/scalable/apps/geksagraf.svg; do
  [ -e "$f" ] || { echo "the package did not install $f" >&2; exit 1; }
done
desktop-file-validate /usr/share/applications/geksagraf.desktop
appstreamcli validate --no-net /usr/share/metainfo/geksagraf.metainfo.xml >/dev/null
# The system's Python: the end-to-end helpers use Debian's pyatspi.
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 -m pytest -q "$top/tests/e2e/main_window_e2e.py" --program=/usr/bin/geksagraf

trap - EXIT
$SUDO apt-get -o DPkg::Lock::Timeout=600 remove -y -qq geksagraf >/dev/null
if [ -e /usr/bin/geksagraf ] || dpkg-query -W -f='${db:Status-Status}' geksagraf 2>/dev/null | grep -qx installed; then
  echo "the package did not remove cleanly" >&2
  exit 1
fi
echo "package check: 1 passed, 0 failed"
