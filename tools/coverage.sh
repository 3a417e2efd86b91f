#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the unit, widget and end-to-end tests and the fuzzers' seed corpora reach of the program's
# own code, by clang's source-based coverage: tools/coverage.sh BUILD (a tree configured with
# GEKSAGRAF_COVERAGE and FUZZ_SECONDS=0, as `make coverage` makes it). The end-to-end tests run
# the tree's own program, built with coverage too: each run of it leaves a profile, merged with
# the tests' own. Prints llvm-cov's lines and branches per file, and leaves an annotated listing
# in BUILD/coverage/.
set -eu
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
profiles="$build/coverage/profiles"
rm -rf "$build/coverage"
mkdir -p "$profiles"
# The Wayland tests run a compositor and the program as nobody when run as root: they write here too.
chmod 1777 "$profiles"

# Every tier that runs our code: the soak is the widget tests' code again, ten thousand times,
# and the package tests build and run other trees, with profiles of their own or none.
LLVM_PROFILE_FILE="$profiles/%p-%m.profraw" ctest --test-dir "$build" --output-on-failure -j "${JOBS:-4}" \
  -L '^(unit|widget|fuzz|e2e)$' -E '^soak' \
  >"$build/coverage/ctest.log" 2>&1 || {
  cat "$build/coverage/ctest.log"
  exit 1
}
grep "tests passed" "$build/coverage/ctest.log"

llvm-profdata merge -sparse "$profiles"/*.profraw -o "$build/coverage/tests.profdata"
# The first program is named alone, the others each after -object.
objects=""
# The bell counter is the tests' own tool, stopped by a signal, so it leaves no profile.
for program in "$build"/geksagraf "$build"/tests/*; do
  if [ ! -f "$program" ] || [ ! -x "$program" ] || [ "${program##*/}" = bell-counter ]; then continue; fi
  objects="${objects:+$objects -object }$program"
done
# shellcheck disable=SC2086 # one word per program
set -- -instr-profile="$build/coverage/tests.profdata" $objects \
  "$source_dir/runtime" "$source_dir/hexagrams" "$source_dir/platform" "$source_dir/ui"
# An inline function of our headers that a program includes but never calls is in its coverage
# map with an empty placeholder (hash 0), so that its lines show as missed there; the programs
# that call it carry its real counts. llvm-cov counts each placeholder whose name has real counts
# elsewhere as "mismatched data": said here for what it is, in place of its warning.
llvm-cov report -show-region-summary=false -show-instantiation-summary=false -show-functions=false \
  -path-equivalence=/,/ "$@" 2>"$build/coverage/report.err" | sed "s|$source_dir/||"
placeholders=$(llvm-cov report -dump "$@" 2>&1 >/dev/null | grep -c "hash-mismatch: .* with hash = 0x0$" || true)
mismatched=$(llvm-cov report -dump "$@" 2>&1 >/dev/null | grep -c "hash-mismatch:" || true)
grep -v "functions have mismatched data" "$build/coverage/report.err" >&2 || true
if [ "$mismatched" -ne "$placeholders" ]; then
  echo "coverage: $((mismatched - placeholders)) functions' profiles do not match their programs:" >&2
  llvm-cov report -dump "$@" 2>&1 >/dev/null | grep "hash-mismatch:" | grep -v "with hash = 0x0$" >&2
  exit 1
fi
echo "coverage: $placeholders inline functions are counted in the programs that call them, not in those that only include them"
llvm-cov show -show-branches=count -format=text -output-dir="$build/coverage/listing" "$@" 2>"$build/coverage/show.err"
grep -v "functions have mismatched data" "$build/coverage/show.err" >&2 || true
echo "coverage: the lines and branches each file misses are marked in $build/coverage/listing/"
