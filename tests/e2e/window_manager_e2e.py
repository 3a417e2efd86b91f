"""Window-manager events under openbox: minimise and restore, switching to another window and
back, covering and uncovering. Each gives back the same number and figure; before the first Show
none of them paints a figure."""
import subprocess
import sys
import time

from desktop import BLACK, WHITE, Desktop, check
from main_window_e2e import BOX, BROKEN, WHOLE, figure_becomes

LABEL = (136 + 40, 8 + 53, 100, 150)  # where the large number stands


def main(program):
    desktop = Desktop(program)
    other = None
    try:
        window = desktop.start()
        (x, y, _, _), _ = desktop.geometry(window)
        box_gap = (x + BOX[0] + 140, y + BOX[1] + 25)

        def cover_with_other(geometry):
            nonlocal other
            other = subprocess.Popen(["xmessage", "-geometry", geometry, "-name", "cover", "a window in front"],
                                     env=desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            desktop.wait_for(lambda: desktop.run("xdotool", "search", "--all", "--onlyvisible", "--class",
                                                 "xmessage", check=False).strip(), "the other window")
            time.sleep(0.3)

        def uncover():
            other.kill()
            other.wait()
            time.sleep(0.4)

        def minimise_and_restore():
            desktop.run("xdotool", "windowminimize", "--sync", str(window))
            time.sleep(0.3)
            desktop.activate(window)
            time.sleep(0.4)

        def switch_away_and_back():
            cover_with_other("+900+600")
            desktop.activate(int(desktop.run("xdotool", "search", "--class", "xmessage").split()[0]))
            time.sleep(0.2)
            desktop.activate(window)
            time.sleep(0.3)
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
        check(figure_becomes(desktop, (x, y), expected) == expected, "12 not shown")
        label = desktop.screenshot().dark_share(x + LABEL[0], y + LABEL[1], LABEL[2], LABEL[3])
        for _ in range(2):
            for name, fault in faults:
                fault()
                figure = figure_becomes(desktop, (x, y), expected)
                check(figure == expected, f"after {name} the figure is not 12's: {figure}")
                screen = desktop.screenshot()
                again = screen.dark_share(x + LABEL[0], y + LABEL[1], LABEL[2], LABEL[3])
                check(abs(again - label) < 0.005 and label > 0.05, f"after {name} the number is not drawn as before")
                tried += 1

        desktop.activate(window)
        desktop.key("alt+F4")
        code, output = desktop.wait_exit()
        check(code == 0, f"exit code {code}: {output}")
    finally:
        if other and other.poll() is None:
            other.kill()
        desktop.close()
    print(f"window manager faults end to end: {tried} passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
