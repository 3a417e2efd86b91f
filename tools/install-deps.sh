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
#     desktop  a virtual desktop for the programs under test: Xvfb, openbox, xdotool, screenshots
# Quick when nothing is missing: apt is only touched for packages not yet installed. Then it
# says how many packages that is and what they cost before installing them, shows apt's
# progress on a terminal, and keeps apt's own output in a log.
set -eu
# shellcheck source=tools/common.sh
. "$(dirname "$0")/common.sh"

group_packages() {
  case $1 in
  run)
    echo cmake g++ make ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
    echo libjpeg62-turbo-dev fonts-liberation fonts-dejavu-core
    # The start asks the desktop's bus with a deadline before Qt does (libdbus, which Qt uses too).
    echo libdbus-1-dev
    # A Wayland session's scale is asked of the compositor before Qt picks Wayland or X11.
    echo libwayland-dev
    # The fonts' configuration is loaded while the bus is asked (fontconfig, which Qt uses too).
    echo libfontconfig-dev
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
    group_packages desktop
    echo xclip valgrind desktop-file-utils appstream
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
    # The benchmarks build in the tests' folder, which configures the tests too.
    group_packages check
    echo libbenchmark-dev libx11-dev libjpeg-turbo-progs
    group_packages desktop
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
    group_packages desktop
    echo python3-pytest dbus-daemon at-spi2-core python3-pyatspi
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
    echo wine wine64 fonts-wine python3-pytest
    group_packages desktop
    ;;
  desktop)
    # X on a virtual screen, a window manager, input and window queries, and screenshots, for
    # the tests' scripts (Debian's Python).
    echo xvfb xauth xdotool x11-utils openbox imagemagick python3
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
: >"$log"

# Another apt run (an update timer, a second checkout) may hold the lock for a while. dpkg's
# lock has apt's own timeout; the package lists' lock has none, so `update` is tried again.
update() {
  waited=0
  until apt_get update; do
    tail -n 5 "$log" | grep -q "Could not get lock" && [ "$waited" -lt "$APT_LOCK_SECONDS" ] || return 1
    sleep 5
    waited=$((waited + 5))
  done
}

# What apt would install, with what it depends on: "COUNT DOWNLOAD-MB DISK-MB".
# shellcheck disable=SC2086
plan() {
  simulation=$(apt-get -s install --no-install-recommends $missing) || return 1
  packages=$(printf '%s\n' "$simulation" | awk '$1 == "Inst" { print $2 }')
  [ -n "$packages" ] || { echo "0 0 0"; return; }
  # shellcheck disable=SC2086 # one name a word
  apt-cache show --no-all-versions $packages | awk '
    /^Package:/ { n++ } /^Size:/ { bytes += $2 } /^Installed-Size:/ { kib += $2 }
    function mb(b) { return b < 10e6 ? sprintf("%.1f", b / 1e6) : sprintf("%.0f", b / 1e6) }
    END { print n, mb(bytes), mb(kib * 1024) }'
}

# apt's output into the log, but for its status lines (APT::Status-Fd=1), which show as one
# line on the terminal that counts up.
progress() {
  while IFS= read -r line; do
    case $line in
    dlstatus:*) what=downloading ;;
    pmstatus:*) what=installing ;;
    *)
      printf '%s\n' "$line" >>"$log"
      continue
      ;;
    esac
    [ -t 2 ] || continue
    percent=$(printf '%s\n' "$line" | cut -d: -f3)
    printf '\r  %s: %3s %%' "$what" "${percent%%.*}" >&2
  done
  [ ! -t 2 ] || printf '\r\033[K' >&2
}

fail() {
  tail -n 20 "$log" >&2
  echo "install-deps.sh: installing the packages failed; the whole output is in $log" >&2
  exit 1
}

echo "Updating apt's package lists for $*:$missing (log: $log)"
update >>"$log" 2>&1 || fail
plan=$(plan 2>>"$log") || fail
read -r count download disk <<EOF
$plan
EOF
echo "Installing $count Debian packages: $download MB to download, $disk MB on disk"
status=$(mktemp)
# shellcheck disable=SC2086
{
  result=0
  apt_get -o APT::Status-Fd=1 install -y --no-install-recommends $missing 2>>"$log" || result=$?
  echo "$result" >"$status"
} | progress
result=$(cat "$status")
rm -f "$status"
[ "$result" -eq 0 ] || fail
