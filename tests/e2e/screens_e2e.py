# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on screens of several sizes and depths.

Each window keeps its laid-out place when it fits the screen, frame and all, and otherwise is
moved the least that brings it wholly on: with openbox and without a window manager. Without
one, Escape closes the About window. On an 8-bit screen the program stops with one message.
"""
import subprocess
import sys

from desktop import Desktop, check
from forms import ABOUT, MAIN, place
from main_window_e2e import BROKEN, WHOLE, figure_becomes


def fitted(start, length, screen):
    return 0 if length > screen else min(start, screen - length)


def placements(program, width, height, window_manager):
    desktop = Desktop(program, window_manager=window_manager, width=width, height=height)
    results = []
    try:
        main_window = desktop.start()
        (mx, my, _, _), _ = desktop.geometry(main_window)
        ax, ay, aw, ah = place("MainFormUnit", "AboutButton")
        about_button = (mx + ax + aw // 2, my + ay + ah // 2)
        desktop.click(*about_button)
        about = desktop.window(ABOUT.caption)
        for form, window in ((MAIN, main_window), (ABOUT, about)):
            title, x, y = form.caption, form.left, form.top

            def where():
                (_, _, cw, ch), (left, right, top, bottom) = desktop.geometry(window)
                outer = (cw + left + right, ch + top + bottom)
                want = (fitted(x, outer[0], width), fitted(y, outer[1], height))
                return desktop.outer_corner(window), want, outer

            desktop.settles(lambda: where()[0] == where()[1], 5)
            corner, want, outer = where()
            results.append((title, corner, want))
            if (width, height) == (1280, 1024):
                check(corner == (x, y), f"{title} moved from its place to {corner} on a screen it fits")
            check(corner == want, f"{title} on {width}x{height}: outer corner {corner}, not {want} (outer {outer})")
            check(outer[0] + corner[0] <= width or outer[0] > width, f"{title} leaves the screen on the right")
        if not window_manager:
            desktop.click(*about_button)
            desktop.key("Escape")
            desktop.wait_for(lambda: not desktop.windows(ABOUT.caption), "Escape to close About")
            check(desktop.app.poll() is None, "Escape in About ended the program")
        desktop.app.kill()
    finally:
        desktop.close()
    return results


def eight_bits(program):
    desktop = Desktop(program, window_manager=False, width=800, height=600, depth=8)
    try:
        # Without a screen reader: Qt's accessibility bridge sets itself up over D-Bus while the
        # program starts, and a program that stops within milliseconds leaves the bridge's
        # half-made objects to LeakSanitizer now and then. The message and the status are what
        # is tried here.
        env = {k: v for k, v in desktop.env.items()
               if k not in ("DBUS_SESSION_BUS_ADDRESS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON")}
        desktop.app = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                       text=True)
        code = desktop.app.wait(timeout=30)
        errors = desktop.app.stderr.read().strip().splitlines()
        check(code not in (0, -11) and code > 0, f"exit status {code} on an 8-bit screen")
        check(len(errors) == 1 and "8 bits" in errors[0] and "15" in errors[0], f"standard error: {errors}")
        return code, errors[0]
    finally:
        desktop.close()


def paints(program, depth):
    """The least depth that works, and one above it: the figure of 12 is drawn."""
    desktop = Desktop(program, width=1280, height=1024, depth=depth)
    try:
        window = desktop.start()
        desktop.activate(window)
        desktop.type("12")
        desktop.key("Return")
        lines = figure_becomes(desktop, [WHOLE] * 3 + [BROKEN] * 3)
        check(lines == [WHOLE] * 3 + [BROKEN] * 3, f"hexagram 12 on a {depth}-bit screen read {lines}")
        check(desktop.app.poll() is None, f"the program ended on a {depth}-bit screen")
    finally:
        desktop.close()
    print(f"{depth} bits: hexagram 12 drawn")


def one_case(program, case):
    if case.endswith("bits"):
        depth = int(case[:-len("bits")])
        if depth < 15:
            code, message = eight_bits(program)
            print(f"8 bits: exit status {code}: {message}")
        else:
            paints(program, depth)
        return
    size, manager = case.split("-")
    width, height = (int(v) for v in size.split("x"))
    for title, corner, want in placements(program, width, height, manager == "openbox"):
        print(f"{width}x{height} {manager:<7} {title:<12} at {corner}")


CASES = [f"{size}-{manager}" for size in ("1280x1024", "800x600", "640x480") for manager in ("openbox", "none")]
CASES += ["8bits", "15bits", "16bits"]


def main(program):
    # A process for each desktop: the accessibility reader keeps to the first bus it meets.
    failed = []
    for case in CASES:
        run = subprocess.run([sys.executable, __file__, program, case], capture_output=True, text=True, timeout=120)
        print(run.stdout, end="")
        if run.returncode != 0:
            print(f"{case} failed:\n{run.stderr}")
            failed.append(case)
    print(f"screens end to end: {len(CASES) - len(failed)} passed, {len(failed)} failed")
    check(not failed, f"failed: {', '.join(failed)}")


if __name__ == "__main__":
    if len(sys.argv) > 2:
        one_case(sys.argv[1], sys.argv[2])
    else:
        main(sys.argv[1])
