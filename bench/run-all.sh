#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark; each prints its ratio against a baseline measured in the same run.
set -eu
build=${1:-build}
here=$(dirname "$0")
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"

# The figure box's size as the main window's layout gives it: x y width height.
# shellcheck disable=SC2046  # four numbers, split on purpose
set -- $(python3 "$here/../tools/layout.py" MainForm DrawBox)
"$build/bench/paint_bench" --benchmark_repetitions=7 --benchmark_report_aggregates_only=true \
  --benchmark_format=json --benchmark_out="$build/paint_bench.json" --benchmark_out_format=json "$3" "$4" >/dev/null
python3 "$here/ratio.py" "$build/paint_bench.json" BM_PaintHexagram BM_FullFill \
  "paint one figure / fill the raster" 1.8

python3 "$here/decode_bench.py" "$build" "$here/../resources/pictures"
python3 "$here/startup_bench.py" "$build"

"$build/bench/ui_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json --benchmark_out="$build/ui_bench.json" --benchmark_out_format=json \
  >/dev/null 2>&1
python3 "$here/report.py" "$build/ui_bench.json" \
  "BM_EnterToFigurePainted=Enter to the figure repainted (goal < 2000 us)" \
  "BM_AboutClickToPainted/1=About click to both pictures painted, first time (decodes)" \
  "BM_AboutClickToPainted/0=About click to both pictures painted, again"
