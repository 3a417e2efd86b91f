# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The number field's editing and clipboard keys on a real X server, as xdotool presses them.

On X11 some editing keys carry a text (Delete and Shift+Delete "\\x7f"); each key must edit as it
does everywhere else and none may beep. The bells are counted through XKB by bell-counter.

In the table "|" is the caret and [..] the selection. Each row is tried twice from the same start:
once followed by End and "9", which reads back the text the key left; once followed by "9" alone,
which replaces the selection or lands at the caret, and so shows where the key left them.
"""
import subprocess
import sys

from desktop import Desktop, Screen, check
from forms import place

MARK = "not yet copied"

# key, text before, the keys that make the selection from a caret at the end, text after, clipboard after
ROWS = [
    ("Delete", "|12", "Home", "|2", None),
    ("Delete", "[12]", "shift+Home", "|", None),
    ("KP_Delete", "|12", "Home", "|2", None),
    ("KP_Delete", "1[2]", "shift+Left", "1|", None),
    ("BackSpace", "12|", "", "1|", None),
    ("BackSpace", "[12]", "shift+Home", "|", None),
    ("Home", "12|", "", "|12", None),
    ("End", "|12", "Home", "12|", None),
    ("Left", "12|", "", "1|2", None),
    ("Right", "|12", "Home", "1|2", None),
    ("shift+Home", "12|", "", "[12]", None),
    ("shift+End", "|12", "Home", "[12]", None),
    ("shift+Left", "12|", "", "1[2]", None),
    ("shift+Right", "|12", "Home", "[1]2", None),
    ("ctrl+a", "1|2", "Left", "[12]", None),
    ("ctrl+x", "1[2]", "shift+Left", "1|", "2"),
    ("ctrl+c", "1[2]", "shift+Left", "1[2]", "2"),
    ("ctrl+v", "1[2]", "shift+Left", "145|", "45"),
    ("shift+Delete", "[12]", "shift+Home", "|", "12"),
    ("ctrl+Insert", "[12]", "shift+Home", "[12]", "12"),
    ("shift+Insert", "[12]", "shift+Home", "3|", "3"),
]
PASTED = {"ctrl+v": "45", "shift+Insert": "3"}


def plain(marked):
    return marked.replace("|", "").replace("[", "").replace("]", "")


def revealed(marked):
    """The text once "9" is typed into the marked state."""
    if "[" in marked:
        return marked[:marked.index("[")] + "9" + marked[marked.index("]") + 1:]
    return marked.replace("|", "9")


def show_enabled(text):
    try:
        return 1 <= int(text, 10) <= 64 and text.isdigit()
    except ValueError:
        return False


class Bells:
    def __init__(self, counter, env):
        self.process = subprocess.Popen([counter], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        check(self.process.stdout.readline().strip() == "ready", "the bell counter did not start")

    def count(self):
        self.process.stdin.write("?\n")
        self.process.stdin.flush()
        return int(self.process.stdout.readline())

    def close(self):
        self.process.kill()
        self.process.wait()


def main(program, counter):
    desktop = Desktop(program)
    bells = Bells(counter, desktop.env)
    failures = []
    try:
        window = desktop.start()
        (x, y, _, _), _ = desktop.geometry(window)
        fx, fy, _, fh = place("MainFormUnit", "ValueEdit")
        field = (x + fx + 15, y + fy + fh // 2)
        # Show's caption, inside its bevel: black when enabled, grey when not.
        bx, by, bw, bh = place("MainFormUnit", "ShowButton")
        caption = (x + bx + 6, y + by + 6, bw - 12, bh - 11)

        def clipboard():
            return subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=desktop.env, capture_output=True,
                                  timeout=30).stdout.decode()

        def set_clipboard(text):
            subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode(), env=desktop.env,
                           check=True, timeout=30, stderr=subprocess.DEVNULL)

        def copied_out():
            """The whole text, copied out; its arrival shows that every key before it was handled."""
            set_clipboard(MARK)
            desktop.key("ctrl+a", "ctrl+c")
            return desktop.wait_for(lambda: (lambda t: t != MARK and [t])(clipboard()), "the text copied out")[0]

        def show_reads_enabled():
            # import rings the bell unless told not to.
            shot = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"], env=desktop.env,
                                  capture_output=True, check=True, timeout=30).stdout
            screen = Screen(shot)
            cx, cy, cw, ch = caption
            darkest = min(sum(screen.rgb(xx, yy)) for yy in range(cy, cy + ch) for xx in range(cx, cx + cw))
            return darkest < 3 * 80

        def start_row(before, setup, key):
            set_clipboard(plain(before))
            desktop.click(*field)
            desktop.key("ctrl+a", "ctrl+v")
            if setup:
                desktop.key(setup)
            set_clipboard(PASTED.get(key, MARK))
            desktop.key(key)

        def beeps_since(start):
            return bells.count() - start

        bells_before = bells.count()
        desktop.activate(window)
        desktop.type("a")
        copied_out()
        check(beeps_since(bells_before) == 1, f"a refused character rang {beeps_since(bells_before)} bells, not 1")

        print(f"{'key':<13} {'before':<7} {'after':<7} {'read':<7} {'Show':<9} {'clipboard':<9} bells")
        for key, before, setup, after, clip in ROWS:
            start = bells.count()
            start_row(before, setup, key)
            if clip is not None:
                desktop.settles(lambda: clipboard() == clip, 5)
            clip_read = clipboard() if clip is not None else None
            want_show = show_enabled(plain(after))
            show_read = want_show if desktop.settles(lambda: show_reads_enabled() == want_show, 3) else not want_show
            desktop.key("End", "9")
            text_read = copied_out()[:-1]

            start_row(before, setup, key)
            reveal_read = (desktop.type("9"), copied_out())[1]
            rang = beeps_since(start)

            ok = (text_read == plain(after) and reveal_read == revealed(after) and show_read == want_show
                  and clip_read == clip and rang == 0)
            state = "enabled" if show_read else "disabled"
            print(f"{key:<13} {before:<7} {after:<7} {text_read + '/' + reveal_read:<7} {state:<9} {clip_read or '-':<9} "
                  f"{rang}{'' if ok else '   <- wrong'}")
            if not ok:
                failures.append(key)

        code, output = desktop.close_main_window()
        check(code == 0, f"exit code {code}: {output}")
    finally:
        bells.close()
        desktop.close()
    print(f"editing keys end to end: {len(ROWS) - len(failures)} passed, {len(failures)} failed")
    check(not failures, f"wrong: {', '.join(failures)}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
