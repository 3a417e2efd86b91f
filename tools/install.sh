#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `make install` and `make uninstall`: the stripped program and its desktop files into a prefix,
# and out again, exactly what went in.
#   tools/install.sh check PREFIX            says, before anything is built, when PREFIX needs root
#   tools/install.sh as-owner COMMAND...     runs COMMAND as the checkout's owner under sudo, so
#                                            that `sudo make install` leaves no root's files in it
#   tools/install.sh install BUILD PREFIX    installs what BUILD holds into PREFIX
#   tools/install.sh uninstall BUILD         removes what those installs put down
# What an install put down (its files, and the folders it had to make) is listed in
# BUILD/installed-files; installs into more than one prefix add to the list.
set -eu

# The nearest folder on the way to $1 that already exists.
existing() {
  path=$1
  until [ -e "$path" ]; do path=$(dirname "$path"); done
  echo "$path"
}

# PREFIX as a path from /: a ~ that no shell expanded, or a relative one, made whole.
absolute() {
  case $1 in
  "~" | "~"/*) echo "$HOME${1#"~"}" ;;
  /*) echo "$1" ;;
  *) echo "$(pwd)/$1" ;;
  esac
}

writable() {
  [ "$(id -u)" -eq 0 ] || [ -w "$(existing "$1")" ]
}

case $1 in
check)
  prefix=$(absolute "$2")
  for place in "$prefix" "$prefix/bin" "$prefix/share"; do
    writable "$place" && continue
    cat >&2 <<MSG
make install: $(existing "$place") is not yours to write to (it needs root). Either
    sudo make install${PREFIX:+ PREFIX=$2}
or, for yourself alone:
    make install PREFIX=~/.local
MSG
    exit 1
  done
  ;;
as-owner)
  shift
  owner=$(stat -c %U .)
  if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" = "$owner" ] && [ "$owner" != root ]; then
    exec runuser -u "$owner" -- "$@"
  fi
  exec "$@"
  ;;
install)
  build=$2
  prefix=$(absolute "$3")
  stage=$build/install-stage
  manifest=$build/installed-files
  if [ -e "$manifest" ] && [ ! -w "$manifest" ]; then
    echo "make install: $manifest is $(stat -c %U "$manifest")'s, not yours; give it back with" >&2
    echo "    sudo chown $(id -un) $manifest" >&2
    exit 1
  fi
  rm -rf "$stage"
  "$0" as-owner env DESTDIR="$(pwd)/$stage" cmake --install "$build" --strip --prefix "$prefix" >/dev/null
  touch "$manifest"
  # The prefix's own folders that are not there yet are made, and listed, one by one.
  path=$(existing "$prefix")
  rest=${prefix#"$path"}
  while [ -n "$rest" ]; do
    rest=${rest#/}
    path=$path/${rest%%/*}
    case $rest in */*) rest=/${rest#*/} ;; *) rest="" ;; esac
    mkdir "$path"
    echo "folder $path" >>"$manifest"
  done
  # Folders come before what is in them.
  (cd "$stage$prefix" && find . -mindepth 1 | sort) | while read -r entry; do
    from=$stage$prefix/${entry#./}
    to=$prefix/${entry#./}
    if [ -d "$from" ] && [ ! -L "$from" ]; then
      [ -d "$to" ] && continue
      mkdir "$to"
      echo "folder $to" >>"$manifest"
    else
      rm -f "$to"
      cp -P --preserve=mode,timestamps "$from" "$to"
      echo "file $to" >>"$manifest"
    fi
  done
  sort -u -o "$manifest" "$manifest"
  # The list stays the build folder's owner's, so that a later install without sudo adds to it.
  [ "$(id -u)" -ne 0 ] || chown --reference="$build" "$manifest"
  count=$(find "$stage$prefix" ! -type d | wc -l)
  rm -rf "$stage"
  echo "Installed $prefix/bin/geksagraf with its desktop entry, icons, AppStream data and licence" \
    "($count files; \`make uninstall\` removes them)."
  ;;
uninstall)
  build=$2
  manifest=$build/installed-files
  if [ ! -s "$manifest" ]; then
    echo "make uninstall: nothing was installed from this checkout ($manifest lists nothing)."
    exit 0
  fi
  while read -r kind path; do
    writable "$(dirname "$path")" && continue
    echo "make uninstall: $(dirname "$path") is not yours to write to: sudo make uninstall" >&2
    exit 1
  done <"$manifest"
  files=0
  kept=""
  while read -r kind path; do
    [ "$kind" = file ] || continue
    rm -f "$path"
    files=$((files + 1))
  done <"$manifest"
  # The deepest folders first; one that holds something else now stays.
  folders=$(sed -n 's/^folder //p' "$manifest" | sort -r)
  while read -r path; do
    [ -z "$path" ] || rmdir "$path" 2>/dev/null || kept="$kept $path"
  done <<EOF
$folders
EOF
  rm -f "$manifest"
  echo "Removed the $files installed files${kept:+; kept the folders$kept, which hold other files now}."
  ;;
*)
  echo "install.sh: no command named $1" >&2
  exit 2
  ;;
esac
