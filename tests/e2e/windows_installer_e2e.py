# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows installer under wine: a silent per-machine install with a complete uninstall
entry; installing or uninstalling while the program runs changes nothing, ends with a status
and says why; a silent uninstall by the entry's own command leaves nothing behind on drive C or
in the registry. main_window_e2e.py runs on the installed program in between, when this module
is named after it (tools/test-windows.sh)."""
import os

import pytest

import wine
from desktop import Desktop

PUBLISHER = "The ГЕКСАГРАФ developers"
# What the installer and the uninstaller end with when they find the program running: Windows'
# ERROR_SHARING_VIOLATION.
STATUS_RUNNING = 32


def test_installs(installation, windows_probe):
    program = installation.installed()
    done = installation.done
    assert done.returncode == 0, f"the installer ended with {done.returncode}: {done.stderr}"
    assert os.path.isfile(program), f"no {program}"
    assert os.path.isfile(installation.shortcut), "no Start-menu entry"
    with open(installation.shortcut, "rb") as f:
        link = f.read()
    assert "geksagraf.exe".encode("utf-16-le") in link or b"geksagraf.exe" in link, \
        "the entry does not point at the program"
    entry = windows_probe.entry()
    assert entry is not None, "no uninstall entry"
    assert "uninstall.exe" in entry.get("QuietUninstallString", ""), entry
    assert entry.get("Publisher") == PUBLISHER, entry
    installed = sum(os.path.getsize(os.path.join(top, n)) for top, _, names in os.walk(installation.target)
                    for n in names)
    assert abs(int(entry.get("EstimatedSize", 0)) - installed / 1024) < 16, \
        f"EstimatedSize {entry.get('EstimatedSize')} KiB for {installed / 1024:.0f} KiB installed"


@pytest.fixture
def running_installed(installation):
    """The installed program running on a desktop of its own."""
    desktop = Desktop(installation.installed(), env=wine.env(installation.prefix))
    try:
        desktop.start()
        yield desktop
    finally:
        desktop.close()


def test_running_program_stops_install_and_uninstall(installation, windows_probe, running_installed):
    before = wine.files(installation.drive)
    stamp = os.stat(installation.program).st_mtime_ns
    again = wine.run(installation.prefix, installation.copy, "/S")
    assert again.returncode == STATUS_RUNNING, f"installed over the running program: {again.returncode}"
    assert "запущен" in again.stdout + again.stderr, f"the installer did not say why: {again.stdout}{again.stderr}"
    assert os.stat(installation.program).st_mtime_ns == stamp, "the running program was written over"

    status, said = windows_probe.uninstall()
    assert status == STATUS_RUNNING, f"uninstalled under the running program: {status}: {said}"
    assert "запущен" in said, f"the uninstaller did not say why: {said}"
    assert wine.files(installation.drive) == before, "the uninstaller took something away"
    assert windows_probe.entry() is not None, "the uninstall entry went"
    assert running_installed.app.poll() is None, "the program was ended"


def test_uninstalls_leaving_nothing(installation, windows_probe):
    installation.installed()
    status, said = windows_probe.uninstall()
    assert status == 0, f"the uninstaller ended with {status}: {said}"
    installation.wait()
    left = sorted(wine.files(installation.drive) - installation.before)
    assert not left, f"left after uninstalling: {left}"
    assert windows_probe.entry() is None, "the uninstall entry stayed"
    assert wine.run(installation.prefix, "reg", "query", wine.UNINSTALL_KEY).returncode != 0, "the uninstall entry stayed"
