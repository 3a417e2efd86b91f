# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Window-manager events under openbox: minimise and restore, switching to another window and
back, covering and uncovering. Each gives back the same number and figure; before the first Show
none of them paints a figure."""
import subprocess
import sys

from desktop import BLACK, WHITE, Desktop, check
from forms import MAIN, place
from main_window_e2e import BROKEN, WHOLE, figure_becomes


def main(program):
    desktop = Desktop(program)
    other = None
    try:
        window = desktop.start()
        (x, y, _, _), _ = desktop.geometry(window)
        bx, by, _, _ = place("MainFormUnit", "DrawBox")
        box_gap = (x + bx + 140, y + by + 25)

        def others():
            return desktop.run("xdotool", "search", "--all", "--onlyvisible", "--class", "xmessage", check=False).split()

        def cover_with_other(geometry):
            nonlocal other
            other = subprocess.Popen(["xmessage", "-geometry", geometry, "-name", "cover", "a window in front"],
                                     env=desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            # Framed by the window manager, it is mapped and in front.
            desktop.wait_for(lambda: any("=" in desktop.run("xprop", "-id", w, "_NET_FRAME_EXTENTS", check=False)
                                         for w in others()), "the other window")

        def uncover():
            other.kill()
            other.wait()
            desktop.wait_for(lambda: not others(), "the other window to go")

        def hidden():
            return "_NET_WM_STATE_HIDDEN" in desktop.run("xprop", "-id", str(window), "_NET_WM_STATE", check=False)

        def activate_main():
            desktop.activate(window)
            desktop.wait_for(lambda: desktop.is_active(MAIN.caption) and not hidden(), "the main window to be active")

        def minimise_and_restore():
            desktop.run("xdotool", "windowminimize", "--sync", str(window))
            desktop.wait_for(hidden, "the main window to be minimised")
            activate_main()

        def switch_away_and_back():
            cover_with_other("+900+600")
            desktop.activate(int(others()[0]))
            desktop.wait_for(lambda: not desktop.is_active(MAIN.caption), "the other window to be active")
            activate_main()
            uncover()

        def cover_and_uncover():
            cover_with_other(f"700x300+{x + 200}+{y + 10}")
            uncover()

        faults = [("minimise and restore", minimise_and_restore), ("switch away and back", switch_away_and_back),
                  ("cover and uncover", cover_and_uncover)]
        tried = 0
        for name, fault in faults:
            fault()
            no_figure = lambda: desktop.screenshot().rgb(*box_gap) not in (BLACK, WHITE)
            check(desktop.settles(no_figure), f"{name} painted a figure before any Show")
            tried += 1

        desktop.activate(window)
        desktop.type("12")
        desktop.key("Return")
        expected = [WHOLE] * 3 + [BROKEN] * 3
        check(figure_becomes(desktop, expected) == expected, "12 not shown")
        number = desktop.extents("12", "LABEL")  # where the large number stands
        label = desktop.screenshot().dark_share(*number)
        for _ in range(2):
            for name, fault in faults:
                fault()
                figure = figure_becomes(desktop, expected)
                check(figure == expected, f"after {name} the figure is not 12's: {figure}")
                again = desktop.screenshot().dark_share(*number)
                check(abs(again - label) < 0.005 and label > 0.05, f"after {name} the number is not drawn as before")
                tried += 1

        code, output = desktop.close_main_window(window)
        check(code == 0, f"exit code {code}: {output}")
    finally:
        if other and other.poll() is None:
            other.kill()
        desktop.close()
    print(f"window manager faults end to end: {tried} passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
