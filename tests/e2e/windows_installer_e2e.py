# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows installer under wine: a silent per-machine install, and a silent uninstall that
leaves nothing behind on drive C or in the registry. main_window_e2e.py runs on the installed
program in between, when this module is named after it (tools/test-windows.sh)."""
import os

import wine


def test_installs(installation):
    program = installation.installed()
    done = installation.done
    assert done.returncode == 0, f"the installer ended with {done.returncode}: {done.stderr}"
    assert os.path.isfile(program), f"no {program}"
    assert os.path.isfile(installation.shortcut), "no Start-menu entry"
    with open(installation.shortcut, "rb") as f:
        link = f.read()
    assert "geksagraf.exe".encode("utf-16-le") in link or b"geksagraf.exe" in link, \
        "the entry does not point at the program"
    entry = wine.run(installation.prefix, "reg", "query", wine.UNINSTALL_KEY)
    assert entry.returncode == 0 and "uninstall.exe" in entry.stdout, f"no uninstall entry: {entry.stdout}"


def test_uninstalls_leaving_nothing(installation):
    installation.installed()
    done = installation.uninstall()
    assert done.returncode == 0, f"the uninstaller ended with {done.returncode}: {done.stderr}"
    left = sorted(wine.files(installation.drive) - installation.before)
    assert not left, f"left after uninstalling: {left}"
    assert wine.run(installation.prefix, "reg", "query", wine.UNINSTALL_KEY).returncode != 0, "the uninstall entry stayed"
