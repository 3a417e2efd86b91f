#!/bin/sh
# Checks the whole tree: C++ formatting (.clang-format), the shell scripts (shellcheck) and
# the Python (pyflakes). Prints what is wrong and fails on any of it; `make format` mends the first.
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

# shellcheck disable=SC2046
check "C++ format" clang-format --dry-run --Werror $(files '*.cpp' '*.h')
# shellcheck disable=SC2046
check "shell scripts" shellcheck $(files '*.sh') .ci/run
# shellcheck disable=SC2046
check "Python" pyflakes3 $(files '*.py')
echo "lint: $((3 - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
