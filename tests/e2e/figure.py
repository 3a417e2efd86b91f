# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The figure as the screen shows it: read bar by bar, or held pixel by pixel to the painter's rule.

The numbers are pinned on purpose, as the figure is described, not read from the painter: bars
30 px high every 40 px from y = 10, whole ones over x 10..W-11, broken ones stopping 20 px
either side of W/2."""
from desktop import BLACK, WHITE

WHOLE, BROKEN = "whole", "broken"
W, B = WHOLE, BROKEN
MARGIN, BAR, PITCH, BREAK = 10, 30, 40, 20
FIGURES = {  # from the top
    1: [W] * 6, 2: [B] * 6, 3: [B, W, B, B, B, W], 7: [B, B, B, B, W, B], 11: [B, B, B, W, W, W],
    12: [W, W, W, B, B, B], 16: [B, B, W, B, B, B], 17: [B, W, W, B, B, W], 23: [W] + [B] * 5,
    42: [W, W, B, B, B, W], 63: [B, W, B, W, B, W], 64: [W, B, W, B, W, B],
}


def box(desktop):
    """The figure box's top-left corner on the screen."""
    x, y, _, _ = desktop.extents("DrawBox")
    return x, y


def read(screen, corner):
    """Each bar from the top as whole or broken, read at the gap between the halves."""
    bx, by = corner
    lines = []
    for k in range(6):
        y = by + PITCH * k + MARGIN + BAR // 2
        assert screen.rgb(bx + 20, y) == BLACK and screen.rgb(bx + 260, y) == BLACK, f"bar {k} missing"
        assert screen.rgb(bx + 20, by + PITCH * k + MARGIN // 2) == WHITE, f"no gap above bar {k}"
        lines.append(WHOLE if screen.rgb(bx + 140, y) == BLACK else BROKEN)
    assert screen.rgb(bx + 5, by + 25) == WHITE and screen.rgb(bx + 275, by + 25) == WHITE, "margins"
    return lines


def becomes(desktop, expected, timeout=30):
    """Reads the figure until it is `expected` (a loaded machine may paint late); returns the last reading."""
    last = []

    def reads():
        nonlocal last
        try:
            last = read(desktop.screenshot(), box(desktop))
        except AssertionError as bars_missing:
            last = [str(bars_missing)]
        return last == expected

    desktop.settles(reads, timeout)
    return last


def black_spans(y, width, lines):
    """The black runs [a, b) of row `y` of a figure box `width` wide holding the bars `lines`
    (from the top)."""
    bar, row = divmod(y - MARGIN, PITCH)
    if not (0 <= bar < len(lines) and row < BAR):
        return []
    half = width // 2
    if lines[bar] == WHOLE:
        return [(MARGIN, width - MARGIN)]
    return [(MARGIN, half - BREAK), (half + BREAK, width - MARGIN)]


def mismatch(desktop, lines):
    """The first pixel of the figure box that is not as the bars `lines` paint it, or None."""
    bx, by, width, height = desktop.extents("DrawBox")
    screen = desktop.screenshot()
    for y in range(height):
        spans = black_spans(y, width, lines)
        for x in range(width):
            want = BLACK if any(a <= x < b for a, b in spans) else WHITE
            if screen.rgb(bx + x, by + y) != want:
                return f"pixel {x},{y} of the figure is {screen.rgb(bx + x, by + y)}, not {want}"
    return None


def gap(desktop, window):
    """A point between the halves of the first bar, placed by the layout: black or white only
    once a figure is drawn, as the box has no place on the screen before a Show but its layout's."""
    x, y, _, _ = desktop.place(window, "DrawBox")
    return x + 140, y + 25


def none_drawn(desktop, window):
    """Whether no figure shows (within a wait for a window that is painted late). The point is
    found anew at each look: just restored, a window may not yet stand where it is going."""
    return desktop.settles(lambda: desktop.screenshot().rgb(*gap(desktop, window)) not in (BLACK, WHITE))


def summary(width, height, seen):
    """A measured window and figure in a line, as the density tests record them."""
    return f"window {width}x{height}, bar {seen['bar']}, grey {seen['grey']}"


def measured(screen, client, lines):
    """The figure box inside the window's client area `client` (x, y, width, height, in the
    screen's pixels), found by its bars: its size, its first bar's height, how many of its
    pixels are neither black nor white, and how many differ from the bars `lines` paint."""
    cx, cy, cw, ch = client
    # A bar, even half of one, is a black run longer than any stroke of the number beside it.
    runs = []
    for y in range(cy, cy + ch):
        x = cx + cw // 3
        while x < cx + cw:
            start = x
            while x < cx + cw and screen.rgb(x, y) == BLACK:
                x += 1
            if x - start >= cw * 0.15:
                runs.append((start, x, y))
            x += 1
    assert runs, "no bar on the screen"
    left, top = min(a for a, _, _ in runs) - MARGIN, min(y for _, _, y in runs) - MARGIN
    width = max(b for _, b, _ in runs) + MARGIN - left
    bottom = top + MARGIN
    while bottom < cy + ch and screen.rgb(left + 5, bottom) in (BLACK, WHITE):
        bottom += 1
    height = bottom - top
    bar = 0
    while screen.rgb(left + 2 * MARGIN, top + MARGIN + bar) == BLACK:
        bar += 1
    grey, wrong = 0, 0
    for y in range(height):
        spans = black_spans(y, width, lines)
        for x in range(width):
            pixel = screen.rgb(left + x, top + y)
            grey += pixel not in (BLACK, WHITE)
            wrong += pixel != (BLACK if any(a <= x < b for a, b in spans) else WHITE)
    return {"box": (width, height), "bar": bar, "grey": grey, "wrong": wrong}
