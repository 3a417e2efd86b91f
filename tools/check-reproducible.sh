#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every artefact twice from the commit checked out here, in two fresh clones at
# different depths, one after the other, with another umask, time zone and locale, and
# compares them byte for byte: the .deb, the Windows zip and installer, and geksagraf.exe.
# On a difference it prints diffoscope's report of it and fails. The Qt for Windows is the
# one cache both builds share.
#   tools/check-reproducible.sh [WORK_DIR]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh" reproducible
commit=$(git -C "$root" rev-parse HEAD)
work=${1:-$(mktemp -d /tmp/geksagraf-reproducible-XXXXXX)}
mkdir -p "$work"
work=$(cd "$work" && pwd)
jobs=${JOBS:-4}

# build DIR UMASK TZ LOCALE
build() {
  rm -rf "$1"
  git clone -q --no-checkout "$root" "$1"
  git -C "$1" -c advice.detachedHead=false checkout -q "$commit"
  echo "Building $commit in $1 (umask $2, TZ=$3, LC_ALL=$4)"
  start=$(date +%s)
  (cd "$1" && umask "$2" && TZ=$3 LC_ALL=$4 make --no-print-directory JOBS="$jobs" package windows) \
    >"$1.log" 2>&1 || { tail -n 30 "$1.log" >&2; echo "the build failed; its log: $1.log" >&2; exit 1; }
  echo "  took $(($(date +%s) - start)) s"
}
build "$work/first" 022 UTC C.UTF-8
build "$work/second/one/level/deeper" 077 Asia/Kamchatka POSIX

first=$work/first
second=$work/second/one/level/deeper
deb=$(cd "$first/build" && ls geksagraf_*.deb)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$first/build-windows/CMakeCache.txt")
status=0
for artefact in "build/$deb" "build-windows/geksagraf-$version-windows-x64.zip" \
                "build-windows/geksagraf-$version-setup.exe" "build-windows/geksagraf-$version/geksagraf.exe" \
                build/SHA256SUMS build-windows/SHA256SUMS; do
  if cmp -s "$first/$artefact" "$second/$artefact"; then
    echo "same: $artefact"
  else
    echo "DIFFERENT: $artefact" >&2
    diffoscope --no-progress --text - "$first/$artefact" "$second/$artefact" | head -n 120 >&2 || true
    status=1
  fi
done
[ $status -eq 0 ] && rm -rf "$work"
exit $status
