#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that a task needs, on Debian 12 and 13 alike.
#   tools/install-deps.sh [GROUP...]      (run when no group is named)
#     run      build and run the program
#     check    the unit and widget tests of `make check`
#     coverage `make coverage`
#     test     everything `make test` builds and runs with
#     bench    the benchmarks and the programs they compare with
#     package  build the .deb
#     package-check  install the .deb and try it on a virtual desktop
#     lint     check the format and the scripts
#     format   `make format`
#     debian13 make a fresh Debian 13 root and try the program and the tests in it
#     windows  cross-build the Windows zip and installer, and test them under wine
#     reproducible  build every package twice and compare them
# Quick when nothing is missing: apt is only touched for packages not yet installed, and then
# its output goes to a log behind one line.
set -eu
APT_LOCK_SECONDS=600

group_packages() {
  case $1 in
  run)
    echo cmake g++ make ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
    echo libjpeg62-turbo-dev fonts-liberation fonts-dejavu-core
    # The start asks the desktop's bus with a deadline before Qt does (libdbus, which Qt uses too).
    echo libdbus-1-dev
    # A Wayland session's scale is asked of the compositor before Qt picks Wayland or X11.
    echo libwayland-dev
    ;;
  check)
    # GoogleTest, and the system's Python, which configuring the tests asks for.
    group_packages run
    echo libgtest-dev libgmock-dev python3
    ;;
  coverage)
    # Clang's source-based coverage with its run-time libraries (the fuzzers' too), llvm-cov, and
    # what the end-to-end tests run the program on, as for make test.
    group_packages test
    ;;
  test)
    group_packages check
    # The sanitizer tree and the fuzzers: clang with its run-time libraries, and the symbolizer.
    echo clang libclang-rt-dev llvm
    echo xvfb xauth xdotool x11-utils openbox imagemagick xclip python3 valgrind
    echo desktop-file-utils appstream
    # The end-to-end tests, on pytest, find controls over a private D-Bus session and AT-SPI bus, with pyatspi.
    echo python3-pytest dbus-daemon at-spi2-core python3-pyatspi
    # What would start a session bus where none is named: the test that the program starts none.
    echo dbus-x11
    # What a blind user hears: the real screen reader, run silent (xmodmap gives it a key for Alt+П).
    echo orca x11-xserver-utils
    # The Wayland tests: headless compositors, one stacking and one tiling, and Qt's Wayland plugin.
    echo weston sway qt6-wayland
    # Density on sway, natively and through XWayland: its X server, its screenshots, its keys.
    echo xwayland grim wtype
    group_packages lint
    ;;
  lint)
    # The lint of the whole tree: C++ format, shell scripts, Python, licences.
    echo clang-format shellcheck pyflakes3 reuse git
    ;;
  bench)
    group_packages run
    echo libbenchmark-dev libx11-dev libjpeg-turbo-progs xvfb xauth xdotool python3
    # The start is measured as on a desktop: a session bus and the AT-SPI bus running.
    echo dbus-daemon at-spi2-core
    ;;
  package)
    # CPack's .deb, with its dependencies found by dpkg-shlibdeps (which asks file what is ELF).
    group_packages run
    echo dpkg-dev file
    ;;
  package-check)
    group_packages package
    echo desktop-file-utils appstream lintian
    # The installed program is tried on a virtual desktop.
    echo xvfb xauth xdotool x11-utils openbox imagemagick python3 python3-pytest
    echo dbus-daemon at-spi2-core python3-pyatspi
    ;;
  format)
    echo clang-format git
    ;;
  debian13)
    # The root, the clone in it, and the virtual display its `make run` opens the window on.
    echo mmdebstrap git xvfb xdotool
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
# sudo resets the environment: env carries debconf's choice across it, so that no question
# waits unseen on a terminal whose output goes to the log.
APT="$SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=$APT_LOCK_SECONDS"

# Another apt run (an update timer, a second checkout) may hold the lock for a while. dpkg's
# lock has apt's own timeout; the package lists' lock has none, so `update` is tried again.
update() {
  waited=0
  until $APT update; do
    tail -n 5 "$log" | grep -q "Could not get lock" && [ "$waited" -lt "$APT_LOCK_SECONDS" ] || return 1
    sleep 5
    waited=$((waited + 5))
  done
}
# shellcheck disable=SC2086
if ! { update && $APT install -y --no-install-recommends $missing; } >"$log" 2>&1; then
  tail -n 20 "$log" >&2
  echo "install-deps.sh: installing the packages failed; the whole output is in $log" >&2
  exit 1
fi
