# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Texts pasted into the field of the real program with xclip, each followed by Enter.

For every text, what the field holds afterwards is read back through the clipboard; Show must
have acted exactly when that text converts to 1..64, and the figure must be that number's.
The program must stay up and keep answering throughout.
"""
import os
import time

import pytest

import figure
from figure import FIGURES

TEXTS = [
    # every accepted form
    "12", "+7", " 7", "   $3F", "x1", "X2", "0x10", "0X11", "0012", "$0000000000000040", "-0", "+64",
    # near misses
    "-$10", "+0x10", "$100000001", "2147483648", "-2147483649", "7 ", "\t7", "1,5", "1.5", "65", "0",
    "0x", "$", "", "  ", "7a", "1e1",
    # other scripts' digits
    "\uff17", "\u0667", "\u0967", "\uff11\uff12",
    # NUL, control characters and direction marks
    "7\x00", "\x007", "7\x01", "\x1b7", "1\n2", "\u200f7", "7\u200e", "\u202e12", "\ufeff7",
    # a megabyte, and ten
    "7" * 1_000_000, "0" * 1_000_000 + "42", "\u0667" * 1_000_000, "7" * 10_000_000, " " * 10_000_000 + "7",
]
# What the field may still cost once a huge text is in it and the program idles.
IDLE_CPU_SHARE = 0.1
RESIDENT_MB = 100


def convert(text):
    """The conversion's rules, once more, as a test oracle."""
    s = text.lstrip(" ")
    for prefix in ("0x", "0X", "$", "x", "X"):
        if s.startswith(prefix):
            digits = s[len(prefix):]
            if not digits or any(c not in "0123456789abcdefABCDEF" for c in digits):
                return None
            digits = digits.lstrip("0") or "0"
            if len(digits) > 8:
                return None
            v = int(digits, 16)
            return v - (1 << 32) if v >= 1 << 31 else v
    sign = -1 if s[:1] == "-" else 1
    digits = s[1:] if s[:1] in ("+", "-") else s
    if not digits or any(c not in "0123456789" for c in digits):
        return None
    digits = digits.lstrip("0") or "0"
    if len(digits) > 10:
        return None
    v = sign * int(digits)
    return v if -(1 << 31) <= v < (1 << 31) else None


def label(text):
    return repr(text) if len(text) < 40 else f"{text[:10]!r}... ({len(text)} characters)"


def paste_and_enter(desktop, text):
    desktop.set_clipboard(text)
    desktop.click_control("ValueEdit")
    desktop.key("ctrl+a", "ctrl+v", "Return")


def figure_settles_on(desktop, expected, patience=30):
    return figure.becomes(desktop, expected, patience) == expected


@pytest.mark.parametrize("text", TEXTS, ids=label)
def test_pasted(shared_desktop, text):
    desktop = shared_desktop
    expected = convert(text)
    sentinel = 2 if expected == 1 else 1
    paste_and_enter(desktop, str(sentinel))
    assert figure_settles_on(desktop, FIGURES[sentinel], 30), f"sentinel {sentinel} not shown"

    paste_and_enter(desktop, text)
    huge = len(text) > 1000
    # What arrives of the text: NUL ends it on the clipboard, a leading byte-order mark goes.
    arrives_empty = text.split("\x00")[0].lstrip("\ufeff") == ""
    if not huge:
        # Copying the field out changes the clipboard: not before the paste has taken it.
        desktop.settles(lambda: desktop.field_text() != str(sentinel), 6 if arrives_empty else 30)
    # A huge text is not copied back out: the clipboard carries it in, and the figure tells.
    # An empty field copies nothing: only a text that arrives empty is given up on soon.
    held = text if huge else desktop.copy_out(6 if arrives_empty else 30)
    if held is None:
        held = ""
    shown_value = convert(held)
    accepted = shown_value is not None and 1 <= shown_value <= 64
    figure_settles_on(desktop, FIGURES[shown_value] if accepted else FIGURES[sentinel], 30)
    shown = figure.read(desktop.screenshot(), figure.box(desktop))
    if held != text:
        # The clipboard does not carry every text whole (NUL ends it, a leading byte-order mark
        # is taken as encoding); the rule must hold for what arrived.
        assert "\x00" in text or text.startswith("\ufeff"), f"arrived as {held[:40]!r}"
    if accepted:
        assert shown == FIGURES[shown_value], f"showed {shown}, not {shown_value}"
    else:
        assert shown == FIGURES[sentinel], f"refused, but the figure changed to {shown}"
    assert desktop.app.poll() is None, "the program ended"


def process_times(pid):
    """The processor time the process has had, in clock ticks, and its resident memory in MB."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    with open(f"/proc/{pid}/status") as status:
        rss = next(int(line.split()[1]) for line in status if line.startswith("VmRSS:"))
    return int(fields[11]) + int(fields[12]), rss / 1024


def test_a_huge_text_held_costs_nothing(shared_desktop):
    """Ten megabytes of digits in the field: the program idles as it did, and holds no copy of
    them. A loaded machine gives the program less time, never more, so the share is an upper bound."""
    desktop = shared_desktop
    paste_and_enter(desktop, "7" * 10_000_000)
    desktop.wait_for(lambda: len(desktop.field_text()) < 10_000_000, "the field to hold the text")
    before, _ = process_times(desktop.app.pid)
    start = time.monotonic()
    time.sleep(2)
    after, rss = process_times(desktop.app.pid)
    share = (after - before) / os.sysconf("SC_CLK_TCK") / (time.monotonic() - start)
    assert share < IDLE_CPU_SHARE, f"the program took {share:.0%} of a core, idle with the text in its field"
    with open(desktop.program, "rb") as program:
        # AddressSanitizer keeps what is freed in quarantine, up to 256 MB, to catch its use after.
        sanitized = b"__asan_init" in program.read()
    assert sanitized or rss < RESIDENT_MB, f"the program holds {rss:.0f} MB with the text in its field"


def test_exits_cleanly_after_the_texts(shared_desktop):
    code, output = shared_desktop.close_main_window()
    assert code == 0, f"exit code {code}: {output}"
