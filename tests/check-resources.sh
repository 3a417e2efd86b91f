#!/bin/sh
# The committed icon and pictures are exactly what the generator draws.
set -eu
generator=$1
committed=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
XDG_RUNTIME_DIR=$out "$generator" "$out"
for f in icons/geksagraf.png icons/geksagraf.svg icons/geksagraf.ico icons/geksagraf.icns \
         pictures/trigrams.jpg pictures/title.jpg; do
  cmp "$out/$f" "$committed/$f" || { echo "$f differs from what tools/make-resources draws" >&2; exit 1; }
done
echo "resources: 6 passed, 0 failed"
