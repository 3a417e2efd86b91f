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

"$ROOT/tools/install-deps.sh" windows

# Only what the program uses: Core, Gui and Widgets with the Windows platform plugin, built
# static into the program's one .exe, with the C and C++ runtimes too. Sized for that: each
# function in its own section for the linker to drop (-gc-binaries), optimised for size, and
# none of what the program never reaches but Qt's own code would keep: image-format plugins,
# animated pictures, Markdown, the second style and style sheets, graphics views, file, colour,
# font dialogs, MDI, dock windows, the tray, completers and Qt's copy of the MIME
# database (which only icon themes would ask).
# Direct2D stays on: without it and with DirectWrite 3, qwindows fails to link in 6.4.
# Debian's source lacks the Windows tablet header, hence no tablet events.
QT_SWITCHES="-release -static -static-runtime -optimize-size -gc-binaries -nomake tests -nomake examples
  -no-opengl -no-dbus -no-feature-vulkan -no-feature-sql -no-feature-network
  -no-feature-testlib -no-feature-printsupport -no-feature-concurrent -no-feature-xml
  -no-freetype -no-feature-jpeg -no-feature-gif -no-feature-ico -no-zstd -no-feature-tabletevent
  -no-feature-movie -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
  -no-feature-textodfwriter -no-feature-style-fusion -no-feature-style-stylesheet
  -no-feature-graphicsview -no-feature-filedialog -no-feature-colordialog -no-feature-fontdialog
  -no-feature-mdiarea -no-feature-systemtrayicon -no-feature-mimetype-database -no-feature-completer
  -no-feature-dockwidget -no-feature-commandlinkbutton"
JPEG_SWITCHES="-DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=ON -DWITH_TURBOJPEG=OFF
  -DCMAKE_BUILD_TYPE=Release"

# Qt's host tools (moc, uic, rcc) must be the very version being cross-built.
QT_VERSION=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
JPEG_VERSION=$(apt-cache policy libjpeg62-turbo | sed -n 's/^ *Candidate: *//p')
KEY=$(printf '%s\n' "$QT_VERSION" "$JPEG_VERSION" "$QT_SWITCHES" "$JPEG_SWITCHES" \
        "$("$MINGW-g++-posix" -dumpfullversion)" "$(cat "$TOOLCHAIN")" | sha256sum | cut -c1-16)
PREFIX=$CACHE/$KEY

# Fetches Debian's source packages into $1 with an apt of its own: deb-src entries for the
# archives this machine takes its own suite from, and lists and caches in $1/apt, so that
# nothing under /etc/apt or /var/lib/apt changes.
fetch_sources() {
  apt_dir=$1/apt
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
  # Only the machine's own Debian suites: another vendor's archive may carry no sources.
  # shellcheck source=/dev/null
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  entries=$(
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] &&
        awk -v RS= -v ORS='\n\n' -v suite="$codename" '
          $0 ~ "Suites:[^\n]*[ \t]" suite "([ \t-]|\n|$)" { gsub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
    done
    if [ -f /etc/apt/sources.list ]; then
      sed -n "s/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\) \(${codename}[^ ]*\) \(.*\)\$/Types: deb-src\nURIs: \2\nSuites: \3\nComponents: \4\n/p" \
        /etc/apt/sources.list
    fi
  )
  [ -n "$entries" ] || { echo "No Debian archive for $codename found in /etc/apt to fetch sources from" >&2; exit 1; }
  printf '%s\n' "$entries" >"$apt_dir/sources.list.d/deb-src.sources"
  # Downloads run as this user: as root, apt's own _apt may not enter a home folder.
  private_apt="-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts=$apt_dir/sources.list.d
    -o Dir::State::Lists=$apt_dir/lists -o Dir::Cache=$apt_dir/cache
    -o APT::Sandbox::User=$(id -un)"
  # shellcheck disable=SC2086 # the options are words
  {
    apt-get $private_apt update &&
      (cd "$1" && apt-get $private_apt source "qt6-base=$QT_VERSION" "libjpeg-turbo=$JPEG_VERSION")
  } >"$1/source.log" 2>&1 || { cat "$1/source.log" >&2; exit 1; }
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
  work=$CACHE/work-$KEY
  rm -rf "$work" "$PREFIX"
  mkdir -p "$work"
  echo "Building Qt $QT_VERSION and libjpeg-turbo $JPEG_VERSION for Windows into $PREFIX"
  fetch_sources "$work"
  build_libjpeg "$work" "$PREFIX"
  build_qt "$work" "$PREFIX"
  touch "$PREFIX/.complete"
  rm -rf "$work"
fi

# Where the libraries' source is, as their licences ask; the zip and the installer carry it.
one_line() { printf '%s' "$1" | tr -s ' \n' '  '; }
printf '%s\n' "Qt is built unchanged from Debian's source package qt6-base $QT_VERSION" \
  "(apt-get source qt6-base=$QT_VERSION), configured with" \
  "-xplatform win32-g++ -qt-host-path /usr $(one_line "$QT_SWITCHES")." >"$PREFIX/licences/qt/SOURCE.txt"
printf '%s\n' "libjpeg-turbo is built unchanged from Debian's source package libjpeg-turbo $JPEG_VERSION" \
  "(apt-get source libjpeg-turbo=$JPEG_VERSION), configured with $(one_line "$JPEG_SWITCHES")." \
  >"$PREFIX/licences/libjpeg-turbo/SOURCE.txt"

exec "$ROOT/tools/package-windows.sh" -j "$JOBS" "$PREFIX" "$BUILD"
