# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A throwaway X desktop (Xvfb and, unless asked otherwise, openbox) with the program running on
it, driven by xdotool and read back from screenshots and the clipboard.

Controls are named as in the forms' .ui files ("ShowButton") and found by the accessible name
those give them over the test run's AT-SPI bus, so that a test needs neither a name nor a
position copied from a layout. A Windows build (a path ending in .exe) runs under wine, with
openbox managing its windows as it does the Linux build's; see wine.py."""
import os
import shutil
import subprocess
import tempfile

import forms
import wine
from accessibility import poll

PROGRAM_NAME = "geksagraf"
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
# The platform classes as AT-SPI gives their roles.
ROLES = {"TForm": "FRAME", "TSpinEdit": "SPIN_BUTTON", "TButton": "PUSH_BUTTON", "TPanel": "PANEL",
         "TImage": "IMAGE", "TLabel": "LABEL"}
# Left in the clipboard before copying the field out: its arrival shows the copy was made.
NOT_YET_COPIED = "not yet copied"


class Desktop:
    """Call `start` to run the program; `close` ends everything, however far the start got."""

    def __init__(self, program, bus=None, reader=None, window_manager=True, width=1280, height=900, depth=24,
                 env=None):
        self.program = program
        self.on_wine = wine.is_windows_build(program)
        self.width, self.height = width, height
        self.xvfb = self.wm = self.app = self.accessible = None
        self.runtime = tempfile.mkdtemp(prefix="geksagraf-e2e-")
        os.chmod(self.runtime, 0o700)
        try:
            self._start_desktop(bus, reader, window_manager, width, height, depth, env or {})
        except BaseException:
            self.close()
            raise

    def _start_desktop(self, bus, reader, window_manager, width, height, depth, extra_env):
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x{depth}",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            self.display = ":" + f.readline().strip()
        env = dict(os.environ)
        env.update(extra_env)
        env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime, LC_ALL="C.UTF-8", LANG="C.UTF-8",
                   QT_QPA_PLATFORM="xcb")
        for elsewhere in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            env.pop(elsewhere, None)
        if self.on_wine:
            # Qt on Windows reads QT_QPA_PLATFORM too, and has no xcb.
            del env["QT_QPA_PLATFORM"]
            self.env = env
            self.reader = wine.LayoutReader(self)
        else:
            self.env = dict(env, **bus.program_env) if bus else env
            self.reader = reader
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

    # Running things on the desktop.

    def run(self, *args, check=True, **kwargs):
        out = subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=30, **kwargs)
        if check and out.returncode != 0:
            raise RuntimeError(f"{' '.join(args)} failed: {out.stderr}")
        return out.stdout

    def settles(self, condition, timeout=30):
        """Whether `condition` comes true within `timeout` seconds. The wait ends as soon as it does:
        the timeout is there for a loaded machine, which may paint or answer many seconds late."""
        try:
            return bool(self.wait_for(condition, "", timeout))
        except AssertionError:
            return False

    def wait_for(self, condition, what, timeout=15):
        return poll(condition, what, timeout)

    def start(self, env=None):
        """Runs the program (in `env` instead of the desktop's own, when given) and waits for its main window."""
        command = wine.command(self.program) if self.on_wine else [self.program]
        self.app = subprocess.Popen(command, env=env or self.env, stdout=subprocess.PIPE,
                                    stderr=subprocess.STDOUT, text=True)
        self.main_window = self.window(forms.MAIN.caption)
        if self.reader is not None:
            try:
                self.accessible = self.reader.application(self.app.pid)
            except AssertionError as missing:
                raise AssertionError(f"{missing}; the program said: {self.said_so_far()!r}") from None
        return self.main_window

    def said_so_far(self):
        """What the running program has written so far, without waiting for more."""
        fd, chunks = self.app.stdout.fileno(), []
        os.set_blocking(fd, False)
        try:
            while chunk := os.read(fd, 65536):
                chunks.append(chunk)
        except BlockingIOError:
            pass
        finally:
            os.set_blocking(fd, True)
        return b"".join(chunks).decode(errors="replace")

    # The program's controls, by their names in the layouts.

    def control(self, name):
        """The program's object for the layouts' control (or form) `name`, over AT-SPI."""
        form, control = forms.find(name)
        if control is None:
            return self.accessible_control(form.caption, "DIALOG" if form.dialog else "FRAME")
        return self.accessible_control(control.accessible_name, ROLES[control.kind])

    def accessible_control(self, accessible_name, role=None):
        """The program's object with this accessible name (and role), over AT-SPI."""
        return self.reader.find(self.accessible, role, accessible_name)

    def extents(self, name):
        """Where the layouts' control `name` is on the screen: (x, y, width, height)."""
        return self.reader.extents(self.control(name))

    def click_control(self, name):
        self.click(*self.reader.center(self.control(name)))

    def is_active(self, form_name):
        return "active" in self.reader.states(self.control(form_name))

    def brought_forward(self, form_name):
        """Whether the window came to the front for the user: active, or under wine (which leaves
        the focus of the windows it has a window manager frame to that manager) the topmost."""
        if not self.on_wine:
            return self.is_active(form_name)
        stacking = self.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING").split("#")[-1].split(",")
        return int(stacking[-1], 16) == self.window(forms.form(form_name).caption)

    # Windows, as X and the window manager see them.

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

    def frame_mismatch(self, window, form):
        """How the window's client area differs from the place and size its layout `form` gives
        it, or None. The frame around it is the window manager's (or wine's)."""
        (x, y, w, h), _ = self.geometry(window)
        wx, wy = self.laid_out_client(window, (form.left, form.top))
        want = (wx, wy, form.client_width, form.client_height)
        return None if (x, y, w, h) == want else f"client area {w}x{h} at {x},{y}, not {want[2]}x{want[3]} at {wx},{wy}"

    def place(self, window, name):
        """Where the layouts' control `name` of `window` is on the screen, from the layout: (x, y, width, height)."""
        (x, y, _, _), _ = self.geometry(window)
        cx, cy, w, h = forms.place(name)
        return x + cx, y + cy, w, h

    def has_icon(self, window):
        """Whether the window hands the window manager an icon of its own."""
        return "Icon (" in self.run("xprop", "-id", str(window), "_NET_WM_ICON", check=False)

    def outer_corner(self, window):
        (x, y, _, _), (left, _, top, _) = self.geometry(window)
        return x - left, y - top

    # Input, as a user gives it.

    def key(self, *keys):
        self.run("xdotool", "key", "--clearmodifiers", *keys)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "30", text)

    def click(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y), "sleep", "0.05", "click", "1")

    def activate(self, window):
        self.run("xdotool", "windowactivate", "--sync", str(window))

    def enter(self, text):
        """Clicks into the number field and types `text` over what it holds."""
        self.click_control("ValueEdit")
        self.key("ctrl+a")
        self.type(text)

    # What the desktop shows.

    def screenshot(self):
        # import rings the X server's bell unless told not to, and the bells are counted.
        return Screen(subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                                     capture_output=True, check=True, timeout=30).stdout)

    def save_screenshot(self, path):
        self.run("import", "-silent", "-window", "root", path)

    def dark_share(self, x, y, w, h):
        return self.screenshot().dark_share(x, y, w, h)

    def field_text(self):
        """The number field's text as a screen reader reads it, from the field as it is now."""
        return self.control("ValueEdit").queryText().getText(0, -1)

    # The clipboard, through xclip.

    def set_clipboard(self, text):
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode("utf-8", "surrogatepass"),
                       env=self.env, check=True, timeout=30, stderr=subprocess.DEVNULL)
        # xclip's parent returns before its child owns the clipboard: until then a paste gets the
        # previous owner's text.
        self.wait_for(lambda: self.clipboard() == text.encode("utf-8", "surrogatepass").decode("utf-8", "surrogateescape"),
                      "the clipboard to hold the text set")

    def clipboard(self):
        return subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self.env, capture_output=True,
                              timeout=30).stdout.decode("utf-8", "surrogateescape")

    def copy_out(self, timeout=15):
        """The focused field's whole text, copied out with Ctrl+A, Ctrl+C. Its arrival shows that
        every key pressed before it was handled. An empty field copies nothing: None then, once
        `timeout` has passed."""
        self.set_clipboard(NOT_YET_COPIED)
        self.key("ctrl+a", "ctrl+c")
        try:
            return self.wait_for(lambda: (lambda t: t != NOT_YET_COPIED and [t])(self.clipboard()),
                                 "the text copied out", timeout)[0]
        except AssertionError:
            return None

    # The end.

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
            wine.end_processes(self.env)
        for p in (self.app, self.wm, self.xvfb):
            if p and p.poll() is None:
                p.kill()
                p.wait()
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

    def darkest(self, x, y, w, h):
        """The least sum of red, green and blue in the rectangle."""
        return min(sum(self.rgb(xx, yy)) for yy in range(y, y + h) for xx in range(x, x + w))

    def count(self, colour):
        wanted = bytes(colour)
        return sum(1 for i in range(0, len(self.pixels), 3) if self.pixels[i:i + 3] == wanted)

    def bounds(self, colour):
        """The smallest rectangle (x, y, width, height) holding every pixel of `colour`, or None."""
        wanted, stride, found = bytes(colour), 3 * self.width, []
        for y in range(self.height):
            row = self.pixels[y * stride:(y + 1) * stride]
            first = row.find(wanted)
            while first > 0 and first % 3:
                first = row.find(wanted, first + 1)
            if first < 0:
                continue
            last = row.rfind(wanted)
            while last > 0 and last % 3:
                last = row.rfind(wanted, 0, last + 2)
            found.append((first // 3, last // 3, y))
        if not found:
            return None
        left, right = min(a for a, _, _ in found), max(b for _, b, _ in found)
        return left, found[0][2], right + 1 - left, found[-1][2] + 1 - found[0][2]
