# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Texts pasted into the field of the real program with xclip, each followed by Enter.

For every text, what the field holds afterwards is read back through the clipboard; Show must
have acted exactly when that text converts to 1..64, and the figure must be that number's.
The program must stay up and keep answering throughout.
"""
import subprocess
import sys
import time

from desktop import Desktop, check
from main_window_e2e import FIGURES, figure_becomes, figure_box, read_figure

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
    # a megabyte
    "7" * 1_000_000, "0" * 1_000_000 + "42", "\u0667" * 1_000_000,
]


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


def main(program):
    desktop = Desktop(program)
    try:
        desktop.start()
        field = desktop.reader.center(desktop.control("Номер гексаграммы", "SPIN_BUTTON"))

        def set_clipboard(text):
            subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode("utf-8", "surrogatepass"),
                           env=desktop.env, check=True, timeout=30, stderr=subprocess.DEVNULL)

        def paste_and_enter(text):
            set_clipboard(text)
            desktop.click(*field)
            desktop.key("ctrl+a", "ctrl+v", "Return")

        def field_text(patience=30):
            """Copies the field's text out; its arrival shows every key before it has been handled.
            An empty field copies nothing: a short text that never arrives is taken as empty."""
            marker = "not yet copied"
            set_clipboard(marker)
            desktop.key("ctrl+a", "ctrl+c")
            read = lambda: subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=desktop.env,
                                          capture_output=True, timeout=30).stdout.decode("utf-8", "surrogateescape")
            try:
                return desktop.wait_for(lambda: (lambda t: None if t == marker else [t])(read()),
                                        "the program to answer", timeout=patience)[0]
            except AssertionError:
                if patience < 30:
                    return ""
                raise

        def figure_settles_on(expected, patience=3):
            return figure_becomes(desktop, expected, patience) == expected

        tried = 0
        for text in TEXTS:
            started = time.monotonic()
            expected = convert(text)
            sentinel = 2 if expected == 1 else 1
            paste_and_enter(str(sentinel))
            check(figure_settles_on(FIGURES[sentinel], 30), f"sentinel {sentinel} not shown")

            paste_and_enter(text)
            huge = len(text) > 1000
            # A huge text is not copied back out: the clipboard carries it in, and the figure tells.
            held = text if huge else field_text(6)
            shown_value = convert(held)
            accepted = shown_value is not None and 1 <= shown_value <= 64
            figure_settles_on(FIGURES[shown_value] if accepted else FIGURES[sentinel], 30 if huge else 3)
            figure = read_figure(desktop.screenshot(), figure_box(desktop))
            label = repr(text) if len(text) < 40 else f"{text[:10]!r}... ({len(text)} characters)"
            if held != text:
                # The clipboard does not carry every text whole (NUL ends it, a leading byte-order mark
                # is taken as encoding); the rule must hold for what arrived.
                check("\x00" in text or text.startswith("\ufeff"), f"{label} arrived as {held[:40]!r}")
            if accepted:
                check(figure == FIGURES[shown_value], f"{label}: showed {figure}, not {shown_value}")
            else:
                check(figure == FIGURES[sentinel], f"{label} is refused but the figure changed to {figure}")
            check(desktop.app.poll() is None, f"the program ended on {label}")
            tried += 1
            if time.monotonic() - started > 5:
                print(f"slow: {label} took {time.monotonic() - started:.1f} s")

        code, output = desktop.close_main_window()
        check(code == 0, f"exit code {code}: {output}")
    finally:
        desktop.close()
    print(f"hostile input end to end: {tried} passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
