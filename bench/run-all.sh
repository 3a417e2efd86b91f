#!/bin/sh
# Runs every benchmark and prints each one's ratio against the baseline measured beside it.
set -eu
build=${1:-build}
here=$(dirname "$0")

"$build/bench/paint_bench" --benchmark_repetitions=7 --benchmark_report_aggregates_only=true \
  --benchmark_format=json --benchmark_out="$build/paint_bench.json" --benchmark_out_format=json >/dev/null
python3 "$here/ratio.py" "$build/paint_bench.json" BM_PaintHexagram BM_FullFill \
  "paint one figure / fill the raster" 1.8
