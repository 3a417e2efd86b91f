#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that a task needs, on Debian 12 and 13 alike.
#   tools/install-deps.sh [GROUP...]      (run when no group is named)
#     run      build and run the program
#     test     everything `make test` builds and runs with
#     bench    the benchmarks and the programs they compare with
#     package  build and check the .deb
#     lint     check the format and the scripts, and `make format`
#     debian13 make a fresh Debian 13 root for the test run in it
#     windows  cross-build the Windows zip and installer, and test them under wine
#     reproducible  build every package twice and compare them
# Quick when nothing is missing: apt is only touched for packages not yet installed, and then
# its output goes to a log behind one line.
set -eu

group_packages() {
  case $1 in
  run)
    echo cmake g++ make ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
    echo libjpeg62-turbo-dev fonts-liberation fonts-dejavu-core
    # The start asks the desktop's bus with a deadline before Qt does (libdbus, which Qt uses too).
    echo libdbus-1-dev
    ;;
  test)
    group_packages run
    echo libgtest-dev libgmock-dev
    # The sanitizer tree and the fuzzers: clang with its run-time libraries, and the symbolizer.
    echo clang libclang-rt-dev llvm
    echo xvfb xauth xdotool x11-utils openbox imagemagick xclip python3 valgrind
    echo desktop-file-utils appstream
    # The end-to-end tests, on pytest, find controls over a private D-Bus session and AT-SPI bus, with pyatspi.
    echo python3-pytest dbus-daemon at-spi2-core python3-pyatspi
    # What would start a session bus where none is named: the test that the program starts none.
    echo dbus-x11
    # The Wayland tests: headless compositors, one stacking and one tiling, and Qt's Wayland plugin.
    echo weston sway qt6-wayland
    group_packages lint
    ;;
  lint)
    # The lint of the whole tree: C++ format, shell scripts, Python, licences.
    echo clang-format shellcheck pyflakes3 reuse git
    ;;
  bench)
    group_packages run
    echo libbenchmark-dev libx11-dev libjpeg-turbo-progs xvfb xauth python3
    ;;
  package)
    group_packages run
    echo dpkg-dev fakeroot file desktop-file-utils appstream lintian
    # The installed program is tried on a virtual desktop.
    echo xvfb xauth xdotool x11-utils openbox imagemagick python3 python3-pytest
    echo dbus-daemon at-spi2-core python3-pyatspi
    ;;
  debian13)
    echo mmdebstrap
    ;;
  reproducible)
    # Two clones of the commit, and a report of what differs between their packages.
    echo git diffoscope-minimal
    ;;
  windows)
    # The cross-compiler (posix threads, which Qt needs), Qt's host tools and CMake for Qt and
    # libjpeg built from Debian's sources, nasm for libjpeg's SIMD code, the zip and the installer.
    echo g++-mingw-w64-x86-64-posix nasm cmake ninja-build make dpkg-dev qt6-base-dev-tools zip nsis
    # The tests: wine on a virtual desktop.
    echo wine wine64 fonts-wine xvfb xauth xdotool x11-utils openbox imagemagick python3 python3-pytest
    ;;
  *)
    echo "install-deps.sh: no package group named $1" >&2
    exit 2
    ;;
  esac
}

[ $# -gt 0 ] || set -- run
wanted=""
for group in "$@"; do
  wanted="$wanted $(group_packages "$group")"
done

missing=""
for p in $wanted; do
  case " $missing " in *" $p "*) continue ;; esac
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing="$missing $p"
done
[ -n "$missing" ] || exit 0

log=${DEPS_LOG:-build/install-deps.log}
mkdir -p "$(dirname "$log")"
echo "Installing Debian packages for $*:$missing (log: $log)"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
# Another apt run (an update timer, a second checkout) may hold the lock for a while.
APT="apt-get -o DPkg::Lock::Timeout=600"
# shellcheck disable=SC2086
if ! { $SUDO $APT update && $SUDO $APT install -y --no-install-recommends $missing; } >"$log" 2>&1; then
  tail -n 20 "$log" >&2
  echo "install-deps.sh: installing the packages failed; the whole output is in $log" >&2
  exit 1
fi
