#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The picture comparison is loose enough for another release's fonts, but not for one letter:
# the committed files pass, and so does the title saved again; the title with its smallest
# word erased fails.
set -eu
compare=$1
committed=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cp -r "$committed/icons" "$committed/pictures" "$out/"
"$compare" "$out" "$committed" >/dev/null

convert "$committed/pictures/title.jpg" -quality 92 "$out/pictures/title.jpg"
"$compare" "$out" "$committed" >/dev/null

# The "в" that begins the title's last line.
convert "$committed/pictures/title.jpg" -fill white -draw "rectangle 118,208 136,240" -quality 92 \
  "$out/pictures/title.jpg"
if "$compare" "$out" "$committed" >/dev/null 2>&1; then
  echo "the title with a letter erased still passes the comparison" >&2
  exit 1
fi
echo "resource comparison: 3 passed, 0 failed"
