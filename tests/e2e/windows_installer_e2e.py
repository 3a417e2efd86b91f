# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows installer under wine: a silent per-machine install, the installed program end to
end, a silent uninstall, and nothing left behind on drive C or in the registry."""
import os
import subprocess
import sys

import main_window_e2e
from desktop import check

TITLE = "ГЕКСАГРАФ"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\geksagraf"
# Wine's own bookkeeping, which changes whatever runs.
SCRATCH = ("windows/temp", "windows/logs", "users/root/Temp", "users/root/AppData/Local/Temp")


def wine(env, *args, timeout=120):
    return subprocess.run(["wine", *args], env=env, capture_output=True, text=True, timeout=timeout)


def files(drive):
    """Every file and folder on the drive, but wine's scratch places."""
    found = set()
    for top, dirs, names in os.walk(drive):
        rel = os.path.relpath(top, drive).replace(os.sep, "/")
        if any(rel == s or rel.startswith(s + "/") for s in SCRATCH):
            continue
        found.update(f"{rel}/{n}" for n in dirs + names)
    return found


def main(setup):
    env = dict(os.environ, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
    drive = os.path.join(env["WINEPREFIX"], "drive_c")
    target = os.path.join(drive, "Program Files", TITLE)
    shortcut = os.path.join(drive, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs", TITLE + ".lnk")
    before = files(drive)

    done = wine(env, setup, "/S")
    check(done.returncode == 0, f"the installer ended with {done.returncode}: {done.stderr}")
    program = os.path.join(target, "geksagraf.exe")
    check(os.path.isfile(program), f"no {program}")
    check(os.path.isfile(shortcut), f"no Start-menu entry {shortcut}")
    with open(shortcut, "rb") as f:
        link = f.read()
    check("geksagraf.exe".encode("utf-16-le") in link or b"geksagraf.exe" in link, "the entry does not point at the program")
    entry = wine(env, "reg", "query", UNINSTALL_KEY)
    check(entry.returncode == 0 and "uninstall.exe" in entry.stdout, f"no uninstall entry: {entry.stdout}")

    main_window_e2e.main(program)

    uninstaller = os.path.join(target, "uninstall.exe")
    done = wine(env, uninstaller, "/S")
    check(done.returncode == 0, f"the uninstaller ended with {done.returncode}: {done.stderr}")
    # The uninstaller runs on from a copy of itself in the temporary folder.
    subprocess.run(["wineserver", "-w"], env=env, timeout=120)
    left = sorted(files(drive) - before)
    check(not left, f"left after uninstalling: {left}")
    check(wine(env, "reg", "query", UNINSTALL_KEY).returncode != 0, "the uninstall entry stayed")
    print("Windows installer end to end: 1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
