#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens the program on the user's display, or says plainly that there is none and what to do.
#   tools/run-on-display.sh --check      only the check: `make run` asks it before anything else
#   tools/run-on-display.sh PROGRAM
set -eu
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  [ "$1" = --check ] || exec "$1"
  exit 0
fi

# The X display of a desktop session this user is logged in at on this machine, seen from
# another login (a text console, ssh): a process of theirs in another session that has one,
# and the authority file it reaches it with.
NO_SESSION=4294967295
desktop_display() {
  [ "$(id -u)" -ne 0 ] || return 0
  read -r here 2>/dev/null </proc/self/sessionid || here=$NO_SESSION
  # This user's processes, found in one pass (POSIX sh has no test of a file's owner).
  while read -r p; do
    read -r session 2>/dev/null <"$p/sessionid" || continue
    if [ "$session" = "$here" ] || [ "$session" = $NO_SESSION ]; then continue; fi
    display=$(tr '\0' '\n' <"$p/environ" 2>/dev/null | sed -n 's/^DISPLAY=//p')
    number=${display#*:}
    if [ -z "$display" ] || [ ! -S "/tmp/.X11-unix/X${number%.*}" ]; then continue; fi
    authority=$(tr '\0' '\n' <"$p/environ" 2>/dev/null | sed -n 's/^XAUTHORITY=//p')
    echo "DISPLAY=$display${authority:+ XAUTHORITY=$authority}"
    return 0
  done <<EOF
$(find /proc -mindepth 1 -maxdepth 1 -name '[0-9]*' -user "$(id -u)" 2>/dev/null)
EOF
}

hint=$(desktop_display)
{
  echo "make run: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)."
  if [ -n "$hint" ]; then
    echo "Your desktop session on this machine has one; to open the window there:"
    echo "    $hint make run"
  else
    echo "Run it in a terminal of a desktop session."
  fi
  echo "Without a screen, \`make test\` runs the program on virtual ones and needs no display."
} >&2
exit 1
