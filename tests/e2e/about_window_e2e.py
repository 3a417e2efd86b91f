# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The About window under Xvfb and openbox: one window however often asked for, pictures on
screen, hidden and shown again in place, modeless, gone with the main window."""
import figure
from forms import ABOUT

PICTURES = ("Image1", "Image2")


def test_about(desktop, screenshots):
    main_window = desktop.main_window
    desktop.click_control("AboutButton")
    about = desktop.window(ABOUT.caption)
    desktop.activate(main_window)
    desktop.wait_for(lambda: not desktop.is_active("AboutForm"), "the main window to be active")
    desktop.click_control("AboutButton")
    desktop.wait_for(lambda: desktop.brought_forward("AboutForm"), "About to come forward again")
    assert len(desktop.windows(ABOUT.caption)) == 1, "About twice gave two windows"
    mismatch = desktop.frame_mismatch(about, ABOUT)
    assert mismatch is None, f"About: {mismatch}"
    assert desktop.has_icon(about), "the About window has no icon"

    for name in PICTURES:
        x, y, w, h = desktop.extents(name)
        drawn = lambda: 0.03 < desktop.dark_share(x, y, w, h) < 0.6
        assert desktop.settles(drawn), f"{name} drawn with {desktop.dark_share(x, y, w, h):.1%} dark pixels"
    screenshots(desktop, "about")

    before = desktop.geometry(about)
    desktop.activate(about)
    # The window manager's close key goes to the window the program has taken the focus in.
    desktop.wait_for(lambda: desktop.is_active("AboutForm"), "About to take the focus")
    desktop.key("alt+F4")
    desktop.wait_for(lambda: not desktop.windows(ABOUT.caption), "About to hide")
    assert desktop.app.poll() is None, "closing About ended the program"
    desktop.click_control("AboutButton")
    again = desktop.window(ABOUT.caption)
    assert again == about, f"a new About window {again} instead of the same one {about}"
    assert desktop.settles(lambda: desktop.geometry(about) == before, 5), \
        f"About reopened at {desktop.geometry(about)}, was {before}"

    # The main window keeps working with About open.
    desktop.enter("23")
    desktop.key("Return")
    lines = figure.becomes(desktop, figure.FIGURES[23])
    assert lines == figure.FIGURES[23], f"hexagram 23 read {lines}"
    assert len(desktop.windows(ABOUT.caption)) == 1, "About went away"

    code, output = desktop.close_main_window(main_window)
    assert code == 0, f"exit code {code} with About open: {output}"
