# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Window-manager events under openbox: minimise and restore, switching to another window and
back, covering and uncovering. Each gives back the same number and figure; before the first Show
none of them paints a figure."""
import subprocess

import pytest

import figure
from forms import ABOUT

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


def drag(desktop, window, by):
    """Moves `window` as a user does with the window manager: Alt held, dragged from inside it."""
    (x, y, w, h), _ = desktop.geometry(window)
    # The client's left half, clear of the field, the buttons and the panel in both windows' layouts.
    grab = (x + 8, y + h - 6)
    steps = 8
    moves = []
    for i in range(1, steps + 1):
        moves += ["mousemove", "--sync", str(grab[0] + by[0] * i // steps), str(grab[1] + by[1] * i // steps),
                  "sleep", "0.02"]
    # As a hand does it, each step a moment after the one before: openbox takes the drag from the
    # press it has grabbed, and a release in the same instant can end the drag before it starts.
    desktop.run("xdotool", "mousemove", "--sync", str(grab[0]), str(grab[1]), "keydown", "alt", "sleep", "0.1",
                "mousedown", "1", "sleep", "0.1", *moves, "sleep", "0.1", "mouseup", "1", "keyup", "alt")
    want = (x + by[0], y + by[1])
    desktop.wait_for(lambda: desktop.geometry(window)[0][:2] == want,
                     f"the window to be moved to {want}, not {desktop.geometry(window)[0][:2]}")
    return want


def stays_at(desktop, window, place, what):
    """The window's client is at `place` once the window manager is done, and stays there."""
    at = lambda: desktop.geometry(window)[0][:2]
    desktop.wait_for(lambda: at() == place, f"{what}: the window back at {place}, not {at()}")
    # The program has had the window manager's news of the place once it answers a reader: what it
    # does about that news (a move back) then has reached the X server by the next look.
    desktop.is_active("MainForm")
    assert at() == place, f"{what}: the window moved from {place} to {at()}"


def test_windows_stay_where_the_user_moved_them(desktop):
    main = desktop.main_window
    desktop.activate(main)
    moved = drag(desktop, main, (200, 150))
    stays_at(desktop, main, moved, "after the drag")

    desktop.enter("12")
    desktop.key("Return")
    assert figure.becomes(desktop, TWELVE) == TWELVE, "12 not shown"
    stays_at(desktop, main, moved, "after Show")

    desktop.click_control("AboutButton")
    about = desktop.window(ABOUT.caption)
    desktop.wait_for(lambda: desktop.is_active("AboutForm"), "the About window to be active")
    about_moved = drag(desktop, about, (-150, 100))
    stays_at(desktop, about, about_moved, "the About window after its drag")
    stays_at(desktop, main, moved, "the main window after About")
    desktop.key("Escape")
    desktop.wait_for(lambda: not desktop.windows(ABOUT.caption), "the About window to close")
    desktop.activate(main)
    desktop.click_control("AboutButton")
    about = desktop.window(ABOUT.caption)
    stays_at(desktop, about, about_moved, "the About window opened again")
    desktop.key("Escape")

    faults = Faults(desktop)
    faults.minimise_and_restore()
    stays_at(desktop, main, moved, "after minimise and restore")
    code, output = desktop.close_main_window(main)
    assert code == 0, f"exit code {code}: {output}"
