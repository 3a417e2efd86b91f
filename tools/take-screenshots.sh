#!/bin/sh
# Redraws the screenshots in docs/ from the real program on a virtual desktop.
set -eu
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
# The system's Python: the end-to-end helpers use Debian's pyatspi.
/usr/bin/python3 "$top/tests/e2e/main_window_e2e.py" "$build/geksagraf" "$shots"
/usr/bin/python3 "$top/tests/e2e/about_window_e2e.py" "$build/geksagraf" "$shots"
# The windows' outer rectangles under openbox's default theme.
convert "$shots/main-before.png" -crop 643x319+219+171 +repage "$top/docs/main-window.png"
convert "$shots/main-after.png" -crop 643x319+219+171 +repage "$top/docs/main-window-12.png"
convert "$shots/about.png" -crop 540x330+210+171 +repage "$top/docs/about-window.png"
