# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind user hears: the real Orca reading the program, driven from the keyboard only.

Each test starts Orca (silent, in a PID namespace of its own: screen_reader.py) and then the
program, and reads what Orca says from its debug log: the field as the program opens, the
buttons by name, the figure in words after each Show (and only then), a refused number explained,
flat review of both windows (the keypad's plus twice reads the window; its minus leaves a review,
whose snapshot Orca keeps until then), the About window as a dialog, and Escape back.

The names here are the ones a reader speaks, written out as the facts under test.
"""
import time

import pytest

from forms import ABOUT, MAIN
from screen_reader import ScreenReader
from spoken import ABOUT_BUTTON, CREDIT, DESCRIBED, FIELD, RANGE, SHOW

ABOUT_TEXTS = ["ГЕКСАГРАФ", CREDIT, "Восемь триграмм вокруг знака инь-ян", "Надпись ГЕКСАГРАФ", "2026 г."]
REVIEW_WINDOW = ("KP_Add", "KP_Add")
# Enters a review, or leaves one.
LEAVE_REVIEW = ("KP_Subtract",)
# Orca's key (Insert on the keypad) and the keypad's 5: the object under review, with its states.
REVIEW_OBJECT = ("KP_Insert+KP_Begin",)
WHERE_AM_I = ("KP_Enter",)
# Orca 51 on this virtual X server takes neither Insert nor the keypad's Insert, pressed by xdotool,
# for its key: it echoes "insert" and leaves flat review, so REVIEW_OBJECT is not pressed there.
ORCA_WITHOUT_ITS_KEY_HERE = 51
# Show's access key; bound to a key of its own before the program starts, so that the first
# press does not race the keyboard map xdotool would otherwise change for it.
ALT_P = ("alt+Cyrillic_pe",)
SPARE_KEYCODE = 250
# Orca 48 and 51 keep what they worked out of a control (a dialog's lines, a description) for up
# to 2 s: a dialog opened again sooner can be told from that, read while its lines were not yet
# showing (name and role alone), and a description asked for sooner may be the one before.
ORCA_STORED_TEXT_S = 2.5


def contains(*parts):
    """Matches an utterance that holds each of `parts`, in this order: Orca 43 and 48 word and
    stop the same things differently ("frame." and "frame", "push button" and "button")."""
    def matches(text):
        at = 0
        for part in parts:
            at = text.find(part, at)
            if at < 0:
                return False
            at += len(part)
        return True
    matches.__qualname__ = f"contains{parts!r}"
    return matches


def role(name, role_name):
    return contains(name, role_name)


def titled(caption):
    """A window named as the focus comes back to it: "ГЕКСАГРАФ frame", or (Orca 48, as its
    events arrive) "ГЕКСАГРАФ" before the control that has the focus."""
    return lambda text: text == caption or text.startswith(caption + " ")


MODIFIERS = {"alt": "Alt_L", "ctrl": "Control_L", "shift": "Shift_L"}


def keycodes(desktop):
    """The keycode of each key whose keysym is its first, unshifted one. Named by keysym, xdotool
    may choose another key or level for it: on Debian testing's keymap (xkb-data 2.48) it holds
    Alt for KP_Add, and Orca then hears Alt and the field gets "+"; and Alt itself it may press
    on a key where Alt is shifted."""
    codes = {}
    for line in desktop.run("xmodmap", "-pke").splitlines():
        code, _, syms = line.removeprefix("keycode").partition("=")
        first = syms.split()[:1]
        if first and first[0] != "NoSymbol":
            codes.setdefault(first[0], code.strip())
    return codes


class Listener:
    """The desktop and Orca on it: `press` keys, and `hears` what Orca said since."""

    def __init__(self, desktop, orca):
        self.desktop, self.orca = desktop, orca
        self.codes = keycodes(desktop)

    def key(self, *keys):
        """Presses `keys` by their keycodes, where the keyboard map has them unshifted."""
        def code(name):
            keysym = MODIFIERS.get(name, name)
            # Other keys by name: xdotool takes a keycode below 10 for a digit.
            return self.codes.get(keysym, name) if keysym.startswith("KP_") or name in MODIFIERS else name
        self.desktop.key(*("+".join(map(code, combination.split("+"))) for combination in keys))

    def press(self, *keys):
        self.orca.settle()
        since = self.orca.mark()
        self.key(*keys)
        return since

    def type(self, text):
        since = self.orca.mark()
        self.desktop.type(text)
        return since

    def hears(self, since, *expected):
        return self.orca.hears(since, expected)

    def says_after(self, keys, *expected):
        return self.hears(self.press(*keys), *expected)

    def field_reads(self, text):
        """Selects the field's text and types `text` over it (deletes it, for none); returns
        the place in the log before the typing."""
        since = self.press("ctrl+a")
        if text:
            self.desktop.type(text)
        else:
            self.desktop.key("BackSpace")
        field = self.desktop.control("ValueEdit")
        self.desktop.wait_for(lambda: field.queryText().getText(0, -1) == text, f"the field to read {text!r}")
        return since


@pytest.fixture
def listener(new_desktop):
    desktop = new_desktop(start=False)
    desktop.run("xmodmap", "-e", f"keycode {SPARE_KEYCODE} = Cyrillic_pe")
    orca = ScreenReader(desktop.env, desktop.runtime)
    try:
        since = orca.mark()
        desktop.start()
        # The window's name as it opens, unless Qt's bridge joined the bus after the window had
        # opened (a loaded machine): then Orca hears the focus the program tells again.
        orca.hears(since, [contains(FIELD, "spin button"), contains(RANGE)])
        yield Listener(desktop, orca)
    finally:
        orca.close()


def test_buttons_are_heard_by_name_and_access_key(listener):
    listener.says_after(("Tab",), role(SHOW, "button"))
    # "Alt+П" (Orca 43), "П" (Orca 48).
    listener.says_after(WHERE_AM_I, role(SHOW, "button"), contains("П"))
    listener.says_after(("Tab",), role(ABOUT_BUTTON, "button"))


# A row's steps are keys pressed one after another, or a text: what the user waits to hear
# before going on. Orca reads the field's description again as it tells the field's new value:
# Enter pressed before it gets there shows a figure whose description it then already has, and it
# keeps quiet about it as no change (Orca 48, on a loaded machine).
SHOWS = [
    pytest.param(1, [("Return",)], id="Enter"),
    pytest.param(2, [("Up",), "2", ("Return",)], id="Up and Enter"),
    pytest.param(1, [ALT_P], id="Alt+П"),
    pytest.param(12, [("ctrl+a", "1", "2"), ("Tab",), ("space",)], id="space on Show"),
]


@pytest.mark.parametrize("number, presses", SHOWS)
def test_each_show_is_heard_once(listener, number, presses):
    def show():
        since = listener.orca.mark()
        for step in presses:
            if isinstance(step, str):
                listener.hears(since, step)
            else:
                listener.key(*step)
        listener.hears(since, DESCRIBED[number])
        return since

    since = show()
    # The same number again is heard again, once per press; the keys after the first are what
    # moves to Show, and are not pressed twice.
    again = listener.press(*presses[-1])
    listener.hears(again, DESCRIBED[number])
    said = listener.orca.quiet(since)
    assert said.count(DESCRIBED[number]) == 2, f"each Show once: {said}"

    # Repaints, activation and showing again announce nothing.
    quiet = listener.orca.mark()
    listener.desktop.run("xdotool", "windowminimize", "--sync", str(listener.desktop.main_window))
    listener.desktop.activate(listener.desktop.main_window)
    listener.desktop.wait_for(lambda: listener.desktop.is_active("MainForm"), "the main window back")
    assert DESCRIBED[number] not in listener.orca.quiet(quiet), "told again on a repaint"


@pytest.mark.parametrize("text", ["65", "0", ""], ids=["65", "0", "empty"])
def test_refused_number_is_explained(listener, text):
    # Heard as Show goes grey.
    listener.hears(listener.field_reads(text), RANGE)
    # Enter there is not silent, each time.
    for _ in range(2):
        listener.says_after(("Return",), RANGE)
    listener.says_after(WHERE_AM_I, contains(FIELD, text), contains(RANGE))
    # Show, grey, in a review of the window, and no figure; a review starts at the focus.
    said = listener.says_after(REVIEW_WINDOW, SHOW, ABOUT_BUTTON)
    assert not [s for s in said if s.startswith("Гексаграмма")], said
    listener.says_after(LEAVE_REVIEW, contains("flat review"))
    listener.says_after(LEAVE_REVIEW, contains("flat review"))
    listener.says_after(("KP_Right",), SHOW)
    if listener.orca.version >= ORCA_WITHOUT_ITS_KEY_HERE:
        return
    listener.says_after(REVIEW_OBJECT, contains(SHOW, "button", "grayed"))


def test_where_am_i_in_the_field_tells_the_figure_shown(listener):
    listener.key("Up")
    listener.says_after(("Return",), DESCRIBED[2])
    # Stepped on, the field holds a number not yet shown: the figure on screen is still 2's.
    listener.press("Down")
    # Orca 48 and 51 keep the description they last worked out of a control for up to 2 s,
    # whatever it has become since; a user asks once the news has been spoken.
    time.sleep(ORCA_STORED_TEXT_S)
    said = listener.says_after(WHERE_AM_I, contains(FIELD, "1"), contains(DESCRIBED[2]))
    assert not [s for s in said if RANGE in s], f"a number in range explained as refused: {said}"
    # A new Show is what the field tells next, not the figure before it.
    listener.says_after(("Return",), DESCRIBED[1])
    time.sleep(ORCA_STORED_TEXT_S)
    listener.says_after(WHERE_AM_I, contains(FIELD, "1"), contains(DESCRIBED[1]))


def test_a_number_out_of_range_corrected_on_leaving_the_field_is_heard(listener):
    listener.hears(listener.field_reads("65"), RANGE)
    # Show is grey as the focus leaves: it goes on to About. Orca 43 speaks the correction before
    # the button, 51 after it.
    since = listener.press("Tab")
    listener.hears(since, role(ABOUT_BUTTON, "button"))
    listener.hears(since, "64")


def test_review_after_the_first_show_reads_the_number_and_figure(listener):
    # A review before any Show has read the hidden panel: the reader keeps what it read of it then.
    before = listener.says_after(REVIEW_WINDOW, SHOW, ABOUT_BUTTON)
    assert not [s for s in before if s.startswith("Гексаграмма")], before
    listener.says_after(LEAVE_REVIEW, contains("flat review"))
    listener.field_reads("12")
    listener.says_after(("Return",), DESCRIBED[12])
    listener.says_after(REVIEW_WINDOW, contains(DESCRIBED[12]), "12", SHOW, ABOUT_BUTTON)


def test_about_is_heard_as_a_dialog_whole_each_time_it_opens(listener):
    listener.says_after(("Tab",), role(SHOW, "button"))
    listener.says_after(("Tab",), role(ABOUT_BUTTON, "button"))
    # A dialog's lines of three words or more are what Orca reads as it opens: on the first
    # opening with the dialog's name (Orca 48 may leave the name out as it opens again).
    for opening in [contains(ABOUT.caption, "dialog", CREDIT), contains(CREDIT)]:
        time.sleep(ORCA_STORED_TEXT_S)
        listener.says_after(("space",), opening)
        listener.says_after(REVIEW_WINDOW, *ABOUT_TEXTS)
        listener.says_after(("Escape",), titled(MAIN.caption))
