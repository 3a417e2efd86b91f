#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Redraws the screenshots in docs/ from the real program on a virtual desktop.
set -eu
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
# The system's Python: the end-to-end helpers use Debian's pyatspi.
# The two tests that leave the shots.
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 -m pytest -q "$top/tests/e2e/main_window_e2e.py" \
  "$top/tests/e2e/about_window_e2e.py" -k "opens_as_laid_out or test_about" \
  --program="$build/geksagraf" --screenshots="$shots"

# The frame openbox's default theme puts around a client area, and the margin around the About shot.
frame_side=1
frame_top=21
frame_bottom=1
margin=18

layout() { python3 "$top/tools/layout.py" "$@"; }
# shellcheck disable=SC2046  # each reads four numbers, split on purpose
{
  set -- $(layout MainForm); main_left=$1 main_top=$2 main_width=$3 main_height=$4
  set -- $(layout AboutForm); about_left=$1 about_top=$2 about_width=$3 about_height=$4
  set -- $(layout MainForm AboutButton); button_x=$1
}

# The main window's outer rectangle.
main_crop=$((main_width + 2 * frame_side))x$((main_height + frame_top + frame_bottom))+$main_left+$main_top
# The About window's, widened to the main window's top and its About button.
about_x=$((main_left + frame_side + button_x - margin))
about_right=$((about_left + about_width + 2 * frame_side + margin))
about_bottom=$((about_top + about_height + frame_top + frame_bottom + margin))
about_crop=$((about_right - about_x))x$((about_bottom - main_top))+$about_x+$main_top

convert "$shots/main-before.png" -crop "$main_crop" +repage "$top/docs/main-window.png"
convert "$shots/main-after.png" -crop "$main_crop" +repage "$top/docs/main-window-12.png"
convert "$shots/about.png" -crop "$about_crop" +repage "$top/docs/about-window.png"
