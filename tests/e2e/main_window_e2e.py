# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program under Xvfb and openbox: placed and sized as laid out, numbers shown with
every pixel of their figures, texts that Show refuses, and a clean exit."""
import pytest

import figure
from figure import FIGURES
from forms import MAIN

# Under wine, the same once more on the program the installer put in place.
pytestmark = pytest.mark.also_installed

# Texts for which Show is disabled (the letters are refused, leaving the field empty), so that neither Enter nor a click shows anything.
REFUSED = ["0", "65", "abc"]


def show_enabled(desktop):
    """Whether the Show button's caption is drawn dark, as it is only while enabled."""
    x, y, w, h = desktop.extents("ShowButton")
    return desktop.dark_share(x + 4, y + 4, w - 8, h - 8) > 0.02


def shows(desktop, number):
    """Enter shows `number`, bar by bar and pixel by pixel."""
    desktop.key("Return")
    expected = FIGURES[number]
    lines = figure.becomes(desktop, expected)
    assert lines == expected, f"hexagram {number} read {lines}"
    mismatch = figure.mismatch(desktop, expected)
    assert mismatch is None, f"hexagram {number}: {mismatch}"


def test_opens_as_laid_out_then_12_and_enter(desktop, screenshots):
    window = desktop.main_window
    mismatch = desktop.frame_mismatch(window, MAIN)
    assert mismatch is None, mismatch
    assert desktop.has_icon(window), "the main window has no icon"
    assert figure.none_drawn(desktop, window), "a figure before any Show"
    screenshots(desktop, "main-before")

    desktop.activate(window)
    desktop.type("12")  # the field has the focus with its text selected
    shows(desktop, 12)
    screenshots(desktop, "main-after")

    code, output = desktop.close_main_window()
    assert code == 0, f"exit code {code}: {output}"
    assert output.strip() == "", "the program printed"


@pytest.mark.parametrize("number", FIGURES)
def test_shows(shared_desktop, number):
    shared_desktop.enter(str(number))
    shows(shared_desktop, number)


@pytest.mark.parametrize("text", REFUSED)
def test_refuses(shared_desktop, text):
    desktop = shared_desktop
    desktop.enter("7")
    shows(desktop, 7)
    desktop.key("BackSpace")  # from an empty field, as letters are not taken
    desktop.type(text)
    assert desktop.settles(lambda: not show_enabled(desktop)), f"Show enabled for {text!r}"
    desktop.key("Return")
    desktop.click_control("ShowButton")
    assert desktop.app.poll() is None, f"the program ended on {text!r}"
    assert figure.mismatch(desktop, FIGURES[7]) is None, f"{text!r} changed the figure"
    desktop.enter("7")
    assert desktop.settles(lambda: show_enabled(desktop)), "Show disabled for '7'"


def test_exits_cleanly_after_use(shared_desktop):
    code, output = shared_desktop.close_main_window()
    assert code == 0, f"exit code {code}: {output}"
    assert output.strip() == "", "the program printed"
