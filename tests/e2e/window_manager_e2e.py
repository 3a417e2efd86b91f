# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Window-manager events under openbox: minimise and restore, switching to another window and
back, covering and uncovering. Each gives back the same number and figure; before the first Show
none of them paints a figure."""
import subprocess

import pytest

import figure

TWELVE = figure.FIGURES[12]


class Faults:
    """What a window manager does to the main window, each undone again as a user undoes it."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.window = desktop.main_window
        self.other = None

    def others(self):
        return self.desktop.run("xdotool", "search", "--all", "--onlyvisible", "--class", "xmessage",
                                check=False).split()

    def cover_with_other(self, geometry):
        self.other = subprocess.Popen(["xmessage", "-geometry", geometry, "-name", "cover", "a window in front"],
                                      env=self.desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Framed by the window manager, it is mapped and in front.
        self.desktop.wait_for(lambda: any("=" in self.desktop.run("xprop", "-id", w, "_NET_FRAME_EXTENTS", check=False)
                                          for w in self.others()), "the other window")

    def uncover(self):
        self.close()
        self.desktop.wait_for(lambda: not self.others(), "the other window to go")

    def hidden(self):
        return "_NET_WM_STATE_HIDDEN" in self.desktop.run("xprop", "-id", str(self.window), "_NET_WM_STATE", check=False)

    def activate_main(self):
        self.desktop.activate(self.window)
        self.desktop.wait_for(lambda: self.desktop.is_active("MainForm") and not self.hidden(),
                              "the main window to be active")

    def minimise_and_restore(self):
        self.desktop.run("xdotool", "windowminimize", "--sync", str(self.window))
        self.desktop.wait_for(self.hidden, "the main window to be minimised")
        self.activate_main()

    def switch_away_and_back(self):
        self.cover_with_other("+900+600")
        self.desktop.activate(int(self.others()[0]))
        self.desktop.wait_for(lambda: not self.desktop.is_active("MainForm"), "the other window to be active")
        self.activate_main()
        self.uncover()

    def cover_and_uncover(self):
        (x, y, _, _), _ = self.desktop.geometry(self.window)
        self.cover_with_other(f"700x300+{x + 200}+{y + 10}")
        self.uncover()

    def close(self):
        if self.other and self.other.poll() is None:
            self.other.kill()
            self.other.wait()


FAULTS = [pytest.param(Faults.minimise_and_restore, id="minimise and restore"),
          pytest.param(Faults.switch_away_and_back, id="switch away and back"),
          pytest.param(Faults.cover_and_uncover, id="cover and uncover")]


@pytest.fixture
def faults(desktop):
    f = Faults(desktop)
    yield f
    f.close()


@pytest.fixture(scope="module")
def twelve_shown(shared_desktop):
    """The shared desktop with 12 shown, its faults, and the share of dark pixels in the large number."""
    desktop = shared_desktop
    desktop.activate(desktop.main_window)
    desktop.type("12")
    desktop.key("Return")
    assert figure.becomes(desktop, TWELVE) == TWELVE, "12 not shown"
    label = desktop.dark_share(*number_place(desktop))
    assert label > 0.05, "the large number is not drawn"
    f = Faults(desktop)
    yield f, label
    f.close()


def number_place(desktop):
    """Where the large number stands."""
    return desktop.reader.extents(desktop.accessible_control("12", "LABEL"))


@pytest.mark.parametrize("fault", FAULTS)
def test_no_figure_before_a_show(faults, fault):
    fault(faults)
    assert figure.none_drawn(faults.desktop, faults.window), "a figure painted before any Show"


@pytest.mark.parametrize("fault", FAULTS)
def test_same_figure_after(twelve_shown, fault):
    faults, label = twelve_shown
    for _ in range(2):
        fault(faults)
        lines = figure.becomes(faults.desktop, TWELVE)
        assert lines == TWELVE, f"the figure is not 12's: {lines}"
        again = faults.desktop.dark_share(*number_place(faults.desktop))
        assert abs(again - label) < 0.005, "the number is not drawn as before"


def test_exits_cleanly_after_the_faults(shared_desktop):
    code, output = shared_desktop.close_main_window(shared_desktop.main_window)
    assert code == 0, f"exit code {code}: {output}"
