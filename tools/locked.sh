#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command under the lock of a build folder, so that two makes in one checkout (two
# terminals, an editor's build beside a shell) take turns at apt, configure and build instead of
# breaking each other's tree; the second says that it waits.
#   tools/locked.sh FOLDER COMMAND [ARG...]
set -eu
folder=$1
shift
lock=$folder/.lock
mkdir -p "$folder"
[ -e "$lock" ] || : >"$lock"
# Read-only, so that a lock file left by `sudo make install` still serves the user.
exec 9<"$lock"
if ! flock -n 9; then
  echo "Waiting for the other make in this checkout to finish with $folder/ ..." >&2
  flock 9
fi
exec "$@"
