# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on screens of several sizes and depths.

Each window keeps its laid-out place when it fits the screen, frame and all, and otherwise is
moved the least that brings it wholly on: with openbox and without a window manager. Without
one, Escape closes the About window. On an 8-bit screen the program stops with one message.
"""
import subprocess

import pytest

import figure
from forms import ABOUT, MAIN

SIZES = [(1280, 1024), (800, 600), (640, 480)]
PLACEMENTS = [pytest.param(width, height, manager, id=f"{width}x{height}-{'openbox' if manager else 'none'}")
              for width, height in SIZES for manager in (True, False)]


def fitted(start, length, screen):
    return 0 if length > screen else min(start, screen - length)


@pytest.mark.parametrize("width, height, window_manager", PLACEMENTS)
def test_placed_on_the_screen(new_desktop, width, height, window_manager):
    desktop = new_desktop(window_manager=window_manager, width=width, height=height)
    main_window = desktop.main_window
    about_button = desktop.place(main_window, "AboutButton")
    about_button = (about_button[0] + about_button[2] // 2, about_button[1] + about_button[3] // 2)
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
        if (width, height) == (1280, 1024):
            assert corner == (x, y), f"{title} moved from its place to {corner} on a screen it fits"
        assert corner == want, f"{title}: outer corner {corner}, not {want} (outer {outer})"
        assert outer[0] + corner[0] <= width or outer[0] > width, f"{title} leaves the screen on the right"
    if not window_manager:
        desktop.click(*about_button)
        desktop.key("Escape")
        desktop.wait_for(lambda: not desktop.windows(ABOUT.caption), "Escape to close About")
        assert desktop.app.poll() is None, "Escape in About ended the program"


def test_8_bits_stops_with_one_message(new_desktop):
    desktop = new_desktop(start=False, window_manager=False, width=800, height=600, depth=8)
    # Without a screen reader: Qt's accessibility bridge sets itself up over D-Bus while the
    # program starts, and a program that stops within milliseconds leaves the bridge's
    # half-made objects to LeakSanitizer now and then. The message and the status are what
    # is tried here.
    env = {k: v for k, v in desktop.env.items()
           if k not in ("DBUS_SESSION_BUS_ADDRESS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON")}
    desktop.app = subprocess.Popen([desktop.program], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   text=True)
    code = desktop.app.wait(timeout=30)
    errors = desktop.app.stderr.read().strip().splitlines()
    assert code not in (0, -11) and code > 0, f"exit status {code} on an 8-bit screen"
    assert len(errors) == 1 and "8 bits" in errors[0] and "15" in errors[0], f"standard error: {errors}"


@pytest.mark.parametrize("depth", [15, 16], ids=lambda depth: f"{depth} bits")
def test_paints(new_desktop, depth):
    """The least depth that works, and one above it: the figure of 12 is drawn."""
    desktop = new_desktop(width=1280, height=1024, depth=depth)
    desktop.activate(desktop.main_window)
    desktop.type("12")
    desktop.key("Return")
    lines = figure.becomes(desktop, figure.FIGURES[12])
    assert lines == figure.FIGURES[12], f"hexagram 12 read {lines}"
    assert desktop.app.poll() is None, "the program ended"
