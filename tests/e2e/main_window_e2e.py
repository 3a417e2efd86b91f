"""The real program under Xvfb and openbox: placed and sized as laid out, 12 and Enter, close."""
import sys

from desktop import BLACK, WHITE, Desktop, check
from layout import MAIN, place

# The figure box, found by its accessible name; bars 30 px high every 40 px from y = 10.
FIGURE = "Гексаграмма"
WHOLE, BROKEN = "whole", "broken"


def figure_box(desktop):
    """The figure box's top-left corner on the screen."""
    x, y, _, _ = desktop.extents(FIGURE, "IMAGE")
    return x, y


def read_figure(screen, box):
    """Each bar from the top as whole or broken, read at the gap between the halves."""
    bx, by = box
    lines = []
    for k in range(6):
        y = by + 40 * k + 25
        check(screen.rgb(bx + 20, y) == BLACK and screen.rgb(bx + 260, y) == BLACK, f"bar {k} missing")
        check(screen.rgb(bx + 20, by + 40 * k + 5) == WHITE, f"no gap above bar {k}")
        lines.append(WHOLE if screen.rgb(bx + 140, y) == BLACK else BROKEN)
    check(screen.rgb(bx + 5, by + 25) == WHITE and screen.rgb(bx + 275, by + 25) == WHITE, "margins")
    return lines


def figure_becomes(desktop, expected, timeout=10):
    """Reads the figure until it is `expected` (a loaded machine may paint late); returns the last reading."""
    last = []

    def reads():
        nonlocal last
        try:
            last = read_figure(desktop.screenshot(), figure_box(desktop))
        except AssertionError as bars_missing:
            last = [str(bars_missing)]
        return last == expected

    try:
        desktop.wait_for(reads, "the figure", timeout)
    except AssertionError:
        pass
    return last


def main(program, shots=None):
    desktop = Desktop(program)
    try:
        window = desktop.start()
        (x, y, w, h), _ = desktop.geometry(window)
        check((w, h) == (MAIN.client_width, MAIN.client_height), f"client area {w}x{h}")
        check(desktop.outer_corner(window) == (MAIN.left, MAIN.top), f"outer corner {desktop.outer_corner(window)}")

        # Hidden before a Show, the box has no place on the screen but the one its layout gives it.
        bx, by, _, _ = place("MainFormUnit", "DrawBox")
        gap = (x + bx + 140, y + by + 25)
        check(desktop.settles(lambda: desktop.screenshot().rgb(*gap) not in (BLACK, WHITE)), "a figure before any Show")
        if shots:
            desktop.save_screenshot(f"{shots}/main-before.png")

        desktop.activate(window)
        desktop.type("12")  # the field has the focus with its text selected
        desktop.key("Return")
        lines = figure_becomes(desktop, [WHOLE] * 3 + [BROKEN] * 3)
        check(lines == [WHOLE] * 3 + [BROKEN] * 3, f"hexagram 12 read {lines}")
        if shots:
            desktop.save_screenshot(f"{shots}/main-after.png")

        desktop.key("alt+F4")
        code, output = desktop.wait_exit()
        check(code == 0, f"exit code {code}: {output}")
        check(output.strip() == "", f"the program printed: {output}")
    finally:
        desktop.close()
    print("main window end to end: 1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None)
