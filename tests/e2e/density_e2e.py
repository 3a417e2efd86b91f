# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program at every density an X11 desktop sets, however it sets it.

One rule holds for all: the window is its layout at the screen's density, the window font's
dpi scaling the fonts and, by its line height over 13, every place and size, and a factor Qt
applies (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, a user's QT_ENABLE_HIGHDPI_SCALING=1) on top;
the figure is drawn in the screen's own pixels, its bars 30 px high every 40 px. Read back after
12 and Enter: the window's size, its place, and the figure pixel by pixel.
"""
import pytest

import figure
from forms import MAIN

# (id, X resources' dpi, the program's environment, the density the rule gives)
MATRIX = [
    ("96-dpi", 96, {}, 96),
    ("Xft.dpi-120", 120, {}, 120),
    ("Xft.dpi-144", 144, {}, 144),
    ("Xft.dpi-192", 192, {}, 192),
    ("QT_SCALE_FACTOR-1.25", 96, {"QT_SCALE_FACTOR": "1.25"}, 120),
    ("QT_SCALE_FACTOR-1.5", 96, {"QT_SCALE_FACTOR": "1.5"}, 144),
    ("QT_SCALE_FACTOR-2", 96, {"QT_SCALE_FACTOR": "2"}, 192),
    ("QT_SCREEN_SCALE_FACTORS-1.5", 96, {"QT_SCREEN_SCALE_FACTORS": "1.5"}, 144),
    ("QT_SCREEN_SCALE_FACTORS-2", 96, {"QT_SCREEN_SCALE_FACTORS": "2"}, 192),
    # As KDE sets it: the resources' dpi and the factor together.
    ("KDE-2", 192, {"QT_SCREEN_SCALE_FACTORS": "2"}, 192),
    ("QT_ENABLE_HIGHDPI_SCALING-1-Xft.dpi-144", 144, {"QT_ENABLE_HIGHDPI_SCALING": "1"}, 144),
]
# The window font's line height rounds the layout's factor (DejaVu Sans' 25-px line at 192 dpi
# makes it 25/13, not 2), and a factor Qt applies rounds each control to its pixels.
TOLERANCE = 0.04


@pytest.mark.parametrize("xft_dpi, env, density", [pytest.param(*row[1:], id=row[0]) for row in MATRIX])
def test_whole_and_sharp_at_every_density(new_desktop, record_property, xft_dpi, env, density):
    desktop = new_desktop(start=False, width=1920, height=1200)
    desktop.run("xrdb", "-nocpp", "-merge", input=f"Xft.dpi: {xft_dpi}\n")
    window = desktop.start(dict(desktop.env, **env))
    desktop.activate(window)
    desktop.type("12")
    desktop.key("Return")
    scale = density / 96

    def measured():
        client, _ = desktop.geometry(window)
        try:
            return client, figure.measured(desktop.screenshot(), client, figure.FIGURES[12])
        except AssertionError:
            return client, None
    desktop.settles(lambda: (lambda m: m[1] and m[1]["wrong"] == 0)(measured()))
    (_, _, width, height), seen = measured()
    assert seen, "no figure drawn"
    record_property("density", figure.summary(width, height, seen))
    near = lambda got, laid_out: abs(got - laid_out * scale) <= laid_out * scale * TOLERANCE
    assert near(width, MAIN.client_width) and near(height, MAIN.client_height), \
        f"window {width}x{height} at {density} dpi, not about {MAIN.client_width * scale:.0f}x" \
        f"{MAIN.client_height * scale:.0f}"
    assert near(seen["box"][0], 281) and near(seen["box"][1], 249), f"figure box {seen['box']}"
    assert seen["bar"] == 30 and seen["grey"] == 0 and seen["wrong"] == 0, f"figure: {seen}"
    # The place is the screen's pixels whatever scales the window (a factor's rounding aside).
    corner = desktop.outer_corner(window)
    assert abs(corner[0] - MAIN.left) <= 1 and abs(corner[1] - MAIN.top) <= 1, f"outer corner at {corner}"


WITHOUT_LIBERATION = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont><glob>*/liberation*/*</glob></rejectfont></selectfont>
</fontconfig>
"""


@pytest.mark.parametrize("xft_dpi", [96, 144], ids=lambda dpi: f"{dpi}-dpi")
def test_the_number_never_covers_the_figure(new_desktop, tmp_path, xft_dpi):
    """Without the Liberation faces, DejaVu Serif stands in for Times New Roman, wider: the
    widest number, 64, may reach the figure box but never covers a pixel of the figure."""
    fonts = tmp_path / "fonts.conf"
    fonts.write_text(WITHOUT_LIBERATION)
    desktop = new_desktop(start=False)
    desktop.run("xrdb", "-nocpp", "-merge", input=f"Xft.dpi: {xft_dpi}\n")
    window = desktop.start(dict(desktop.env, FONTCONFIG_FILE=str(fonts)))
    desktop.activate(window)
    desktop.type("64")
    desktop.key("Return")

    def seen():
        client, _ = desktop.geometry(window)
        try:
            return figure.measured(desktop.screenshot(), client, figure.FIGURES[64])
        except AssertionError:
            return None
    desktop.settles(lambda: (lambda m: m and m["wrong"] == 0)(seen()))
    result = seen()
    assert result and result["wrong"] == 0 and result["grey"] == 0, f"the figure of 64 beside its number: {result}"
