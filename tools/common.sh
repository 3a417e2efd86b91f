# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts share, read with `. tools/common.sh`: apt run as root, and a virtual display.
# shellcheck shell=sh disable=SC2034 # the variables set here are the callers'

APT_LOCK_SECONDS=600

# apt_get ARGS...: apt-get as root, through sudo when not run as root. sudo resets the
# environment: env carries debconf's choice across it, so that no question waits unseen on a
# terminal whose output goes elsewhere. Another apt run's dpkg lock is waited for that long.
apt_get() {
  if [ "$(id -u)" -eq 0 ]; then
    env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=$APT_LOCK_SECONDS "$@"
  else
    sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=$APT_LOCK_SECONDS "$@"
  fi
}

# start_xvfb FILE: a 1280 × 1024 virtual display on a free number, which Xvfb writes into FILE;
# sets `xvfb` to its process and `display` to its name (":N").
start_xvfb() {
  exec 3>"$1"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  exec 3>&-
  until [ -s "$1" ]; do
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; return 1; }
    sleep 0.1
  done
  display=:$(cat "$1")
}
