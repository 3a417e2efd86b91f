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

# Under wine the program frames its fixed windows as Windows does: a thin frame of 3-pixel
# borders and a 19-pixel caption. Qt 6.4 takes the 4 pixels of a sizing border for Windows 10's
# invisible ones and moves the window left by them, so the client area lands a pixel left of
# the laid-out corner.
CLIENT_OFFSET = (3 - 4, 3 + 19)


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


def windows_path(prefix, path):
    """The path on drive C of a file under the prefix's drive_c."""
    return "C:\\" + os.path.relpath(path, os.path.join(prefix, "drive_c")).replace(os.sep, "\\")


def opened_from_zip(prefix, zip_path, program):
    """The program alone, where Explorer puts an .exe that is opened inside a zip: a folder of
    the temporary folder, named after the zip, with nothing else in it."""
    name = os.path.basename(program)
    folder = os.path.join(prefix, "drive_c", "users", os.environ.get("USER", "root"), "AppData", "Local", "Temp",
                          "Temp1_" + os.path.basename(zip_path))
    os.makedirs(folder, exist_ok=True)
    with zipfile.ZipFile(zip_path) as z:
        inside = next(n for n in z.namelist() if n.endswith("/" + name))
        with z.open(inside) as source, open(os.path.join(folder, name), "wb") as target:
            shutil.copyfileobj(source, target)
    return os.path.join(folder, name)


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
    """Every file and folder on the drive, but wine's scratch places, themselves included."""
    scratch = lambda path: any(path == s or path.startswith(s + "/") for s in SCRATCH)
    found = set()
    for top, dirs, names in os.walk(drive):
        rel = os.path.relpath(top, drive).replace(os.sep, "/")
        if scratch(rel):
            continue
        found.update(path for path in (f"{rel}/{n}" for n in dirs + names) if not scratch(path))
    return found


class Installation:
    """The installer, run silently on the prefix when first asked for the installed program,
    with what the drive held before it."""

    def __init__(self, prefix, setup):
        self.prefix, self.setup = prefix, setup
        self.drive = os.path.join(prefix, "drive_c")
        self.target = os.path.join(self.drive, "Program Files", TITLE)
        self.program = os.path.join(self.target, "geksagraf.exe")
        self.shortcut = os.path.join(self.drive, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                                     TITLE + ".lnk")
        self.copy = os.path.join(self.drive, "users", "Public", os.path.basename(setup))
        self.before = self.done = None

    def installed(self):
        if self.done is None:
            self.before = files(self.drive)
            shutil.copy(self.setup, self.copy)
            self.before.add(os.path.relpath(self.copy, self.drive).replace(os.sep, "/"))
            self.done = run(self.prefix, self.copy, "/S")
        return self.program

    def wait(self):
        """Until the uninstaller is done: it runs on from a copy of itself in the temporary folder."""
        subprocess.run(["wineserver", "-w"], env=dict(os.environ, **env(self.prefix)), timeout=120)


class Probe:
    """tests/e2e/WindowsProbe.cpp, and the SystemMenuReport.dll built beside it, in the prefix's
    temporary folder, which the installer's tests do not count: each answer is a list of
    (key, value), in the order printed."""

    def __init__(self, prefix, built):
        self.prefix = prefix
        folder = os.path.join(prefix, "drive_c", "windows", "temp")
        self.path = os.path.join(folder, "windows-probe.exe")
        shutil.copy(built, self.path)
        self.menu_report = os.path.join(folder, "SystemMenuReport.dll")
        shutil.copy(os.path.join(os.path.dirname(built), "SystemMenuReport.dll"), self.menu_report)

    def ask(self, *args, environment=None, timeout=120):
        environment = dict(os.environ, **(environment or env(self.prefix)))
        done = subprocess.run(["wine", self.path, *args], env=environment, capture_output=True, timeout=timeout)
        out = done.stdout.decode("utf-8", "replace")
        lines = [line.rstrip("\r").partition(" ") for line in out.splitlines() if line.strip()]
        return done.returncode, [(key, value) for key, _, value in lines], out

    def frame(self, title, environment):
        """The window's style and extended style."""
        code, lines, out = self.ask("frame", title, environment=environment)
        assert code == 0, f"no window {title!r}: {out}"
        styles = dict(lines)
        return int(styles["style"], 16), int(styles["exstyle"], 16)

    def menus(self, title, environment):
        """The commands of the system menu of each visible window of the program that shows
        `title`, by the windows' titles."""
        code, lines, out = self.ask("menus", title, windows_path(self.prefix, self.menu_report),
                                    environment=environment)
        assert code == 0, f"could not read the system menus beside {title!r}: {out}"
        menus = {}
        for key, value in lines:
            if key == "window":
                commands = menus.setdefault(value, [])
            elif key == "command":
                commands.append(int(value, 16))
        return menus

    def file(self, path):
        code, lines, out = self.ask("file", path)
        assert code == 0, f"could not read {path}: {out}"
        return lines

    def entry(self):
        """The uninstall entry's values, or None when there is none."""
        code, lines, _ = self.ask("entry", UNINSTALL_KEY.removeprefix("HKLM\\"))
        return dict(lines) if code == 0 else None

    def uninstall(self):
        """The uninstall entry's silent command, run as Windows runs it: (status, all it printed)."""
        code, _, out = self.ask("uninstall", UNINSTALL_KEY.removeprefix("HKLM\\"))
        return code, out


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
