"""The About window under Xvfb and openbox: one window however often asked for, pictures on
screen, hidden and shown again in place, modeless, gone with the main window."""
import sys
import time

from desktop import Desktop, check
from main_window_e2e import BROKEN, WHOLE, figure_becomes

ABOUT = "О программе"
IMAGE1 = (8, 64, 153, 145)
IMAGE2 = (192, 64, 209, 121)


def main(program, shots=None):
    desktop = Desktop(program)
    try:
        main_window = desktop.start()
        (mx, my, _, _), _ = desktop.geometry(main_window)
        about_button = (mx + 8 + 56, my + 104 + 12)

        desktop.click(*about_button)
        about = desktop.window(ABOUT)
        desktop.activate(main_window)
        desktop.click(*about_button)
        time.sleep(0.4)
        check(len(desktop.windows(ABOUT)) == 1, f"About twice gave {len(desktop.windows(ABOUT))} windows")
        check(desktop.outer_corner(about) == (321, 180), f"About's outer corner {desktop.outer_corner(about)}")
        (ax, ay, aw, ah), _ = desktop.geometry(about)
        check((aw, ah) == (409, 218), f"About's client area {aw}x{ah}")

        for name, (x, y, w, h) in (("Image1", IMAGE1), ("Image2", IMAGE2)):
            drawn = lambda: 0.03 < desktop.screenshot().dark_share(ax + x, ay + y, w, h) < 0.6
            check(desktop.settles(drawn), f"{name} drawn with {desktop.screenshot().dark_share(ax + x, ay + y, w, h):.1%} dark pixels")
        if shots:
            desktop.save_screenshot(f"{shots}/about.png")

        before = desktop.geometry(about)
        desktop.activate(about)
        desktop.key("alt+F4")
        desktop.wait_for(lambda: not desktop.windows(ABOUT), "About to hide")
        check(desktop.app.poll() is None, "closing About ended the program")
        desktop.click(*about_button)
        again = desktop.window(ABOUT)
        check(again == about, f"a new About window {again} instead of the same one {about}")
        check(desktop.settles(lambda: desktop.geometry(about) == before, 5), f"About reopened at {desktop.geometry(about)}, was {before}")

        # The main window keeps working with About open.
        desktop.click(mx + 40 + 15, my + 24 + 11)
        desktop.key("ctrl+a")
        desktop.type("23")
        desktop.key("Return")
        lines = figure_becomes(desktop, (mx, my), [WHOLE] + [BROKEN] * 5)
        check(lines == [WHOLE] + [BROKEN] * 5, f"hexagram 23 read {lines}")
        check(len(desktop.windows(ABOUT)) == 1, "About went away")

        desktop.activate(main_window)
        desktop.key("alt+F4")
        code, output = desktop.wait_exit()
        check(code == 0, f"exit code {code} with About open: {output}")
    finally:
        desktop.close()
    print("About window end to end: 1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None)
