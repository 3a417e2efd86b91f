# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A throwaway X desktop (Xvfb and openbox) with the program running on it, driven by xdotool.
Controls are found by their accessible names over the desktop's own AT-SPI bus, so that a test
needs no position copied from a layout.

A Windows build (a path ending in .exe) runs under wine in the prefix WINEPREFIX names, with
openbox managing its windows as it does the Linux build's; see wine.py."""
import os
import shutil
import subprocess
import tempfile

import wine
from accessibility import AccessibilityBus, Reader, poll
from forms import MAIN

PROGRAM_NAME = "geksagraf"


class Desktop:
    def __init__(self, program, window_manager=True, width=1280, height=900, depth=24):
        self.program = program
        self.on_wine = wine.is_windows_build(program)
        self.xvfb = self.wm = self.app = self.bus = self.accessible = None
        self.runtime = tempfile.mkdtemp(prefix="geksagraf-e2e-")
        os.chmod(self.runtime, 0o700)
        try:
            self._start_desktop(window_manager, width, height, depth)
        except BaseException:
            self.close()
            raise

    def _start_desktop(self, window_manager, width, height, depth):
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x{depth}",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            self.display = ":" + f.readline().strip()
        env = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime, LC_ALL="C.UTF-8",
                   QT_QPA_PLATFORM="xcb")
        for elsewhere in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            env.pop(elsewhere, None)
        if self.on_wine:
            # Qt on Windows reads QT_QPA_PLATFORM too, and has no xcb.
            del env["QT_QPA_PLATFORM"]
            self.env = dict(env, **wine.ENV)
            self.reader = wine.LayoutReader(self)
        else:
            self.bus = AccessibilityBus(env)
            self.env = self.bus.env
            self.reader = Reader(self.bus, PROGRAM_NAME)
        if window_manager:
            self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            # openbox names its theme late in its start-up, once it is about to take windows.
            self.wait_for(self._theme_named, "the window manager")
            self._settle_key_bindings()

    def _theme_named(self):
        return "Clearlooks" in self.run("xprop", "-root", "_OB_THEME", check=False)

    def _settle_key_bindings(self):
        """The first key xdotool presses after openbox has started tells openbox the keyboard map
        changed, and openbox then lets go of every key binding and takes each again. A key of that
        same press arriving meanwhile, the F4 of an alt+F4, goes to the focused window instead of
        the window manager. So a key that does nothing goes first, before any window is open;
        openbox renames its theme on a reconfigure, which it reads after that news of the map."""
        self.run("xprop", "-root", "-remove", "_OB_THEME")
        self.run("xdotool", "key", "shift")
        self.run("openbox", "--reconfigure")
        self.wait_for(self._theme_named, "the window manager to take its key bindings again")

    def run(self, *args, check=True):
        out = subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=30)
        if check and out.returncode != 0:
            raise RuntimeError(f"{' '.join(args)} failed: {out.stderr}")
        return out.stdout

    def settles(self, condition, timeout=10):
        """Whether `condition` comes true within `timeout` seconds."""
        try:
            return bool(self.wait_for(condition, "", timeout))
        except AssertionError:
            return False

    def wait_for(self, condition, what, timeout=15):
        return poll(condition, what, timeout)

    def start(self):
        command = wine.command(self.program) if self.on_wine else [self.program]
        self.app = subprocess.Popen(command, env=self.env, stdout=subprocess.PIPE,
                                    stderr=subprocess.STDOUT, text=True)
        window = self.window(MAIN.caption)
        self.accessible = self.reader.application()
        return window

    def control(self, name, role=None):
        """The program's object with this accessible name (and role), over AT-SPI."""
        return self.reader.find(self.accessible, role, name)

    def extents(self, name, role=None):
        """Where the named control is on the screen: (x, y, width, height)."""
        return self.reader.extents(self.control(name, role))

    def click_control(self, name, role=None):
        self.click(*self.reader.center(self.control(name, role)))

    def is_active(self, caption):
        return "active" in self.reader.states(self.control(caption, "FRAME"))

    def brought_forward(self, caption):
        """Whether the window came to the front for the user: active, or under wine (which leaves
        the focus of the windows it has a window manager frame to that manager) the topmost."""
        if not self.on_wine:
            return self.is_active(caption)
        stacking = self.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING").split("#")[-1].split(",")
        return int(stacking[-1], 16) == self.window(caption)

    def windows(self, title):
        out = self.run("xdotool", "search", "--all", "--onlyvisible", "--name", f"^{title}$", check=False)
        return [int(w) for w in out.split()]

    def window(self, title):
        def found():
            if self.app.poll() is not None:
                raise AssertionError(f"the program ended with {self.app.returncode}: {self.app.stdout.read()}")
            return (self.windows(title) or [None])[0]
        return self.wait_for(found, f"window {title}")

    def geometry(self, window):
        """Client rectangle (x, y, w, h) on screen and the frame's extents (left, right, top, bottom)."""
        info = self.run("xwininfo", "-id", str(window))
        field = lambda name: int(info.split(name + ":")[1].split()[0])
        rect = (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"))
        extents = (0, 0, 0, 0)
        prop = self.run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS", check=False)
        if "=" in prop:
            extents = tuple(int(v) for v in prop.split("=")[1].split(","))
        return rect, extents

    def laid_out_client(self, window, corner):
        """Where the client area belongs when the layout puts the window's outer corner at `corner`."""
        if self.on_wine:
            return corner[0] + wine.CLIENT_OFFSET[0], corner[1] + wine.CLIENT_OFFSET[1]
        _, (left, _, top, _) = self.geometry(window)
        return corner[0] + left, corner[1] + top

    def has_icon(self, window):
        """Whether the window hands the window manager an icon of its own."""
        return "Icon (" in self.run("xprop", "-id", str(window), "_NET_WM_ICON", check=False)

    def outer_corner(self, window):
        (x, y, _, _), (left, _, top, _) = self.geometry(window)
        return x - left, y - top

    def key(self, *keys):
        self.run("xdotool", "key", "--clearmodifiers", *keys)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "30", text)

    def click(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y), "sleep", "0.05", "click", "1")

    def activate(self, window):
        self.run("xdotool", "windowactivate", "--sync", str(window))

    def screenshot(self):
        return Screen(subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                                     capture_output=True, check=True, timeout=30).stdout)

    def save_screenshot(self, path):
        self.run("import", "-window", "root", path)

    def close_main_window(self, window=None):
        """Closes the main window as a user does, with the window manager's alt+F4 (to `window`,
        activated first, when given), and returns the program's exit code and output."""
        if window is not None:
            self.activate(window)
        self.key("alt+F4")
        return self.wait_exit()

    def wait_exit(self, timeout=10):
        code = self.app.wait(timeout=timeout)
        output = self.app.stdout.read()
        return code, output

    def close(self):
        if self.on_wine and self.app is not None:
            # wine's own processes (explorer, services) outlive the program; the next desktop needs new ones.
            subprocess.run(["wineserver", "-k"], env=self.env, check=False, timeout=30)
            subprocess.run(["wineserver", "-w"], env=self.env, check=False, timeout=30)
        for p in (self.app, self.wm, self.xvfb):
            if p and p.poll() is None:
                p.kill()
                p.wait()
        if self.bus:
            self.bus.close()
        shutil.rmtree(self.runtime, ignore_errors=True)


class Screen:
    """A P6 screenshot."""

    def __init__(self, ppm):
        parts = ppm.split(maxsplit=4)
        assert parts[0] == b"P6" and parts[3] == b"255", parts[:4]
        self.width, self.height = int(parts[1]), int(parts[2])
        self.pixels = parts[4]

    def rgb(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def dark_share(self, x, y, w, h):
        dark = sum(1 for yy in range(y, y + h) for xx in range(x, x + w) if sum(self.rgb(xx, yy)) < 3 * 96)
        return dark / (w * h)


BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


def check(condition, message):
    if not condition:
        raise AssertionError(message)
