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

import pytest

from desktop import NOT_YET_COPIED

# key, text before, the keys that make the selection from a caret at the end, text after, clipboard after
ROWS = [  # pytest ids: the key and the text before it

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
        assert self.process.stdout.readline().strip() == "ready", "the bell counter did not start"

    def count(self):
        self.process.stdin.write("?\n")
        self.process.stdin.flush()
        return int(self.process.stdout.readline())

    def close(self):
        self.process.kill()
        self.process.wait()


@pytest.fixture(scope="module")
def bells(pytestconfig, shared_desktop):
    counter = Bells(pytestconfig.getoption("bell_counter"), shared_desktop.env)
    yield counter
    counter.close()


def show_reads_enabled(desktop):
    """Whether Show's caption, inside its bevel, is drawn black (enabled), not grey."""
    x, y, w, h = desktop.extents("ShowButton")
    return desktop.screenshot().darkest(x + 6, y + 6, w - 12, h - 11) < 3 * 80


def start_row(desktop, before, setup, key, after):
    # A paste takes what the clipboard holds when the program reads the key: the clipboard
    # changes again only once the field shows the paste.
    desktop.set_clipboard(plain(before))
    desktop.click_control("ValueEdit")
    desktop.key("ctrl+a", "ctrl+v")
    assert desktop.settles(lambda: desktop.field_text() == plain(before)), f"{before!r} was not pasted to start from"
    if setup:
        desktop.key(setup)
    desktop.set_clipboard(PASTED.get(key, NOT_YET_COPIED))
    desktop.key(key)
    if key in PASTED:
        desktop.settles(lambda: desktop.field_text() == plain(after), 5)


def copied_out(desktop):
    text = desktop.copy_out()
    assert text is not None, "the text was not copied out"
    return text


def test_a_refused_character_rings_once(shared_desktop, bells):
    desktop = shared_desktop
    before = bells.count()
    desktop.activate(desktop.main_window)
    desktop.type("a")
    copied_out(desktop)
    assert bells.count() - before == 1, "a refused character rang other than once"


@pytest.mark.parametrize("key, before, setup, after, clip", ROWS, ids=[f"{r[0]} {r[1]}" for r in ROWS])
def test_key(shared_desktop, bells, key, before, setup, after, clip):
    desktop = shared_desktop
    start = bells.count()
    start_row(desktop, before, setup, key, after)
    if clip is not None:
        desktop.settles(lambda: desktop.clipboard() == clip, 5)
        assert desktop.clipboard() == clip, "the clipboard"
    want_show = show_enabled(plain(after))
    assert desktop.settles(lambda: show_reads_enabled(desktop) == want_show, 3), \
        f"Show is {'disabled' if want_show else 'enabled'}"
    desktop.key("End", "9")
    assert copied_out(desktop)[:-1] == plain(after), "the text the key left"

    start_row(desktop, before, setup, key, after)
    desktop.type("9")
    assert copied_out(desktop) == revealed(after), "the caret or selection the key left"
    assert bells.count() - start == 0, "bells rang"


def test_exits_cleanly_after_the_keys(shared_desktop):
    code, output = shared_desktop.close_main_window()
    assert code == 0, f"exit code {code}: {output}"
