#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The committed icon and pictures are what the generator draws.
set -eu
generator=$1
compare=$2
committed=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
XDG_RUNTIME_DIR=$out "$generator" "$out"
"$compare" "$out" "$committed"
