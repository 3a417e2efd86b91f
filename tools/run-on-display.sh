#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens the program on the user's display, or says plainly how to get one.
set -eu
program=$1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'MSG'
No display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.
Run `make run` from a desktop session, or on a virtual screen:
    xvfb-run -a -s "-screen 0 1280x800x24" make run
MSG
  exit 1
fi
exec "$program"
