# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program in a Wayland session: weston (headless, pixman, so it can be screenshotted).

With X11 offered as well (DISPLAY beside WAYLAND_DISPLAY) and no platform chosen, the windows
open on X11, at their laid-out places. With Wayland chosen, they open on the compositor, and a
maximise request, as Qt's title bar makes it, leaves them at their size and the program alive
(wayland_tests, run here on the compositor).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from desktop import Desktop, Screen, check
from forms import MAIN


def wait_for(condition, what, timeout=15):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


class Weston:
    def __init__(self, width=1280, height=1024):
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
            ["weston", *backend, f"--width={width}", f"--height={height}",
             "--socket=wayland-geksagraf", "--idle-time=0", "--debug"],
            env=env, cwd=self.runtime, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: os.path.exists(self.socket) or self.process.poll() is not None, "weston")
        check(self.process.poll() is None, f"weston ended with {self.process.returncode}")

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


def pixels_of(screen, colour):
    pixels, wanted = screen.pixels, bytes(colour)
    return sum(1 for i in range(0, len(pixels), 3) if pixels[i:i + 3] == wanted)


def main(program, wayland_tests):
    weston = Weston()
    desktop = Desktop(program, window_manager=False)
    passed = 0
    try:
        # Both offered, nothing chosen: X11, at the laid-out place.
        both = dict(desktop.env, WAYLAND_DISPLAY=weston.socket, XDG_RUNTIME_DIR=weston.runtime, XDG_SESSION_TYPE="wayland")
        both.pop("QT_QPA_PLATFORM")
        desktop.app = subprocess.Popen([program], env=both, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        window = desktop.window(MAIN.caption)
        corner = desktop.outer_corner(window)
        check(corner == (MAIN.left, MAIN.top), f"on X11 at {corner}")
        (x, y, _, _), _ = desktop.geometry(window)
        face = desktop.wait_for(lambda: (lambda c: c != (0, 0, 0) and c)(desktop.screenshot().rgb(x + 400, y + 150)),
                                "the window's face")
        desktop.app.kill()
        desktop.app.wait()
        print(f"DISPLAY and WAYLAND_DISPLAY, no platform chosen: X11, at {corner}")
        passed += 1

        # Wayland chosen, X11 there too: the choice holds, and the window is drawn on the compositor.
        chosen = dict(both, QT_QPA_PLATFORM="wayland")
        app = subprocess.Popen([program], env=chosen, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        try:
            least = MAIN.client_width * MAIN.client_height * 8 // 10
            drawn = desktop.settles(lambda: pixels_of(weston.screenshot(), face) >= least, 15)
            check(drawn, "the main window was not drawn on the compositor")
            check(not desktop.windows(MAIN.caption), "the main window opened on X11 though Wayland was chosen")
            check(app.poll() is None, f"the program ended on Wayland: {app.returncode}")
        finally:
            app.kill()
            app.wait()
        print("QT_QPA_PLATFORM=wayland: drawn on weston, nothing on X11")
        passed += 1

        # Maximise and full screen, natively.
        # Qt's Wayland plugins keep their connection's data to the end and are unloaded before the
        # leak check, which then names no owner: under the sanitizers, memory errors still count.
        sanitizer = os.environ.get("ASAN_OPTIONS", "")
        env = weston.env(ASAN_OPTIONS=f"{sanitizer}:detect_leaks=0" if sanitizer else None)
        run = subprocess.run([wayland_tests], env=env, capture_output=True, text=True, timeout=120)
        check(run.returncode == 0, f"wayland_tests ended with {run.returncode}:\n{run.stdout[-3000:]}{run.stderr[-3000:]}")
        print("maximise requests on Wayland: the windows keep their size, the program stays up")
        passed += 1
    finally:
        desktop.close()
        weston.close()
    print(f"Wayland end to end: {passed} passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
