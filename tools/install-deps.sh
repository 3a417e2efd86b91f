#!/bin/sh
# Installs every Debian package the project builds, runs, tests or benchmarks with.
# Quick when nothing is missing: apt is only touched for packages not yet installed.
set -eu

PACKAGES="
  cmake g++ make pkg-config libx11-dev clang libclang-rt-14-dev libfuzzer-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libjpeg62-turbo-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  xvfb xauth xdotool x11-utils openbox imagemagick xclip
  libjpeg-turbo-progs python3 valgrind
  desktop-file-utils appstream dpkg-dev fakeroot file
"

missing=""
for p in $PACKAGES; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing="$missing $p"
done
[ -n "$missing" ] || exit 0

echo "Installing missing packages:$missing"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing
