#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the program for 64-bit Windows: Qt and libjpeg from Debian's own source
# packages into a cache outside the clone (reused while their versions and switches stay
# the same), then the program, a portable zip and an installer in build-windows/.
#   tools/build-windows.sh [BUILD_DIR]
# JOBS (default 4) sets the parallel jobs; GEKSAGRAF_WINDOWS_CACHE moves the cache.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(mkdir -p "${1:-$ROOT/build-windows}" && cd "${1:-$ROOT/build-windows}" && pwd)
JOBS=${JOBS:-4}
CACHE=${GEKSAGRAF_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/geksagraf-windows}
TOOLCHAIN=$ROOT/cmake/mingw-w64-x86_64.cmake
MINGW=x86_64-w64-mingw32
HOST_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

"$ROOT/tools/install-deps.sh" windows

# Only what the program uses: Core, Gui and Widgets with the Windows platform plugin.
# Direct2D stays on: without it and with DirectWrite 3, qwindows.dll fails to link in 6.4.
# Debian's source lacks the Windows tablet header, hence no tablet events.
QT_SWITCHES="-release -shared -nomake tests -nomake examples
  -no-opengl -no-dbus -no-feature-vulkan -no-feature-sql -no-feature-network
  -no-feature-testlib -no-feature-printsupport -no-feature-concurrent -no-feature-xml
  -no-freetype -no-feature-jpeg -no-zstd -no-feature-tabletevent"
JPEG_SWITCHES="-DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=ON -DWITH_TURBOJPEG=OFF
  -DCMAKE_BUILD_TYPE=Release"

# Qt's host tools (moc, uic, rcc) must be the very version being cross-built.
QT_VERSION=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
JPEG_VERSION=$(apt-cache policy libjpeg62-turbo | sed -n 's/^ *Candidate: *//p')
KEY=$(printf '%s\n' "$QT_VERSION" "$JPEG_VERSION" "$QT_SWITCHES" "$JPEG_SWITCHES" \
        "$("$MINGW-g++-posix" -dumpfullversion)" "$(cat "$TOOLCHAIN")" | sha256sum | cut -c1-16)
PREFIX=$CACHE/$KEY

# Adds deb-src entries for the archives apt already fetches binaries from.
add_source_entries() {
  list=/etc/apt/sources.list.d/geksagraf-deb-src.sources
  # shellcheck disable=SC2016 # apt's own field syntax
  if apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
    return
  fi
  # Only the machine's own Debian suites: another vendor's archive may carry no sources.
  # shellcheck source=/dev/null
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  entries=$(
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] && [ "$f" != "$list" ] &&
        awk -v RS= -v ORS='\n\n' -v suite="$codename" '
          $0 ~ "Suites:[^\n]*[ \t]" suite "([ \t-]|\n|$)" { gsub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
    done
    if [ -f /etc/apt/sources.list ]; then
      sed -n "s/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\) \(${codename}[^ ]*\) \(.*\)\$/Types: deb-src\nURIs: \2\nSuites: \3\nComponents: \4\n/p" \
        /etc/apt/sources.list
    fi
  )
  [ -n "$entries" ] || { echo "No apt sources found to add deb-src entries for" >&2; exit 1; }
  echo "Adding deb-src entries for the archives apt uses ($list)"
  printf '%s\n' "$entries" | $SUDO tee "$list" >/dev/null
  $SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
}

build_libjpeg() {
  src=$(find "$1" -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n 1)
  # shellcheck disable=SC2086 # the switches are words
  cmake -S "$src" -B "$1/libjpeg-build" -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DCMAKE_INSTALL_PREFIX="$2" $JPEG_SWITCHES >"$1/libjpeg-configure.log" 2>&1 ||
    { tail -n 40 "$1/libjpeg-configure.log" >&2; exit 1; }
  cmake --build "$1/libjpeg-build" -j "$JOBS" >"$1/libjpeg-build.log"
  cmake --install "$1/libjpeg-build" >/dev/null
  mkdir -p "$2/licences/libjpeg-turbo"
  cp "$src/LICENSE.md" "$src/README.ijg" "$2/licences/libjpeg-turbo/"
}

build_qt() {
  src=$(find "$1" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
  mkdir -p "$1/qt-build"
  # shellcheck disable=SC2086
  (cd "$1/qt-build" && "$src/configure" -prefix "$2" -xplatform win32-g++ -qt-host-path /usr \
     $QT_SWITCHES -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
     -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE_DIR") >"$1/qt-configure.log" 2>&1 ||
    { tail -n 40 "$1/qt-configure.log" >&2; exit 1; }
  cmake --build "$1/qt-build" -j "$JOBS" >"$1/qt-build.log" 2>&1 ||
    { grep -B2 -A20 'FAILED' "$1/qt-build.log" | head -n 60 >&2; exit 1; }
  cmake --install "$1/qt-build" >/dev/null
  mkdir -p "$2/licences/qt"
  cp "$src"/LICENSES/LGPL-3.0-only.txt "$src"/LICENSES/GPL-3.0-only.txt \
     "$src"/LICENSES/GPL-2.0-only.txt "$2/licences/qt/" 2>/dev/null ||
    cp "$src"/LICENSE.LGPL3 "$src"/LICENSE.GPL3 "$src"/LICENSE.GPL2 "$2/licences/qt/"
  cp "$src/debian/copyright" "$2/licences/qt/copyright"
}

if [ ! -f "$PREFIX/.complete" ]; then
  add_source_entries
  work=$CACHE/work-$KEY
  rm -rf "$work" "$PREFIX"
  mkdir -p "$work"
  echo "Building Qt $QT_VERSION and libjpeg-turbo $JPEG_VERSION for Windows into $PREFIX"
  (cd "$work" && apt-get source -qq "qt6-base=$QT_VERSION" "libjpeg-turbo=$JPEG_VERSION") \
    >"$work/source.log" 2>&1 || { cat "$work/source.log" >&2; exit 1; }
  build_libjpeg "$work" "$PREFIX"
  build_qt "$work" "$PREFIX"
  touch "$PREFIX/.complete"
  rm -rf "$work"
fi

. "$ROOT/tools/package-windows.sh"
