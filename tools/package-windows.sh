#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for Windows against a cross-built Qt and libjpeg (tools/build-windows.sh
# makes them), lays out the portable folder, zips it, makes the installer and writes
# SHA256SUMS beside the two.
#   tools/package-windows.sh [-j JOBS] QT_PREFIX BUILD_DIR
# From one commit and one QT_PREFIX the program, the zip and the installer come out the same,
# byte for byte, whatever the folder, time, umask, time zone and locale of the build.
set -eu

usage() {
  echo "usage: $0 [-j JOBS] QT_PREFIX BUILD_DIR" >&2
  exit 2
}
jobs=4
while getopts j: option; do
  case $option in
    j) jobs=$OPTARG ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
[ $# -eq 2 ] || usage

root=$(cd "$(dirname "$0")/.." && pwd)
prefix=$(cd "$1" && pwd)
build=$(mkdir -p "$2" && cd "$2" && pwd)
mingw=x86_64-w64-mingw32

[ -f "$prefix/.complete" ] ||
  { echo "$prefix holds no finished Qt for Windows: tools/build-windows.sh builds one" >&2; exit 1; }
[ -f "$root/LICENSE" ] ||
  { echo "LICENSE is missing at the top of the clone: the zip and the installer must carry it" >&2; exit 1; }

cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
# A build folder made against another Qt (an older cache) keeps the paths CMake found in it
# (libjpeg's, Qt's): start it afresh.
if [ "$(cat "$build/qt-prefix" 2>/dev/null)" != "$prefix" ]; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
  echo "$prefix" >"$build/qt-prefix"
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DGEKSAGRAF_WINDOWS_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DGEKSAGRAF_BENCH=OFF >"$build/configure.log" ||
  { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" -j "$jobs" --target geksagraf

version=$(cached CMAKE_PROJECT_VERSION)
# The commit's time, for every file in the zip and the installer and for the PE time stamps
# that strip writes.
SOURCE_DATE_EPOCH=$(cached GEKSAGRAF_SOURCE_DATE_EPOCH)
export SOURCE_DATE_EPOCH
name=geksagraf-$version
stage=$build/$name
zip=$build/$name-windows-x64.zip
setup=$build/$name-setup.exe
sums=$build/SHA256SUMS

# Nothing to do when all three are newer than everything they are made of.
if [ -f "$zip" ] && [ -f "$setup" ] && [ -f "$sums" ] &&
   [ -z "$(find "$build/geksagraf.exe" "$root/LICENSE" "$root/resources/geksagraf.nsi" \
             "$root/tools/package-windows.sh" "$prefix/.complete" -newer "$zip" 2>/dev/null)" ]; then
  echo "$zip"
  echo "$setup"
  exit 0
fi

# One .exe, with Qt, its plugins and the C++ runtime linked in: it runs from wherever it is,
# even opened inside the zip. Only Windows' own DLLs may be left for Windows to find.
rm -rf "$stage"
mkdir -p "$stage/licences"
cp "$build/geksagraf.exe" "$stage/"
"$mingw-strip" --strip-unneeded "$stage/geksagraf.exe"
imports=$("$mingw-objdump" -p "$stage/geksagraf.exe" | sed -n 's/^\tDLL Name: //p' | LC_ALL=C sort)
not_system=$(printf '%s\n' "$imports" | grep -i -E '^(qt|lib)' || true)
[ -z "$not_system" ] ||
  { printf 'geksagraf.exe would need DLLs that Windows does not have: %s\n' "$not_system" >&2; exit 1; }

# Our licence; Qt's and libjpeg's with where their source is, as their licences ask: our
# published source and Qt's let anyone relink the program with another Qt.
cp "$root/LICENSE" "$stage/LICENSE.txt"
cp -r "$prefix/licences/qt" "$prefix/licences/libjpeg-turbo" "$stage/licences/"
mkdir -p "$stage/licences/mingw-w64"
cp /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright "$stage/licences/mingw-w64/gcc-runtime.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licences/mingw-w64/winpthreads.txt"

# The same modes whatever the umask and the commit's time on every file, since both the zip
# and the installer record them; every list below is sorted, not left to the file system.
find "$stage" -type d -exec chmod 755 {} + -o -type f -exec chmod 644 {} +
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
listing() { (cd "$stage" && find . -mindepth 1 "$@" -printf '%P\n' | LC_ALL=C sort); }

# The installer is made after the zip; neither stays from an earlier run that failed.
rm -f "$zip" "$setup" "$sums"
# zip writes local times: in UTC they are the same on every machine. -X leaves out the
# owner and the extra time fields.
(cd "$build" && listing | sed "s|^|$name/|" | { echo "$name"; cat; } |
   TZ=UTC zip -q -X -@ "$zip")

# The installer puts down the files one by one, and the uninstaller removes exactly those,
# the files first and then the folders, deepest first.
# shellcheck disable=SC2016,SC1003 # NSIS's variables, and a backslash for tr
{
  listing -type f | while read -r file; do
    dir=$(dirname "$file")
    [ "$dir" = "${last:-}" ] ||
      printf 'SetOutPath "$INSTDIR\\%s"\n' "$(printf '%s' "$dir" | tr / '\\')" | sed 's|\\\."$|"|'
    last=$dir
    printf 'File "%s/%s"\n' "$stage" "$file"
  done
  echo 'SetOutPath "$INSTDIR"'
} >"$build/install-files.nsh"
# shellcheck disable=SC2016,SC1003 # NSIS's variable, and a backslash for tr
{
  listing -type f | sed 's|.*|Delete "$INSTDIR/&"|'
  listing -type d | LC_ALL=C sort -r | sed 's|.*|RMDir "$INSTDIR/&"|'
} | tr / '\\' >"$build/uninstall-files.nsh"

# Who makes the program, in a file: makensis reads its command line in the locale's charset,
# which may have no Cyrillic.
printf '!define PUBLISHER "%s"\n!define COPYRIGHT "%s"\n' \
  "$(cached GEKSAGRAF_PUBLISHER)" "$(cached GEKSAGRAF_COPYRIGHT)" >"$build/publisher.nsh"

makensis -V2 -DVERSION="$version" -DPUBLISHER_FILE="$build/publisher.nsh" -DOUTFILE="$setup" \
  -DICON="$root/resources/icons/geksagraf.ico" \
  -DINSTALL_FILES="$build/install-files.nsh" -DUNINSTALL_FILES="$build/uninstall-files.nsh" \
  "$root/resources/geksagraf.nsi"

(cd "$build" && sha256sum "$(basename "$zip")" "$(basename "$setup")" >"$sums")
echo "$zip"
echo "$setup"
