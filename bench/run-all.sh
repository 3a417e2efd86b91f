#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark. Two have goals: start-up at parity with the floor (a plain Qt window
# drawing the same first frame) and memory within half a megabyte of it, on a desktop's buses;
# the rest are figures. Every benchmark runs; then, when any goal was missed, the missed ones are
# named again and the status is 1.
set -eu
build=${1:-build}
here=$(dirname "$0")
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
results=$runtime/results
# Every measurement on the same two cores (of those this run may use, unless named).
GEKSAGRAF_BENCH_CPUS=${GEKSAGRAF_BENCH_CPUS:-$(python3 -c 'import os; print(",".join(map(str, sorted(os.sched_getaffinity(0))[-2:])))')}
export GEKSAGRAF_BENCH_CPUS
pinned() { taskset -c "$GEKSAGRAF_BENCH_CPUS" "$@"; }

benchmarks() {
  # The figure box's size as the main window's layout gives it: x y width height.
  # shellcheck disable=SC2046  # four numbers, split on purpose
  set -- $(python3 "$here/../tools/layout.py" MainForm DrawBox)
  pinned "$build/bench/paint_bench" --benchmark_repetitions=7 --benchmark_report_aggregates_only=true \
    --benchmark_format=json --benchmark_out="$build/paint_bench.json" --benchmark_out_format=json "$3" "$4" >/dev/null
  python3 "$here/ratio.py" "$build/paint_bench.json" BM_PaintHexagram BM_FullFill \
    "paint one figure / fill the raster"

  pinned python3 "$here/decode_bench.py" "$build" "$here/../resources/pictures"
  python3 "$here/startup_bench.py" "$build"
  echo "the program's file, stripped: $(strip -o "$runtime/geksagraf" "$build/geksagraf" && du -k "$runtime/geksagraf" | cut -f1) kB"

  pinned "$build/bench/ui_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json --benchmark_out="$build/ui_bench.json" --benchmark_out_format=json \
    >/dev/null 2>&1
  python3 "$here/report.py" "$build/ui_bench.json" \
    "BM_EnterToFigurePainted=Enter to the figure repainted" \
    "BM_AboutClickToPainted/1=About click to both pictures painted, first time (decodes)" \
    "BM_AboutClickToPainted/0=About click to both pictures painted, again"
}

( benchmarks; : >"$runtime/ran" ) 2>&1 | tee "$results"
# A benchmark that stops before its figures is a failure too.
[ -e "$runtime/ran" ] || echo "FAILED: the benchmarks stopped before their end" >>"$results"
missed=$(grep -E "MISSES|^FAILED" "$results" || true)
if [ -n "$missed" ]; then
  echo
  echo "make bench: missed $(echo "$missed" | wc -l) of its goals:"
  echo "$missed" | sed 's/^/  /'
  exit 1
fi
