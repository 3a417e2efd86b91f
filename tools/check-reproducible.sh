#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the packages twice from the commit checked out here, in two fresh clones (one with
# the whole history, one of that commit alone) in folders at different depths, one after the other, with another umask, time zone and locale, and
# compares them byte for byte: for `package` the .deb, for `windows` the zip, the installer
# and geksagraf.exe, and their SHA256SUMS. On a difference it prints diffoscope's report of
# it and fails. Both builds share the one cache of Qt for Windows.
#   tools/check-reproducible.sh [package] [windows]     (both when none is named)
# JOBS (default 4) sets the parallel jobs.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -gt 0 ] || set -- package windows
"$root/tools/install-deps.sh" reproducible
commit=$(git -C "$root" rev-parse HEAD)
work=$(mktemp -d "${TMPDIR:-/tmp}/geksagraf-reproducible-XXXXXX")
jobs=${JOBS:-4}
targets=$*

# build DIR UMASK TZ LOCALE DEPTH (0 for the whole history)
build() {
  rm -rf "$1"
  git -c init.defaultBranch=main init -q "$1"
  if [ "$5" -eq 0 ]; then
    git -C "$1" fetch -q "$root" "$commit"
  else
    git -C "$1" fetch -q --depth "$5" "file://$root" "$commit"
  fi
  git -C "$1" -c advice.detachedHead=false checkout -q "$commit"
  echo "Building $commit in $1 (umask $2, TZ=$3, LC_ALL=$4, $(git -C "$1" rev-list --count HEAD) commits)"
  start=$(date +%s)
  # shellcheck disable=SC2086 # the targets are words
  (cd "$1" && umask "$2" && TZ=$3 LC_ALL=$4 make --no-print-directory JOBS="$jobs" $targets) \
    >"$1.log" 2>&1 || { tail -n 30 "$1.log" >&2; echo "the build failed; its log: $1.log" >&2; exit 1; }
  echo "  took $(($(date +%s) - start)) s"
}
build "$work/first" 022 UTC C.UTF-8 0
build "$work/second/one/level/deeper" 077 Asia/Kamchatka POSIX 1

first=$work/first
second=$work/second/one/level/deeper
artefacts=""
for target in $targets; do
  case $target in
    package) artefacts="$artefacts build/$(cd "$first/build" && ls geksagraf_*.deb) build/SHA256SUMS" ;;
    windows)
      name=geksagraf-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$first/build-windows/CMakeCache.txt")
      artefacts="$artefacts build-windows/$name-windows-x64.zip build-windows/$name-setup.exe"
      artefacts="$artefacts build-windows/$name/geksagraf.exe build-windows/SHA256SUMS" ;;
    *) echo "check-reproducible.sh: no packages made by $target" >&2; exit 2 ;;
  esac
done
status=0
for artefact in $artefacts; do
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
