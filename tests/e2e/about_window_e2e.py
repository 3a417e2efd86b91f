# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The About window under Xvfb and openbox: one window however often asked for, pictures on
screen, hidden and shown again in place, modeless, gone with the main window."""
import sys

from desktop import Desktop, check
from forms import ABOUT as ABOUT_LAYOUT
from main_window_e2e import FIGURES, figure_becomes

ABOUT = ABOUT_LAYOUT.caption
ABOUT_BUTTON = "О программе..."
PICTURES = ("Восемь триграмм вокруг знака инь-ян", "Надпись ГЕКСАГРАФ")


def main(program, shots=None):
    desktop = Desktop(program)
    try:
        main_window = desktop.start()

        desktop.click_control(ABOUT_BUTTON, "PUSH_BUTTON")
        about = desktop.window(ABOUT)
        desktop.activate(main_window)
        desktop.wait_for(lambda: not desktop.is_active(ABOUT), "the main window to be active")
        desktop.click_control(ABOUT_BUTTON, "PUSH_BUTTON")
        desktop.wait_for(lambda: desktop.brought_forward(ABOUT), "About to come forward again")
        check(len(desktop.windows(ABOUT)) == 1, f"About twice gave {len(desktop.windows(ABOUT))} windows")
        (ax, ay, aw, ah), _ = desktop.geometry(about)
        check((aw, ah) == (ABOUT_LAYOUT.client_width, ABOUT_LAYOUT.client_height), f"About's client area {aw}x{ah}")
        corner = (ABOUT_LAYOUT.left, ABOUT_LAYOUT.top)
        check((ax, ay) == desktop.laid_out_client(about, corner), f"About's client area at {ax},{ay}")
        check(desktop.has_icon(about), "the About window has no icon")

        for name in PICTURES:
            x, y, w, h = desktop.extents(name, "IMAGE")
            drawn = lambda: 0.03 < desktop.screenshot().dark_share(x, y, w, h) < 0.6
            check(desktop.settles(drawn), f"{name} drawn with {desktop.screenshot().dark_share(x, y, w, h):.1%} dark pixels")
        if shots:
            desktop.save_screenshot(f"{shots}/about.png")

        before = desktop.geometry(about)
        desktop.activate(about)
        # The window manager's close key goes to the window the program has taken the focus in.
        desktop.wait_for(lambda: desktop.is_active(ABOUT), "About to take the focus")
        desktop.key("alt+F4")
        desktop.wait_for(lambda: not desktop.windows(ABOUT), "About to hide")
        check(desktop.app.poll() is None, "closing About ended the program")
        desktop.click_control(ABOUT_BUTTON, "PUSH_BUTTON")
        again = desktop.window(ABOUT)
        check(again == about, f"a new About window {again} instead of the same one {about}")
        check(desktop.settles(lambda: desktop.geometry(about) == before, 5), f"About reopened at {desktop.geometry(about)}, was {before}")

        # The main window keeps working with About open.
        desktop.click_control("Номер гексаграммы", "SPIN_BUTTON")
        desktop.key("ctrl+a")
        desktop.type("23")
        desktop.key("Return")
        lines = figure_becomes(desktop, FIGURES[23])
        check(lines == FIGURES[23], f"hexagram 23 read {lines}")
        check(len(desktop.windows(ABOUT)) == 1, "About went away")

        code, output = desktop.close_main_window(main_window)
        check(code == 0, f"exit code {code} with About open: {output}")
    finally:
        desktop.close()
    print("About window end to end: 1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None)
