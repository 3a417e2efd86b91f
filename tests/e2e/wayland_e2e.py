# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program in a Wayland session: weston (headless, pixman, so it can be screenshotted), and
sway, a tiling compositor, which floats a fixed-size window as it maps and tiles any other.

With X11 offered as well (DISPLAY beside WAYLAND_DISPLAY) and no platform chosen, the windows
open on X11, at their laid-out places. With Wayland chosen, they open on the compositor, and a
maximise request, as Qt's title bar makes it, leaves them at their size and the program alive
(wayland_tests, run here on the compositor). On sway each window floats at its own size, the
About window each time it is shown again. On both, a scaled output gets the window drawn at its
density: sway at 1, 1.25, 1.5 and 2, weston (whose headless output takes whole scales) at 1 and 2.
"""
import json
import math
import os
import pwd
import shutil
import subprocess
import tempfile
import threading

import pytest

import figure
from accessibility import poll
from desktop import BLACK, Screen
from forms import ABOUT, MAIN


class Weston:
    def __init__(self, width=1280, height=1024, scale=1):
        self.runtime = tempfile.mkdtemp(prefix="geksagraf-weston-")
        os.chmod(self.runtime, 0o700)
        self.socket = os.path.join(self.runtime, "wayland-geksagraf")
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        # Weston 12 renamed the backends and the renderer switch; --debug lets weston-screenshooter work.
        version = subprocess.run(["weston", "--version"], capture_output=True, text=True).stdout.split()[-1]
        backend = (["--backend=headless", "--renderer=pixman"] if int(version.split(".")[0]) >= 12
                   else ["--backend=headless-backend.so", "--use-pixman"])
        self.process = subprocess.Popen(
            ["weston", *backend, f"--width={width * scale}", f"--height={height * scale}", f"--scale={scale}",
             "--socket=wayland-geksagraf", "--idle-time=0", "--debug"],
            env=env, cwd=self.runtime, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        poll(lambda: os.path.exists(self.socket) or self.process.poll() is not None, "weston")
        assert self.process.poll() is None, f"weston ended with {self.process.returncode}"

    def env(self, **extra):
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket, QT_QPA_PLATFORM="wayland",
                   LC_ALL="C.UTF-8", LANG="C.UTF-8")
        env.pop("DISPLAY", None)
        env.update(extra)
        return {k: v for k, v in env.items() if v is not None}

    def screenshot(self):
        for old in os.listdir(self.runtime):
            if old.endswith(".png"):
                os.remove(os.path.join(self.runtime, old))
        subprocess.run(["weston-screenshooter"], env=self.env(), cwd=self.runtime, check=True, timeout=30,
                       capture_output=True)
        png = next(os.path.join(self.runtime, f) for f in os.listdir(self.runtime) if f.endswith(".png"))
        return Screen(subprocess.run(["convert", png, "-depth", "8", "ppm:-"], capture_output=True, check=True,
                                     timeout=30).stdout)

    def close(self):
        self.process.kill()
        self.process.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)


class Sway:
    """sway on its headless backend. sway will not run as root: when the tests do, as CI's do, it
    runs as nobody, and the programs under test (root) reach its socket all the same."""

    def __init__(self, width=1280, height=1024, scale=1, xwayland=False):
        self.scale = scale
        self.runtime = tempfile.mkdtemp(prefix="geksagraf-sway-")
        os.chmod(self.runtime, 0o700)
        as_user = []
        if os.geteuid() == 0:
            nobody = pwd.getpwnam("nobody")
            os.chown(self.runtime, nobody.pw_uid, nobody.pw_gid)
            as_user = ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}", "--clear-groups"]
        config = os.path.join(self.runtime, "config")
        with open(config, "w") as f:
            f.write(f"output HEADLESS-1 resolution {width}x{height} scale {scale}\n")
            f.write(f"xwayland {'enable' if xwayland else 'disable'}\n")
        env = {"PATH": os.environ["PATH"], "HOME": self.runtime, "XDG_RUNTIME_DIR": self.runtime,
               "WLR_BACKENDS": "headless", "WLR_RENDERER": "pixman", "WLR_LIBINPUT_NO_DEVICES": "1"}
        self.process = subprocess.Popen([*as_user, "sway", "--config", config], env=env, cwd=self.runtime,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        sockets = lambda: sorted(f for f in os.listdir(self.runtime) if f.startswith(("wayland-", "sway-ipc.")))
        found = poll(lambda: self.process.poll() is not None or
                     (len([f for f in sockets() if not f.endswith(".lock")]) >= 2 and sockets()), "sway")
        assert self.process.poll() is None, f"sway ended with {self.process.returncode}"
        self.socket = os.path.join(self.runtime, next(f for f in found if f.startswith("wayland-") and
                                                      not f.endswith(".lock")))
        self.ipc = os.path.join(self.runtime, next(f for f in found if f.startswith("sway-ipc.")))
        # The programs' own runtime folder: Qt will not take one that another user owns.
        self.program_runtime = tempfile.mkdtemp(prefix="geksagraf-sway-program-")
        os.chmod(self.program_runtime, 0o700)

    def env(self, **extra):
        env = dict(os.environ, XDG_RUNTIME_DIR=self.program_runtime, WAYLAND_DISPLAY=self.socket,
                   QT_QPA_PLATFORM="wayland", LC_ALL="C.UTF-8", LANG="C.UTF-8")
        env.pop("DISPLAY", None)
        env.update(extra)
        return {k: v for k, v in env.items() if v is not None}

    def ask(self, *args):
        return subprocess.run(["swaymsg", "--socket", self.ipc, *args], capture_output=True, text=True,
                              check=True, timeout=30).stdout

    def x_display(self):
        """The display of sway's XWayland, as sway gives it to what it starts."""
        found = os.path.join(self.runtime, "display")
        # XWayland lets in only sway's own user: the programs under test (root, in CI) too.
        let_in = f"xhost +si:localuser:{pwd.getpwuid(os.geteuid()).pw_name}"
        self.ask("exec", f"{let_in} > /dev/null && echo $DISPLAY > {found}.new && mv {found}.new {found}")
        # XWayland starts with its first client: on a loaded machine that may take many seconds.
        return poll(lambda: os.path.exists(found) and open(found).read().strip(), "XWayland's display",
                    timeout=60)

    def screenshot(self):
        """The output in its own pixels."""
        return Screen(subprocess.run(["grim", "-t", "ppm", "-"], env=self.env(), capture_output=True, check=True,
                                     timeout=30).stdout)

    def client(self, title, focused=False):
        """The window's shell (xdg_shell or xwayland) and its client area in the output's pixels
        (None until it is mapped, or, with `focused`, until it has the keyboard)."""
        found = []

        def walk(node):
            if node.get("pid") and node["name"] == title and (node["focused"] or not focused):
                r, w = node["rect"], node["window_rect"]
                found.append((node["shell"], tuple(round(v * self.scale) for v in
                                                   (r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"]))))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(json.loads(self.ask("-t", "get_tree")))
        return found[0] if found else None

    def type(self, *args):
        subprocess.run(["wtype", "-d", "40", *args], env=self.env(), check=True, timeout=30, capture_output=True)

    def views(self):
        """{title: (kind, (width, height))} of every window on the compositor, kind being
        "floating_con" or "con" (tiled)."""
        found = {}

        def walk(node):
            if node.get("pid"):
                found[node["name"]] = (node["type"], (node["window_rect"]["width"], node["window_rect"]["height"]))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(json.loads(self.ask("-t", "get_tree")))
        return found

    def close(self):
        self.process.kill()
        self.process.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)
        shutil.rmtree(self.program_runtime, ignore_errors=True)


@pytest.fixture(scope="module")
def sway():
    compositor = Sway()
    yield compositor
    compositor.close()


@pytest.fixture(scope="module")
def weston():
    compositor = Weston()
    yield compositor
    compositor.close()


@pytest.fixture
def both(new_desktop, weston):
    """An X desktop (no window manager) and the compositor, both offered, no platform chosen."""
    desktop = new_desktop(start=False, window_manager=False)
    env = dict(desktop.env, WAYLAND_DISPLAY=weston.socket, XDG_RUNTIME_DIR=weston.runtime, XDG_SESSION_TYPE="wayland")
    env.pop("QT_QPA_PLATFORM")
    return desktop, env


def face_colour(desktop):
    """The main window's face colour, as X shows it."""
    (x, y, _, _), _ = desktop.geometry(desktop.main_window)
    return desktop.wait_for(lambda: (lambda c: c != BLACK and c)(desktop.screenshot().rgb(x + 400, y + 150)),
                            "the window's face")


def face_as_painted(desktop, env=None):
    """The face colour the program paints, read from a run on X11 that it then ends."""
    desktop.start(env)
    face = face_colour(desktop)
    desktop.app.kill()
    desktop.app.wait()
    return face


def test_x11_when_nothing_is_chosen(both):
    desktop, env = both
    window = desktop.start(env)
    corner = desktop.outer_corner(window)
    assert corner == (MAIN.left, MAIN.top), f"on X11 at {corner}"
    face_colour(desktop)


def test_wayland_when_chosen(both, weston):
    """The choice holds though X11 is there too, and the window is drawn on the compositor."""
    desktop, env = both
    face = face_as_painted(desktop, env)
    app = subprocess.Popen([desktop.program], env=dict(env, QT_QPA_PLATFORM="wayland"), stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, text=True)
    try:
        least = MAIN.client_width * MAIN.client_height * 8 // 10
        assert desktop.settles(lambda: weston.screenshot().count(face) >= least, 15), \
            "the main window was not drawn on the compositor"
        assert not desktop.windows(MAIN.caption), "the main window opened on X11 though Wayland was chosen"
        assert app.poll() is None, f"the program ended on Wayland: {app.returncode}"
    finally:
        app.kill()
        app.wait()


def test_maximise_and_full_screen_on_wayland(pytestconfig, weston):
    """wayland_tests, on the compositor: the windows keep their size, the program stays up."""
    # Qt's Wayland plugins keep their connection's data to the end and are unloaded before the
    # leak check, which then names no owner: under the sanitizers, memory errors still count.
    sanitizer = os.environ.get("ASAN_OPTIONS", "")
    env = weston.env(ASAN_OPTIONS=f"{sanitizer}:detect_leaks=0" if sanitizer else None)
    run = subprocess.run([pytestconfig.getoption("wayland_tests")], env=env, capture_output=True, text=True,
                         timeout=120)
    assert run.returncode == 0, f"wayland_tests ended with {run.returncode}:\n{run.stdout[-3000:]}{run.stderr[-3000:]}"


class SwayWindowEvents:
    """sway's window events, read as they come."""

    def __init__(self, sway):
        self.process = subprocess.Popen(["swaymsg", "--socket", sway.ipc, "--monitor", "--raw", "-t", "subscribe",
                                         '["window"]'], stdout=subprocess.PIPE, text=True)
        self._text = []
        self._reader = threading.Thread(target=lambda: self._text.extend(iter(self.process.stdout.readline, "")),
                                        daemon=True)
        self._reader.start()

    def closed(self):
        """Each window closed so far, as it stood while it was up: its name and container type."""
        decoder, text, found = json.JSONDecoder(), "".join(self._text), []
        while text.strip():
            try:
                event, end = decoder.raw_decode(text.lstrip())
            except json.JSONDecodeError:  # an event still arriving
                break
            text = text.lstrip()[end:]
            if event.get("change") == "close":
                found.append((event["container"]["name"], event["container"]["type"]))
        return found

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self._reader.join(timeout=5)


def test_fixed_size_windows_float_on_a_tiling_compositor(pytestconfig, program, sway):
    """The main window of the program itself, read from sway's tree; then both windows shown twice
    by wayland_tests, each as sway held it until it was hidden (its window events)."""
    app = subprocess.Popen([program], env=sway.env(), stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    try:
        views = poll(lambda: (lambda v: MAIN.caption in v and v)(sway.views()), "the main window on sway")
        assert views[MAIN.caption] == ("floating_con", (MAIN.client_width, MAIN.client_height)), views
    finally:
        app.kill()
        app.wait()

    events = SwayWindowEvents(sway)
    try:
        sanitizer = os.environ.get("ASAN_OPTIONS", "")
        run = subprocess.run([pytestconfig.getoption("wayland_tests"),
                              "--gtest_filter=OnWayland.EachShowMapsTheWindowAtItsFixedSize"],
                             env=sway.env(ASAN_OPTIONS=f"{sanitizer}:detect_leaks=0" if sanitizer else None),
                             capture_output=True, text=True, timeout=120)
        assert run.returncode == 0, f"wayland_tests ended with {run.returncode}:\n{run.stdout[-3000:]}{run.stderr[-3000:]}"
        # sway tells its subscribers after the client has gone: the last close may still be on its way.
        try:
            poll(lambda: len(events.closed()) >= 4, "sway's close events of the four windows", timeout=10)
        except AssertionError:
            pass  # what arrived is checked below
    finally:
        events.close()
    mapped = events.closed()
    assert [kind for _, kind in mapped] == ["floating_con"] * 4, f"as sway held them: {mapped}"
    assert [name for name, _ in mapped] == [MAIN.caption] * 2 + [ABOUT.caption] * 2, mapped


def qt_version(program):
    """The version of the Qt the program runs on, from its library's file name."""
    linked = subprocess.run(["ldd", program], capture_output=True, text=True, check=True).stdout
    library = next(line.split("=>")[1].split()[0] for line in linked.splitlines() if "libQt6Core.so" in line)
    return tuple(int(part) for part in os.path.realpath(library).rsplit(".so.", 1)[1].split(".")[:2])


# (scale, how the window system is chosen, the shell the window should be on)
DENSITIES = [
    pytest.param(1, {}, "xwayland", id="1-XWayland-chosen"),
    pytest.param(1.25, {}, "xdg_shell", id="1.25-Wayland-chosen"),
    pytest.param(1.5, {}, "xdg_shell", id="1.5-Wayland-chosen"),
    pytest.param(2, {}, "xdg_shell", id="2-Wayland-chosen"),
    pytest.param(1, {"QT_QPA_PLATFORM": "wayland"}, "xdg_shell", id="1-Wayland"),
    pytest.param(2, {"QT_QPA_PLATFORM": "xcb"}, "xwayland", id="2-XWayland-by-the-user"),
]


@pytest.mark.parametrize("scale, env, shell", DENSITIES)
def test_density_on_sway(program, record_property, scale, env, shell):
    """A session offering X11 beside Wayland: on X11 (XWayland) at scale 1, where the window keeps
    its place, and on Wayland above it, drawn at the output's density rather than enlarged by
    the compositor. The window is its layout times the scale, and the figure is sharp wherever
    it reaches the screen pixel for pixel: at whole scales, and at fractional ones where Qt
    speaks Wayland's fractional scale (6.5 and later; before, Qt draws at the next whole scale
    and the compositor shrinks the picture). A user's QT_QPA_PLATFORM=xcb holds, enlarged."""
    sway = Sway(width=1920, height=1200, scale=scale, xwayland=True)
    app = None
    try:
        run_env = dict(sway.env(QT_QPA_PLATFORM=None, DISPLAY=sway.x_display()), **env)
        app = subprocess.Popen([program], env=run_env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        got_shell, client = poll(lambda: sway.client(MAIN.caption, focused=True), "the main window focused on sway",
                                 timeout=30)
        assert got_shell == shell, f"the window is on {got_shell}"
        x11_enlarged = shell == "xwayland" and scale != 1
        sharp = float(scale).is_integer() or qt_version(program) >= (6, 5)

        def measured():
            # Read again each time: at a fractional scale the window takes its whole size once
            # the compositor has told it the scale, after it first maps.
            nonlocal client
            _, client = sway.client(MAIN.caption)
            try:
                return figure.measured(sway.screenshot(), client, figure.FIGURES[12])
            except AssertionError:
                return None
        # Sharp, the figure is read as 12 pixel by pixel; else once it is there at all.
        done = lambda m: m and (m["wrong"] == 0 if sharp and not x11_enlarged else m["bar"] > 0)
        # A new virtual keyboard's first key may come before its keymap: a Shift goes first; and
        # keys typed while a loaded machine is still mapping the window are typed once more.
        for attempt in range(2):
            sway.type("-k", "Shift_L", "-k", "BackSpace", "-k", "BackSpace", "12", "-k", "Return")
            try:
                poll(lambda: done(measured()), "the figure of 12", timeout=10)
                break
            except AssertionError:
                pass  # what shows is checked below
        seen = measured()
        assert seen, "no figure drawn"
        density = 1 if x11_enlarged else scale
        width, height = client[2], client[3]
        record_property("density", figure.summary(width, height, seen))
        assert abs(width - round(MAIN.client_width * scale)) <= 4 * scale and \
            abs(height - round(MAIN.client_height * scale)) <= 4 * scale, f"window {width}x{height}"
        if x11_enlarged:
            assert seen["bar"] == 30 * scale, f"figure through XWayland: {seen}"
        elif sharp:
            assert seen["bar"] == 30 and seen["grey"] == 0 and seen["wrong"] == 0, f"figure at {density}: {seen}"
        else:
            # Drawn at the next whole scale, its bars 30 of those pixels, and shrunk to this one.
            assert abs(seen["bar"] - 30 * scale / math.ceil(scale)) <= 1, f"figure at {scale}: {seen}"
        assert app.poll() is None, "the program ended"
    finally:
        if app:
            app.kill()
            app.wait()
        sway.close()


# (weston's output scale, how the window system is chosen, whether Qt may frame the window: then
# the window draws its own title bar)
WESTON_DENSITIES = [
    pytest.param(1, {"QT_QPA_PLATFORM": "wayland"}, False, id="1-Wayland"),
    pytest.param(2, {}, False, id="2-Wayland-chosen"),
    pytest.param(2, {}, True, id="2-Wayland-chosen-own-title-bar"),
]
# The tallest title bar a style draws, in pixels at 96 dpi.
TITLE_BAR_MOST = 32


@pytest.mark.parametrize("scale, chosen, framed", WESTON_DENSITIES)
def test_density_on_weston(new_desktop, record_property, scale, chosen, framed):
    """weston, which draws no title bars of its own: at 2, with X11 offered too, the program draws
    on Wayland at the output's density, its window the layout times 2 and the figure sharp, with
    its own title bar above the layout as well; at 1, as the user chose it. Driven over AT-SPI, as
    weston's headless output has no keyboard; title bars left off, the window's face shows exactly
    where its client area is."""
    desktop = new_desktop(start=False, window_manager=False)
    face = face_as_painted(desktop)
    compositor = Weston(scale=scale)
    try:
        env = dict(desktop.env, WAYLAND_DISPLAY=compositor.socket, XDG_RUNTIME_DIR=compositor.runtime,
                   XDG_SESSION_TYPE="wayland")
        env.pop("QT_QPA_PLATFORM")
        env.update(chosen)
        if not framed:
            env["QT_WAYLAND_DISABLE_WINDOWDECORATION"] = "1"
        desktop.app = subprocess.Popen([desktop.program], env=env, stdout=subprocess.PIPE,
                                       stderr=subprocess.STDOUT, text=True)
        desktop.accessible = desktop.reader.application(desktop.app.pid)
        desktop.control("ValueEdit").queryEditableText().setTextContents("12")
        desktop.reader.act(desktop.control("ShowButton"), "Press")

        def measured():
            screen = compositor.screenshot()
            client = screen.bounds(face)
            if client is None:
                return None  # not yet mapped
            try:
                return client, figure.measured(screen, client, figure.FIGURES[12])
            except AssertionError:
                return None
        seen = desktop.wait_for(lambda: (lambda m: m and m[1]["wrong"] == 0 and m)(measured()),
                                "the figure of 12, sharp", timeout=20)
        (_, _, width, height), drawn = seen
        record_property("density", figure.summary(width, height, drawn))
        layout = (math.ceil(MAIN.client_width * scale), math.ceil(MAIN.client_height * scale))
        if framed:
            # The window's own title bar above the layout, some of it in the face's colour.
            assert width == layout[0] and layout[1] < height <= layout[1] + TITLE_BAR_MOST * scale, \
                f"window {width}x{height} at {scale}, with its title bar"
        else:
            assert (width, height) == layout, f"window {width}x{height} at {scale}"
        assert drawn["bar"] == figure.BAR and drawn["grey"] == 0, f"figure at {scale}: {drawn}"
        assert not desktop.windows(MAIN.caption), "the main window opened on X11"
        assert desktop.app.poll() is None, "the program ended"
    finally:
        desktop.app.kill()
        desktop.app.wait()
        compositor.close()
