# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Once started: the icon both windows hand the desktop (_NET_WM_ICON), read pixel by pixel (a
black frame around white, holding three black bars, whole, broken, whole); and the large
number's font left unopened until the first Show asks for it."""
import subprocess

import pytest

import figure
from desktop import BLACK, WHITE
from figure import BROKEN, WHOLE
from forms import ABOUT, MAIN

NUMBER_FONT = "LiberationSerif-Regular"  # what the layout's Times New Roman is drawn with


def rgb(argb):
    return (argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF) if argb >> 24 == 0xFF else None


def icons(desktop, window):
    """{(width, height): [(red, green, blue) or None where not opaque, ...]} as the window offers them."""
    out = desktop.run("xprop", "-id", str(window), "-notype", "-f", "_NET_WM_ICON", "32c", "=$0+\n",
                      "_NET_WM_ICON", check=False)
    if "=" not in out or "not found" in out:
        return {}
    values = [int(v) for v in out.split("=", 1)[1].split(",") if v.strip()]
    found, i = {}, 0
    while i + 2 <= len(values):
        w, h = values[i], values[i + 1]
        found[(w, h)] = [rgb(argb) for argb in values[i + 2:i + 2 + w * h]]
        i += 2 + w * h
    return found


def runs(row):
    """The black stretches of one row of pixels, as (start, end) pairs."""
    out, start = [], None
    for x, p in enumerate(row + [WHITE]):
        if p == BLACK and start is None:
            start = x
        elif p != BLACK and start is not None:
            out.append((start, x))
            start = None
    return out


def read_icon(pixels, size):
    """What the picture shows: whether its border is black, what else is neither black nor
    white, and its bars from the top as 'whole' or 'broken'."""
    at = lambda x, y: pixels[y * size + x]
    border = [at(x, y) for x in range(size) for y in (0, size - 1)] + \
             [at(x, y) for y in range(size) for x in (0, size - 1)]
    inside = range(size // 8, size - size // 8)  # clear of the frame
    stray = [(x, y) for y in range(size) for x in range(size) if at(x, y) not in (BLACK, WHITE)]
    bar_rows = [y for y in inside if runs([at(x, y) for x in inside])]
    bars = []
    for y in bar_rows:
        if not bars or bars[-1][-1] != y - 1:
            bars.append([])
        bars[-1].append(y)
    kinds = []
    for rows in bars:
        middle = rows[len(rows) // 2]
        pieces = len(runs([at(x, middle) for x in inside]))
        kinds.append({1: WHOLE, 2: BROKEN}.get(pieces, f"{pieces} pieces"))
    return all(p == BLACK for p in border), stray, kinds


def check_icon(desktop, window, name):
    # Until the program sets its icon, openbox may put its own 48 x 48 default on the window.
    offered = {}

    def offers_32():
        offered.clear()
        offered.update(icons(desktop, window))
        return (32, 32) in offered

    assert desktop.settles(offers_32), f"the {name} window's icon sizes are {sorted(offered)}, not 32 x 32"
    framed, stray, bars = read_icon(offered[(32, 32)], 32)
    assert framed, f"the {name} window's icon has no black frame"
    assert not stray, f"the {name} window's icon is not black on white at {stray[:5]}"
    assert bars == [WHOLE, BROKEN, WHOLE], f"the {name} window's icon shows bars {bars}"


def font_opened(desktop, name):
    with open(f"/proc/{desktop.app.pid}/maps") as maps:
        return name in maps.read()


def test_icons_and_the_number_font(desktop):
    check_icon(desktop, desktop.main_window, "main")
    assert not font_opened(desktop, NUMBER_FONT), "the large number's font is open before any Show"
    desktop.activate(desktop.main_window)
    desktop.key("Return")  # the field has the focus, reading 1
    assert figure.becomes(desktop, figure.FIGURES[1]) == figure.FIGURES[1], "Enter did not show hexagram 1"
    assert font_opened(desktop, NUMBER_FONT), "the number was shown without its font: the check reads nothing"

    desktop.click_control("AboutButton")
    check_icon(desktop, desktop.window(ABOUT.caption), "About")


def started_under(desktop, limit_kib):
    """Runs the program with its address space limited to `limit_kib`: (None, None) once its main
    window opens, or (status, standard error) when it ends; a start that does neither within a
    second is a hang."""
    app = subprocess.Popen(["prlimit", f"--as={limit_kib * 1024}", "--", desktop.program], env=desktop.env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        _, err = app.communicate(timeout=ENDS_WITHIN_S)
        return app.returncode, err
    except subprocess.TimeoutExpired:
        pass
    try:
        desktop.wait_for(lambda: desktop.windows(MAIN.caption) or app.poll() is not None, "")
    except AssertionError:
        pass
    if app.poll() is None and desktop.windows(MAIN.caption):
        app.terminate()
        app.wait()
        return None, None
    app.kill()
    _, err = app.communicate()
    raise AssertionError(f"under {limit_kib} KiB the start neither ended within {ENDS_WITHIN_S} s nor opened "
                         f"its window: {err!r}")


ENDS_WITHIN_S = 1
LOADER = "error while loading shared libraries"


def test_short_of_memory_the_start_says_so(new_desktop):
    """From a limit the loader cannot even map the libraries in, up to one the program starts under:
    each start ends at once with one line and status 1, or opens its window. The limits are
    scanned, not written down, since what the libraries take differs from machine to machine."""
    desktop = new_desktop(start=False)
    if desktop.on_wine:
        pytest.skip("an address-space limit is Linux's")
    with open(desktop.program, "rb") as program:
        if b"__asan_init" in program.read():
            pytest.skip("AddressSanitizer's shadow memory needs more address space than any limit gives")
    said = []
    for limit_kib in range(40_000, 400_000, 4_000):
        status, err = started_under(desktop, limit_kib)
        if status is None:
            break
        lines = err.splitlines()
        assert status != 0 and len(lines) == 1, f"under {limit_kib} KiB: status {status}, said {err!r}"
        if LOADER not in lines[0]:
            assert "not enough memory" in lines[0], f"under {limit_kib} KiB: {lines[0]!r}"
            said.append(limit_kib)
    else:
        raise AssertionError("the program started under no limit up to 400 MB")
    assert said, f"the program never said it was short of memory, starting under {limit_kib} KiB"
