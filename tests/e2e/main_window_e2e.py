# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program under Xvfb and openbox: placed and sized as laid out, 12 and Enter, close."""
import sys

from desktop import BLACK, WHITE, Desktop, check
from forms import MAIN, place

# The figure box, found by its accessible name; bars 30 px high every 40 px from y = 10.
FIGURE = "Гексаграмма"
FIELD = "Номер гексаграммы"
SHOW = "Показать"
WHOLE, BROKEN = "whole", "broken"
W, B = WHOLE, BROKEN
FIGURES = {  # from the top
    1: [W] * 6, 2: [B] * 6, 7: [B, B, B, B, W, B], 11: [B, B, B, W, W, W], 12: [W, W, W, B, B, B],
    16: [B, B, W, B, B, B], 17: [B, W, W, B, B, W], 23: [W] + [B] * 5, 42: [W, W, B, B, B, W],
    63: [B, W, B, W, B, W], 64: [W, B, W, B, W, B],
}
# Texts for which Show is disabled, so that neither Enter nor a click shows anything.
REFUSED = ["0", "65", "abc"]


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


def figure_mismatch(desktop, lines):
    """The first pixel of the figure box that is not as the bars `lines` paint it, or None.
    The numbers are pinned on purpose, as the figure is described: bars over y 40k+10..40k+39,
    whole ones over x 10..W-11, broken ones stopping 20 px either side of W/2."""
    bx, by, width, height = desktop.extents(FIGURE, "IMAGE")
    screen = desktop.screenshot()
    half = width // 2
    for y in range(height):
        k, row = divmod(y - 10, 40)
        spans = []
        if 0 <= k < 6 and row < 30:
            spans = [(10, width - 10)] if lines[k] == WHOLE else [(10, half - 20), (half + 20, width - 10)]
        for x in range(width):
            want = BLACK if any(a <= x < b for a, b in spans) else WHITE
            if screen.rgb(bx + x, by + y) != want:
                return f"pixel {x},{y} of the figure is {screen.rgb(bx + x, by + y)}, not {want}"
    return None


def show_enabled(desktop):
    """Whether the Show button's caption is drawn dark, as it is only while enabled."""
    x, y, w, h = desktop.extents(SHOW, "PUSH_BUTTON")
    return desktop.screenshot().dark_share(x + 4, y + 4, w - 8, h - 8) > 0.02


def enter(desktop, text):
    desktop.click_control(FIELD, "SPIN_BUTTON")
    desktop.key("ctrl+a")
    desktop.type(text)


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
        check((x, y) == desktop.laid_out_client(window, (MAIN.left, MAIN.top)), f"client area at {x},{y}")
        check(desktop.has_icon(window), "the main window has no icon")

        # Hidden before a Show, the box has no place on the screen but the one its layout gives it.
        bx, by, _, _ = place("MainFormUnit", "DrawBox")
        gap = (x + bx + 140, y + by + 25)
        check(desktop.settles(lambda: desktop.screenshot().rgb(*gap) not in (BLACK, WHITE)), "a figure before any Show")
        if shots:
            desktop.save_screenshot(f"{shots}/main-before.png")

        desktop.activate(window)
        desktop.type("12")  # the field has the focus with its text selected
        desktop.key("Return")
        lines = figure_becomes(desktop, FIGURES[12])
        check(lines == FIGURES[12], f"hexagram 12 read {lines}")
        mismatch = figure_mismatch(desktop, FIGURES[12])
        check(mismatch is None, f"hexagram 12: {mismatch}")
        if shots:
            desktop.save_screenshot(f"{shots}/main-after.png")

        for number, expected in FIGURES.items():
            enter(desktop, str(number))
            desktop.key("Return")
            lines = figure_becomes(desktop, expected)
            check(lines == expected, f"hexagram {number} read {lines}")
            mismatch = figure_mismatch(desktop, expected)
            check(mismatch is None, f"hexagram {number}: {mismatch}")
        shown = FIGURES[number]

        for text in REFUSED:
            enter(desktop, text)
            check(desktop.settles(lambda: not show_enabled(desktop)), f"Show enabled for {text!r}")
            desktop.key("Return")
            desktop.click_control(SHOW, "PUSH_BUTTON")
            check(desktop.app.poll() is None, f"the program ended on {text!r}")
            check(figure_mismatch(desktop, shown) is None, f"{text!r} changed the figure")
        enter(desktop, "7")
        check(desktop.settles(lambda: show_enabled(desktop)), "Show disabled for '7'")

        code, output = desktop.close_main_window()
        check(code == 0, f"exit code {code}: {output}")
        check(output.strip() == "", f"the program printed: {output}")
    finally:
        desktop.close()
    print(f"main window end to end: {1 + len(FIGURES) + len(REFUSED)} passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None)
