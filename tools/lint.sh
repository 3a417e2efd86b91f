#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the whole tree: C++ formatting (.clang-format), the shell scripts (shellcheck), the
# Python (pyflakes) and every file's licence and copyright (reuse). Prints what is wrong and
# fails on any of it; `make format` mends the first.
set -u
cd "$(dirname "$0")/.." || exit 1
failed=0
check() {
  name=$1
  shift
  if "$@"; then
    echo "lint: $name passed"
  else
    echo "lint: $name failed" >&2
    failed=$((failed + 1))
  fi
}
files() { git ls-files -- "$@"; }
# reuse prints its whole report only when something is wrong.
licences() {
  report=$(reuse lint 2>&1) || {
    printf '%s\n' "$report" >&2
    return 1
  }
}

# shellcheck disable=SC2046
check "C++ format" clang-format --dry-run --Werror $(files '*.cpp' '*.h')
# shellcheck disable=SC2046
check "shell scripts" shellcheck -x $(files '*.sh') .ci/run
# shellcheck disable=SC2046
check "Python" pyflakes3 $(files '*.py')
check "licences" licences
echo "lint: $((4 - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
