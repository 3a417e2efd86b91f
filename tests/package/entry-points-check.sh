#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The make entry points as a newcomer meets them, in a fresh clone of this checkout (its
# uncommitted changes included), with the packages `make run` needs already installed:
# - without a display `make run` says so within a second and builds nothing;
# - `make install` into a prefix the user cannot write says so, with the two ways out, first;
# - two `make run` at once both open the window, one waiting for the other's set-up, and leave
#   the tree up to date;
# - `make install PREFIX=...` puts the stripped program there, and `make uninstall` leaves the
#   prefix as it found it;
# - as root: after `sudo make install` in a user's checkout, the user's own `make install` still
#   works, and one `sudo make uninstall` removes both;
# - `make help` names the entry points.
# Nothing is installed outside a temporary folder, which is removed however the run ends.
#   tests/package/entry-points-check.sh SOURCE
set -eu
source=$1
# shellcheck source=tools/common.sh
. "$source/tools/common.sh"
# How long the clone's first `make run` may take to configure, build and open the window.
BUILD_TIMEOUT_SECONDS=600
NO_DISPLAY_MILLISECONDS=1000
TITLE='^ГЕКСАГРАФ$'

work=$(mktemp -d "${TMPDIR:-/tmp}/geksagraf-entry-points.XXXXXX")
xvfb=""
cleanup() {
  status=$?
  trap - EXIT INT TERM
  for pid in $(DISPLAY=${display:-} xdotool search --all --name "$TITLE" getwindowpid %@ 2>/dev/null); do
    kill "$pid" 2>/dev/null || true
  done
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

clone=$work/clone
git clone --quiet "$source" "$clone"
git -C "$source" diff --binary HEAD | git -C "$clone" apply --allow-empty
git -C "$source" ls-files -z --others --exclude-standard | (cd "$source" && tar --null -T - -cf -) | tar -xf - -C "$clone"

# The clone's make sees none of the make or the session this test runs in.
in_clone() {
  (cd "$clone" && env -i HOME="$HOME" PATH="$PATH" LC_ALL=C.UTF-8 JOBS=4 ${CI:+CI=$CI} "$@")
}

echo "make run without a display"
start=$(date +%s%N)
if in_clone make run >"$work/no-display.log" 2>&1; then
  fail "make run without a display succeeded"
fi
elapsed=$((($(date +%s%N) - start) / 1000000))
cat "$work/no-display.log"
grep -q "there is no display" "$work/no-display.log" || fail "make run did not say that there is no display"
grep -q "make test" "$work/no-display.log" || fail "make run did not say that make test needs no display"
[ "$elapsed" -le "$NO_DISPLAY_MILLISECONDS" ] || fail "make run took $elapsed ms to say there is no display"
[ ! -e "$clone/build" ] || fail "make run without a display made build/"

echo "make install into a prefix that is not the user's"
chmod 755 "$work"
mkdir "$work/system"
if [ "$(id -u)" -eq 0 ]; then
  as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
else
  as_user=""
  chmod 555 "$work/system"
fi
# shellcheck disable=SC2086 # the command that drops root, or nothing
if in_clone $as_user make install PREFIX="$work/system/usr" >"$work/not-ours.log" 2>&1; then
  fail "make install into $work/system/usr succeeded"
fi
cat "$work/not-ours.log"
grep -q "$work/system is not yours to write to" "$work/not-ours.log" || fail "make install did not say it needs root"
grep -q "sudo make install PREFIX=$work/system/usr" "$work/not-ours.log" || fail "make install gave no sudo line"
grep -q "make install PREFIX=~/.local" "$work/not-ours.log" || fail "make install gave no prefix of the user's own"
[ ! -e "$clone/build" ] || fail "make install made build/ before saying it needs root"

echo "two make run at once"
start_xvfb "$work/displayfd"
windows() {
  DISPLAY=$display xdotool search --all --onlyvisible --name "$TITLE" 2>/dev/null | wc -l
}
in_clone env DISPLAY="$display" make run >"$work/first.log" 2>&1 &
first=$!
in_clone env DISPLAY="$display" make run >"$work/second.log" 2>&1 &
second=$!
waited=0
until [ "$(windows)" -eq 2 ]; do
  if ! kill -0 "$first" 2>/dev/null || ! kill -0 "$second" 2>/dev/null ||
    [ "$waited" -ge $((BUILD_TIMEOUT_SECONDS * 10)) ]; then
    cat "$work/first.log" "$work/second.log"
    fail "two make run at once did not both open the window"
  fi
  sleep 0.1
  waited=$((waited + 1))
done
for pid in $(DISPLAY=$display xdotool search --all --onlyvisible --name "$TITLE" getwindowpid %@); do
  kill "$pid"
done
wait "$first" "$second" || true
cat "$work/first.log" "$work/second.log"
waits=$(cat "$work/first.log" "$work/second.log" | grep -c "^Waiting for the other make" || true)
[ "$waits" -eq 1 ] || fail "$waits of the two make run said they waited for the other, not one"
# What the programs' end by the signal makes make say is expected; nothing else may go wrong.
if grep -v "Terminated$" "$work/first.log" "$work/second.log" |
  grep -i -E "error|busy|getcwd|could not|premature|warning"; then
  fail "two make run at once went wrong"
fi
in_clone make program >"$work/after.log" 2>&1
[ "$(cat "$work/after.log")" = "ninja: no work to do." ] || {
  cat "$work/after.log"
  fail "after two make run at once the tree was not up to date"
}

echo "make install and make uninstall"
prefix=$work/home/.local
mkdir -p "$prefix/share/applications" "$prefix/bin"
: >"$prefix/share/applications/another.desktop"
find "$work/home" | sort >"$work/before"
in_clone make install PREFIX="$prefix" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  fail "make install PREFIX=$prefix failed"
}
cat "$work/install.log"
for f in bin/geksagraf share/applications/geksagraf.desktop \
  share/icons/hicolor/32x32/apps/geksagraf.png; do
  [ -f "$prefix/$f" ] || fail "make install did not install $f"
done
# What make uninstall will remove is what the install put down: every new file, and only those.
find "$prefix" ! -type d | sort >"$work/after"
comm -13 "$work/before" "$work/after" >"$work/new"
sed -n 's/^file //p' "$clone/build/installed-files" | sort | diff "$work/new" - ||
  fail "build/installed-files does not list what make install put down"
[ -x "$prefix/bin/geksagraf" ] || fail "the installed bin/geksagraf is not executable"
if readelf -S "$prefix/bin/geksagraf" | grep -q -F .symtab; then
  fail "the installed program is not stripped"
fi
in_clone make uninstall >"$work/uninstall.log" 2>&1 || {
  cat "$work/uninstall.log"
  fail "make uninstall failed"
}
cat "$work/uninstall.log"
find "$work/home" | sort | diff "$work/before" - || fail "make uninstall did not leave the prefix as it was"
in_clone make uninstall | grep -q "nothing was installed" || fail "a second make uninstall found something"
if [ "$(id -u)" -eq 0 ]; then
  echo "make install after sudo make install"
  # The checkout is a user's, who installs system-wide with sudo and then for themselves.
  chown -R 65534:65534 "$clone"
  system=$work/sudo/usr
  personal=$work/nobody/.local
  mkdir -p "$work/sudo" "$personal"
  chown 65534:65534 "$personal"
  in_clone env SUDO_USER=nobody make install PREFIX="$system" >"$work/sudo-install.log" 2>&1 || {
    cat "$work/sudo-install.log"
    fail "sudo make install failed"
  }
  [ -z "$(find "$clone" -user root)" ] || fail "sudo make install left root's files in the checkout: $(find "$clone" -user root)"
  # shellcheck disable=SC2086 # the command that drops root
  in_clone $as_user make install PREFIX="$personal" >"$work/after-sudo.log" 2>&1 || {
    cat "$work/after-sudo.log"
    fail "make install PREFIX=$personal after sudo make install failed"
  }
  for prefix in "$system" "$personal"; do
    grep -q "^file $prefix/bin/geksagraf$" "$clone/build/installed-files" ||
      fail "build/installed-files does not list $prefix/bin/geksagraf"
  done
  in_clone env SUDO_USER=nobody make uninstall >/dev/null
  [ -z "$(find "$work/sudo" "$personal" ! -type d)" ] || fail "make uninstall left files of both installs behind"
fi

echo "make help"
in_clone make help >"$work/help.log" 2>&1 || fail "make help failed"
for target in run check test install uninstall package; do
  grep -q "^make $target " "$work/help.log" || fail "make help does not name make $target"
done

echo "entry points: no display said at once, root said first, two runs at once, install and uninstall," \
  "install after sudo install, help"
