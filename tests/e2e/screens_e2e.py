"""The real program on screens of several sizes and depths.

Each window keeps its laid-out place when it fits the screen, frame and all, and otherwise is
moved the least that brings it wholly on: with openbox and without a window manager. Without
one, Escape closes the About window. On an 8-bit screen the program stops with one message.
"""
import subprocess
import sys

from desktop import Desktop, check
from main_window_e2e import BROKEN, WHOLE, figure_becomes

ABOUT = "О программе"
LAID_OUT = {"ГЕКСАГРАФ": ((219, 171), (641, 297)), ABOUT: ((321, 180), (409, 218))}


def fitted(start, length, screen):
    return 0 if length > screen else min(start, screen - length)


def placements(program, width, height, window_manager):
    desktop = Desktop(program, window_manager=window_manager, width=width, height=height)
    results = []
    try:
        main_window = desktop.start()
        (mx, my, _, _), _ = desktop.geometry(main_window)
        desktop.click(mx + 8 + 56, my + 104 + 12)
        about = desktop.window(ABOUT)
        for title, window in (("ГЕКСАГРАФ", main_window), (ABOUT, about)):
            (x, y), (w, h) = LAID_OUT[title]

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
            desktop.click(mx + 8 + 56, my + 104 + 12)
            desktop.key("Escape")
            desktop.wait_for(lambda: not desktop.windows(ABOUT), "Escape to close About")
            check(desktop.app.poll() is None, "Escape in About ended the program")
        desktop.app.kill()
    finally:
        desktop.close()
    return results


def eight_bits(program):
    desktop = Desktop(program, window_manager=False, width=800, height=600, depth=8)
    try:
        desktop.app = subprocess.Popen([program], env=desktop.env, stdout=subprocess.PIPE,
                                                     stderr=subprocess.PIPE, text=True)
        code = desktop.app.wait(timeout=30)
        errors = desktop.app.stderr.read().strip().splitlines()
        check(code not in (0, -11) and code > 0, f"exit status {code} on an 8-bit screen")
        check(len(errors) == 1 and "8 bits" in errors[0] and "15" in errors[0], f"standard error: {errors}")
        return code, errors[0]
    finally:
        desktop.close()


def sixteen_bits(program):
    """The least depth that works, and one above it: the figure of 12 is drawn."""
    for depth in (15, 16):
        desktop = Desktop(program, width=1280, height=1024, depth=depth)
        try:
            window = desktop.start()
            (x, y, _, _), _ = desktop.geometry(window)
            desktop.activate(window)
            desktop.type("12")
            desktop.key("Return")
            lines = figure_becomes(desktop, (x, y), [WHOLE] * 3 + [BROKEN] * 3)
            check(lines == [WHOLE] * 3 + [BROKEN] * 3, f"hexagram 12 on a {depth}-bit screen read {lines}")
            check(desktop.app.poll() is None, f"the program ended on a {depth}-bit screen")
        finally:
            desktop.close()


def main(program):
    passed = 0
    for width, height in ((1280, 1024), (800, 600), (640, 480)):
        for window_manager in (True, False):
            for title, corner, want in placements(program, width, height, window_manager):
                print(f"{width}x{height} {'openbox' if window_manager else 'no WM  '} {title:<12} at {corner}")
            passed += 1
    code, message = eight_bits(program)
    print(f"8 bits: exit status {code}: {message}")
    sixteen_bits(program)
    passed += 2
    print(f"screens end to end: {passed} passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
