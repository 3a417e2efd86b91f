#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Packages the built program as a .deb with CPack, and writes SHA256SUMS beside it.
#   tools/package-deb.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
rm -f "$build"/geksagraf_*.deb "$build/SHA256SUMS"
# CPack gives the package's folders and its ar members the modes it creates them with.
umask 022
# CPack's progress and dpkg-shlibdeps' notes go to the log; the terminal gets the file's name.
(cd "$build" && cpack) >"$build/cpack.log" 2>&1 || { cat "$build/cpack.log" >&2; exit 1; }
(cd "$build" && sha256sum geksagraf_*.deb >SHA256SUMS)
ls "$build"/geksagraf_*.deb
