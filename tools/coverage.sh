#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the unit, widget and layout tests and the fuzzers' seed corpora reach of the program's own
# code, by clang's source-based coverage: tools/coverage.sh BUILD (a tree configured with
# GEKSAGRAF_COVERAGE and FUZZ_SECONDS=0, as `make coverage` makes it). Prints llvm-cov's lines and
# branches per file, and leaves an annotated listing in BUILD/coverage/.
set -eu
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
profiles="$build/coverage/profiles"
rm -rf "$build/coverage"
mkdir -p "$profiles"

# The unit and widget tiers and the seeds, not the end-to-end tests (another process, on a screen);
# the soak is the widget tests' code again, ten thousand times.
LLVM_PROFILE_FILE="$profiles/%p-%m.profraw" ctest --test-dir "$build" --output-on-failure -j "${JOBS:-4}" \
  -L '^(unit|widget|fuzz)$' -E '^soak' \
  >"$build/coverage/ctest.log" 2>&1 || {
  cat "$build/coverage/ctest.log"
  exit 1
}
grep "tests passed" "$build/coverage/ctest.log"

llvm-profdata merge -sparse "$profiles"/*.profraw -o "$build/coverage/tests.profdata"
# The first program is named alone, the others each after -object.
objects=""
for program in "$build"/tests/*; do
  if [ ! -f "$program" ] || [ ! -x "$program" ]; then continue; fi
  objects="${objects:+$objects -object }$program"
done
# shellcheck disable=SC2086 # one word per program
set -- -instr-profile="$build/coverage/tests.profdata" $objects \
  "$source_dir/runtime" "$source_dir/hexagrams" "$source_dir/platform" "$source_dir/ui"
llvm-cov report -show-region-summary=false -show-instantiation-summary=false -show-functions=false \
  -path-equivalence=/,/ "$@" | sed "s|$source_dir/||"
llvm-cov show -show-branches=count -format=text -output-dir="$build/coverage/listing" "$@"
echo "coverage: the lines and branches each file misses are marked in $build/coverage/listing/"
