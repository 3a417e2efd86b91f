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

WORK=$(mktemp -d /tmp/geksagraf-wine-XXXXXX)
export WINEPREFIX="$WORK/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

echo "Making a wine prefix in $WINEPREFIX"
wineboot -i >"$WORK/wineboot.log" 2>&1 || { cat "$WORK/wineboot.log" >&2; exit 1; }
wineserver -w
# Debian's wine does not load the faces of fonts-wine from where the package puts them.
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
# Only drive C: the program must find everything it needs in its own folder.
rm -f "$WINEPREFIX/dosdevices/z:"

# Unpacked somewhere unusual: a folder with a space and Cyrillic in its name.
UNPACKED="$WINEPREFIX/drive_c/users/Public/Рабочий стол"
mkdir -p "$UNPACKED"
unzip -q "$ZIP" -d "$UNPACKED"
EXE=$(find "$UNPACKED" -name geksagraf.exe)
cp "$SETUP" "$WINEPREFIX/drive_c/users/Public/"

cd "$ROOT/tests/e2e" || exit 1
python3 main_window_e2e.py "$EXE" "$SHOTS"
python3 about_window_e2e.py "$EXE" "$SHOTS"
python3 windows_installer_e2e.py "$WINEPREFIX/drive_c/users/Public/$(basename "$SETUP")"
echo "Screenshots under wine: $SHOTS"
