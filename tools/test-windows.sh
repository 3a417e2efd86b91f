#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end tests of the Windows build under wine on Xvfb: the portable zip unpacked into a
# fresh prefix that sees nothing of this machine's files, then the installer.
#   tools/test-windows.sh [BUILD_DIR] [SCREENSHOT_DIR]
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build-windows}" && pwd)
SHOTS=${2:-$BUILD/screenshots}
mkdir -p "$SHOTS"
SHOTS=$(cd "$SHOTS" && pwd)

"$ROOT/tools/install-deps.sh" windows

find_one() {
  found=$(find "$BUILD" -maxdepth 1 -name "$1" | head -n 1)
  [ -n "$found" ] || { echo "No $1 in $BUILD: run make windows first" >&2; exit 1; }
  echo "$found"
}
ZIP=$(find_one 'geksagraf-*-windows-x64.zip')
SETUP=$(find_one 'geksagraf-*-setup.exe')
(cd "$BUILD" && sha256sum --check --quiet SHA256SUMS)

# What Explorer reads from the program: its icon (ICON, GROUP_ICON) and name (VERSION).
resources=$(x86_64-w64-mingw32-objdump -p "$BUILD/geksagraf.exe" | sed -n '/Type Table/,$p')
for type in 0x000003 0x00000e 0x000010; do
  echo "$resources" | grep -q "Entry: ID: $type," ||
    { echo "geksagraf.exe lacks the resource of type $type" >&2; exit 1; }
done

# The licences travel with the program: ours, Qt's LGPL and libjpeg's.
for text in LICENSE.txt licences/qt/LGPL-3.0-only.txt licences/libjpeg-turbo/LICENSE.md; do
  unzip -l "$ZIP" | grep -q "/$text\$" || { echo "$ZIP lacks $text" >&2; exit 1; }
done

# What the tests ask Windows itself: window styles and system menus, version strings, icons,
# uninstall entries.
PROBE=$BUILD/windows-probe.exe
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -Wall -Wextra -static -municode \
  -o "$PROBE" "$ROOT/tests/e2e/WindowsProbe.cpp" -lversion
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -Wall -Wextra -static -shared \
  -o "$BUILD/SystemMenuReport.dll" "$ROOT/tests/e2e/SystemMenuReport.cpp"

# The same end-to-end modules as on Linux and the Windows program's own, in a fresh wine
# prefix that sees no drive but C: (tests/e2e/wine.py), the installer's last: it uninstalls.
cd "$ROOT/tests/e2e" || exit 1
LC_ALL=C.UTF-8 PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 -m pytest -q main_window_e2e.py about_window_e2e.py \
  windows_program_e2e.py windows_installer_e2e.py --windows-zip="$ZIP" --windows-setup="$SETUP" \
  --windows-probe="$PROBE" --screenshots="$SHOTS" --failure-shots="$SHOTS/failures"
echo "Screenshots under wine: $SHOTS"
