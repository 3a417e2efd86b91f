#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The one line that ends `make test`: for each tree, how many of its tests passed, and the
# whole run's time, from the JUnit report ctest left in each tree (none: it did not build).
#   tools/test-verdict.sh START-SECONDS BUILD...
set -eu
start=$1
shift
verdict=passed
trees=""
for build in "$@"; do
  report=$build/test-results.xml
  if [ ! -f "$report" ]; then
    verdict=FAILED
    trees="$trees; $build/ did not build"
    continue
  fi
  # ctest writes the counts as the testsuite's attributes, one a line.
  count() { sed -n "s/^[[:space:]]*$1=\"\([0-9]*\)\".*/\1/p" "$report" | head -n 1; }
  tests=$(count tests)
  failed=$(count failures)
  skipped=$(count skipped)
  [ "$failed" -eq 0 ] || verdict=FAILED
  trees="$trees; $build/ $((tests - failed - skipped)) of $tests passed"
  [ "$failed" -eq 0 ] || trees="$trees, $failed failed"
  [ "$skipped" -eq 0 ] || trees="$trees, $skipped not run"
done
seconds=$(($(date +%s) - start))
echo "make test $verdict: ${trees#; }; in $((seconds / 60)) min $((seconds % 60)) s"
