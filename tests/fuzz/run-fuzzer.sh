#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a fuzz target for a while from its seeds: run-fuzzer.sh TARGET SEEDS SECONDS [DICTIONARY]
# With SECONDS 0 it runs each seed once and no more.
# New inputs go to a scratch corpus beside the build, never into the seeds.
set -u
target=$1
seeds=$2
seconds=$3
dictionary=${4:+-dict=$4}
name=$(basename "$target")
work="$(dirname "$target")/corpus-$name"
mkdir -p "$work"
log="$work.log"
if [ "$seconds" -eq 0 ]; then
  "$target" -timeout=10 -rss_limit_mb=2048 "$seeds"/* >"$log" 2>&1
else
  # shellcheck disable=SC2086 # no dictionary is no word
  "$target" $dictionary -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work-" "$work" "$seeds" >"$log" 2>&1
fi
status=$?
tail -n 15 "$log"
if [ "$status" -ne 0 ]; then
  echo "$name: 0 passed, 1 failed (the failing input is beside $work)"
  exit "$status"
fi
echo "$name: 1 passed, 0 failed"
