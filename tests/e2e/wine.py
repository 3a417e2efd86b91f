# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows build under wine: the prefix it runs in, how it is started, and its controls found
from the layouts.

Qt on Windows speaks UI Automation, not AT-SPI, so under wine a control is found in the .ui
files instead and placed by its layout inside its window's client area."""
import glob
import os
import shutil
import subprocess
import zipfile

import forms

# Quiet, and no .NET or Internet Explorer set-up dialogs in a fresh prefix.
ENV = {"WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml=", "WINEARCH": "win64"}

# Under wine the program frames its windows as Windows does: 4-pixel borders and a 19-pixel
# caption. Qt 6.4 takes the side borders for Windows 10's invisible ones and moves the window
# left by them, so the client area lands right below the laid-out corner.
CLIENT_OFFSET = (4 - 4, 4 + 19)


def is_windows_build(program):
    return program.lower().endswith(".exe")


def command(program):
    return ["wine", program]


def env(prefix):
    """What wine needs, beside the environment the tests run in."""
    return dict(ENV, WINEPREFIX=prefix)


def run(prefix, *args, timeout=120):
    return subprocess.run(["wine", *args], env=dict(os.environ, **env(prefix)), capture_output=True, text=True,
                          timeout=timeout)


def make_prefix(prefix):
    """A fresh 64-bit prefix that sees no drive but C:, so that the program can find nothing of
    this machine's files, with the faces Debian's wine has."""
    environment = dict(os.environ, **env(prefix))
    done = subprocess.run(["wineboot", "-i"], env=environment, capture_output=True, text=True, timeout=600)
    if done.returncode != 0:
        raise RuntimeError(f"wineboot failed: {done.stdout}{done.stderr}")
    subprocess.run(["wineserver", "-w"], env=environment, check=True, timeout=600)
    # Debian's wine does not load the faces of fonts-wine from where the package puts them.
    for face in glob.glob("/usr/share/wine/fonts/*"):
        shutil.copy(face, os.path.join(prefix, "drive_c", "windows", "Fonts"))
    os.remove(os.path.join(prefix, "dosdevices", "z:"))
    return os.path.join(prefix, "drive_c")


def unpack(zip_path, folder):
    """The portable zip unpacked into `folder`; the program's path in it."""
    with zipfile.ZipFile(zip_path) as z:
        z.extractall(folder)
    return next(os.path.join(top, "geksagraf.exe") for top, _, names in os.walk(folder) if "geksagraf.exe" in names)


def end_processes(environment):
    """Ends wine's own processes (explorer, services), which outlive the program."""
    environment = dict(os.environ, **environment)
    subprocess.run(["wineserver", "-k"], env=environment, check=False, timeout=30)
    subprocess.run(["wineserver", "-w"], env=environment, check=False, timeout=30)


TITLE = "ГЕКСАГРАФ"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\geksagraf"
# Wine's own bookkeeping, which changes whatever runs.
SCRATCH = ("windows/temp", "windows/logs", "users/root/Temp", "users/root/AppData/Local/Temp")


def files(drive):
    """Every file and folder on the drive, but wine's scratch places."""
    found = set()
    for top, dirs, names in os.walk(drive):
        rel = os.path.relpath(top, drive).replace(os.sep, "/")
        if any(rel == s or rel.startswith(s + "/") for s in SCRATCH):
            continue
        found.update(f"{rel}/{n}" for n in dirs + names)
    return found


class Installation:
    """The installer, run silently on the prefix when first asked for the installed program,
    with what the drive held before it; `uninstall` runs the uninstaller the same way."""

    def __init__(self, prefix, setup):
        self.prefix, self.setup = prefix, setup
        self.drive = os.path.join(prefix, "drive_c")
        self.target = os.path.join(self.drive, "Program Files", TITLE)
        self.program = os.path.join(self.target, "geksagraf.exe")
        self.shortcut = os.path.join(self.drive, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                                     TITLE + ".lnk")
        self.before = self.done = None

    def installed(self):
        if self.done is None:
            self.before = files(self.drive)
            copy = os.path.join(self.drive, "users", "Public", os.path.basename(self.setup))
            shutil.copy(self.setup, copy)
            self.before.add(os.path.relpath(copy, self.drive).replace(os.sep, "/"))
            self.done = run(self.prefix, copy, "/S")
        return self.program

    def uninstall(self):
        done = run(self.prefix, os.path.join(self.target, "uninstall.exe"), "/S")
        # The uninstaller runs on from a copy of itself in the temporary folder.
        subprocess.run(["wineserver", "-w"], env=dict(os.environ, **env(self.prefix)), timeout=120)
        return done


class LayoutReader:
    """The few questions the tests ask over AT-SPI, answered from the layouts and X: a control
    is the pair of its form and the control's layout entry (None for the window itself)."""

    def __init__(self, desktop):
        self.desktop = desktop

    def application(self, _pid):
        return self

    def find(self, _root, _role=None, name=None, _timeout=15):
        for form in forms.forms():
            if form.caption == name:
                return form, None
            for control in form.controls.values():
                if control.accessible_name == name:
                    return form, control
        raise AssertionError(f"no control named {name!r} in the layouts")

    def window_of(self, control):
        return self.desktop.window(control[0].caption)

    def extents(self, control):
        form, placed = control
        (x, y, w, h), _ = self.desktop.geometry(self.window_of(control))
        if placed is None:
            return x, y, w, h
        return x + placed.x, y + placed.y, placed.width, placed.height

    def center(self, control):
        x, y, w, h = self.extents(control)
        return x + w // 2, y + h // 2

    def states(self, control):
        active = self.desktop.run("xdotool", "getactivewindow", check=False).strip()
        return {"active"} if active == str(self.window_of(control)) else set()
