#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the README's two commands in a fresh Debian root, as a user with sudo would:
# `make run` on a virtual display (the window must open, and a second, up-to-date run must be
# quiet), then `make test`; then that release's .deb: `make package-check`, and built twice.
#   tools/test-in-debian.sh SUITE        (forky for Debian testing, trixie for 13, bookworm for 12)
# The root holds only git, make, sudo and ca-certificates. mmdebstrap makes it from the archive
# this machine's apt uses; its tarball is kept in the cache and reused. It tests the committed
# HEAD of this checkout. It mounts /proc, /sys and /dev into the root (a user's run asks sudo for
# that), and unmounts and deletes everything again however the run ends.
set -eu
suite=$1
top=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/common.sh
. "$top/tools/common.sh"
cache=${GEKSAGRAF_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/geksagraf}
tarball=$cache/$suite-base.tar
user=tester
# How long `make run` may take to install, build and open its window; how many lines an
# up-to-date `make run` may print before the window opens.
RUN_TIMEOUT_SECONDS=1200
QUIET_RUN_LINES=3

# Making the root and mounting into it needs root: a user's run asks sudo for itself, keeping
# the user's cache and CI's setting.
if [ "$(id -u)" -ne 0 ]; then
  echo "test-in-debian.sh: making and mounting the root needs root; asking sudo"
  mkdir -p "$cache"
  exec sudo env GEKSAGRAF_CACHE="$cache" ${CI:+CI=$CI} "$0" "$@"
fi

# The archive of this machine's own suites, as apt has them: "URI SUITE COMPONENT" per line.
# shellcheck source=/dev/null
host=$(. /etc/os-release && echo "$VERSION_CODENAME")
archives() {
  # shellcheck disable=SC2016 # apt's own field names, not the shell's
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' |
    awk -v host="$host" -v suite="$suite" '
      $2 == host || $2 == host "-updates" || $2 == host "-security" {
        sub("^" host, suite, $2); print }' | sort -u
}

# Testing's Release file is good for a week only; on a frozen mirror or snapshot it has
# expired, and apt refuses it unless told not to check. The root keeps the setting (mmdebstrap
# writes its --aptopt into the root's apt.conf.d) for the installs that follow.
check_valid_until=""
case $suite in
  forky | testing | sid | unstable) check_valid_until=false ;;
esac

if [ ! -s "$tarball" ]; then
  mkdir -p "$cache"
  set --
  while read -r uri release component; do
    set -- "$@" "deb $uri $release $component"
  done <<EOF
$(archives)
EOF
  [ $# -gt 0 ] || { echo "test-in-debian.sh: no Debian archive in apt's sources (try apt-get update)" >&2; exit 1; }
  echo "Making a Debian $suite root from $*"
  mmdebstrap --quiet --variant=minbase --include=git,make,sudo,ca-certificates \
    ${check_valid_until:+"--aptopt=Acquire::Check-Valid-Until \"$check_valid_until\""} \
    "$suite" "$cache/$suite-base.part.tar" "$@"
  mv "$cache/$suite-base.part.tar" "$tarball"
  # The cache stays the user's own.
  [ -z "${SUDO_UID:-}" ] || chown "$SUDO_UID:${SUDO_GID:-}" "$tarball"
fi

root=$(mktemp -d "${TMPDIR:-/var/tmp}/geksagraf-$suite.XXXXXX")
xvfb=""
cleanup() {
  status=$?
  trap - EXIT INT TERM
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  # Whatever still runs inside the root holds its mounts.
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && kill -9 "${p#/proc/}" 2>/dev/null
  done
  awk -v r="$root/" 'index($2, r) == 1 { print $2 }' /proc/mounts | sort -r | while read -r m; do
    umount "$m" 2>/dev/null || umount -l "$m"
  done
  rm -rf --one-file-system "$root"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

tar -xf "$tarball" -C "$root"
mount -t proc proc "$root/proc"
mount --bind /sys "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs tmpfs "$root/dev/shm"
mount -t tmpfs tmpfs "$root/tmp"
cp /etc/resolv.conf /etc/hosts "$root/etc/"

chroot "$root" useradd --create-home --shell /bin/sh "$user"
echo "$user ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
# The checkout may be a user's, which git will not read for root unless told it is safe.
safe=$(mktemp)
git config --file "$safe" safe.directory '*'
GIT_CONFIG_GLOBAL=$safe git clone --quiet "$top" "$root/home/$user/geksagraf"
rm -f "$safe"
chroot "$root" chown -R "$user:$user" "/home/$user/geksagraf"

# Runs a command as the user in the clone, with nothing of this machine's environment but CI.
as_user() {
  chroot "$root" runuser -u "$user" -- env -i HOME="/home/$user" PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    ${CI:+CI=$CI} ${DISPLAY:+DISPLAY=$DISPLAY} sh -c "cd ~/geksagraf && $1"
}

# make run opens the window on a display of this machine's; the root reaches the server over
# its abstract socket.
start_xvfb "$root/tmp/displayfd"
DISPLAY=$display
export DISPLAY

window_opens() {
  log=$1
  as_user "make run" >"$log" 2>&1 &
  run=$!
  waited=0
  until window=$(xdotool search --all --onlyvisible --name '^ГЕКСАГРАФ$' 2>/dev/null | head -n 1) && [ -n "$window" ]; do
    if ! kill -0 "$run" 2>/dev/null || [ "$waited" -ge $((RUN_TIMEOUT_SECONDS * 10)) ]; then
      cat "$log" >&2
      echo "Debian $suite: make run opened no window" >&2
      return 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  lines_before_window=$(wc -l <"$log")
  kill "$(xdotool getwindowpid "$window")"
  wait "$run" || true
}

echo "Debian $suite: make run in a fresh root"
window_opens "$root/tmp/first-run.log"
window_opens "$root/tmp/second-run.log"
lines=$lines_before_window
if [ "$lines" -gt "$QUIET_RUN_LINES" ]; then
  cat "$root/tmp/second-run.log" >&2
  echo "Debian $suite: an up-to-date make run printed $lines lines" >&2
  exit 1
fi
echo "Debian $suite: make run opened the window; up to date, it printed $lines lines"

kill "$xvfb"
xvfb=""
unset DISPLAY
# The tests, then the .deb this release builds: lintian's view of it, installed and tried, and
# built twice. Each runs even when one before it failed, so that one run shows all that fails.
failed=""
for step in "make test" "make package-check" "tools/check-reproducible.sh package"; do
  echo "Debian $suite: $step"
  as_user "$step" || failed="$failed, $step"
done
[ -z "$failed" ] || { echo "Debian $suite: failed: ${failed#, }" >&2; exit 1; }
