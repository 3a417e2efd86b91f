# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as a screen reader meets it: over a private AT-SPI bus, through pyatspi.

The tree of both windows (roles, names, states, interfaces) before and after a Show; the field's
text and value set as assistive technology sets them; Show and About pressed through their
actions; and the events a reader speaks from: the Show button's sensitivity, and the shown figure
told on the focused field, after Show and after Enter, with the focus staying where it was.
"""
import sys

from desktop import Desktop, check
from forms import ABOUT, MAIN

FIELD, SHOW, ABOUT_BUTTON = "Номер гексаграммы", "Показать", "О программе..."
PANEL, FIGURE = "Показанная гексаграмма", "Гексаграмма"
DESCRIBED = {
    12: "Гексаграмма 12, черты сверху вниз: сплошная, сплошная, сплошная, прерванная, прерванная, прерванная",
    3: "Гексаграмма 3, черты сверху вниз: прерванная, сплошная, прерванная, прерванная, прерванная, сплошная",
}
SENSITIVE = "object:state-changed:sensitive"
DESCRIPTION = "object:property-change:accessible-description"
ANNOUNCEMENT = "object:announcement"
SHOWING = {"showing", "visible"}

# The main window's controls: role, name, interfaces they must have, states they must have, and
# states they must not have before a Show (all of them show after one).
MAIN_TREE = [
    ("SPIN_BUTTON", FIELD, {"Text", "EditableText", "Value"}, {"focused", "focusable", "editable"} | SHOWING, set()),
    ("PUSH_BUTTON", SHOW, {"Action"}, {"focusable", "sensitive"} | SHOWING, set()),
    ("PANEL", PANEL, set(), set(), SHOWING),
    ("IMAGE", FIGURE, set(), set(), SHOWING),
    ("PUSH_BUTTON", ABOUT_BUTTON, {"Action"}, {"focusable"} | SHOWING, set()),
]


def check_control(reader, frame, role, name, interfaces, states, absent):
    control = reader.find(frame, role, name)
    have = reader.interfaces(control)
    check(interfaces <= have, f"{role} {name!r} lacks {interfaces - have}")
    state = reader.states(control)
    check(states <= state, f"{role} {name!r} is not {states - state}: {state}")
    check(not absent & state, f"{role} {name!r} is {absent & state}")
    return control


def check_label(reader, frame, name):
    label = check_control(reader, frame, "LABEL", name, {"Text"}, SHOWING, set())
    text = label.queryText()
    check(text.getText(0, -1) == name, f"label {name!r} has the text {text.getText(0, -1)!r}")
    return label


def main(program):
    desktop = Desktop(program)
    reader = desktop.reader
    try:
        reader.listen(SENSITIVE, DESCRIPTION, ANNOUNCEMENT, "object:state-changed:focused")
        desktop.start()
        frame = reader.find(desktop.accessible, "FRAME", MAIN.caption)
        check({"active"} | SHOWING <= reader.states(frame), f"main frame states {reader.states(frame)}")

        # Before a Show.
        for row in MAIN_TREE:
            check_control(reader, frame, *row)
        field = reader.find(frame, "SPIN_BUTTON", FIELD)
        check(field.childCount == 0, f"the field exposes {field.childCount} children")
        value = field.queryValue()
        check((value.minimumValue, value.maximumValue, value.currentValue) == (1, 64, 1),
              f"the field's range and value {value.minimumValue}..{value.maximumValue}, {value.currentValue}")
        check(field.queryText().getText(0, -1) == "1", "the field's text at start")
        check(reader.find(frame, "IMAGE", FIGURE).description == "", "a figure described before a Show")
        check(reader.find(frame, "LABEL", "", timeout=5) is not None, "no label for the large number")
        show = reader.find(frame, "PUSH_BUTTON", SHOW)
        keys = show.queryAction().getKeyBinding(0)
        check("П" in keys and "Alt" in keys, f"Show's key binding {keys!r}")

        def field_is(text):
            return reader.find(frame, "SPIN_BUTTON", FIELD).queryText().getText(0, -1) == text

        # The field's text and value, as assistive technology sets them; Show follows the text.
        editable = field.queryEditableText()
        cases = [  # what is done, the text it leaves, Show's sensitivity after it
            ("text 65", lambda: editable.setTextContents("65"), "65", False),
            ("text 1", lambda: editable.setTextContents("1"), "1", True),
            ("insert 2", lambda: editable.insertText(1, "2", 1), "12", True),
            ("delete all", lambda: editable.deleteText(0, 2), "", False),
            ("text +7", lambda: editable.setTextContents("+7"), "+7", True),
            ("value 30", lambda: setattr(field.queryValue(), "currentValue", 30), "30", True),
            ("value 99", lambda: setattr(field.queryValue(), "currentValue", 99), "64", True),
            ("value 0", lambda: setattr(field.queryValue(), "currentValue", 0), "1", True),
        ]
        for what, do, text, sensitive in cases:
            was = "sensitive" in reader.states(show)
            reader.events.clear()
            do()
            desktop.wait_for(lambda: field_is(text), f"{what}: the field to read {text!r}")
            if was != sensitive:
                reader.wait_for_event(lambda e: e.type == SENSITIVE and e.name == SHOW and e.detail1 == sensitive,
                                      f"{what}: Show's sensitivity event")
            check(("sensitive" in reader.states(show)) == sensitive, f"{what}: Show sensitive is not {sensitive}")
            if text == "+7":
                check(field.queryValue().currentValue == 7, "the value of +7")

        # The shown figure is heard where the focus is: after Show pressed as an action, and after Enter.
        # A reader speaks the text an event on the focused object carries: a description change
        # (as Orca does), or an announcement where the bridge has them.
        def hears(number, do, how):
            reader.events.clear()
            do()
            told = lambda e: e.type in (DESCRIPTION, ANNOUNCEMENT) and e.text == DESCRIBED[number]
            on_field = lambda e: e.role == reader.role("SPIN_BUTTON") and e.name == FIELD
            try:
                heard = reader.wait_for_event(lambda e: told(e) and on_field(e),
                                              f"{how}: the figure of {number} told on the field")
            except AssertionError:
                raise AssertionError(f"{how}: the figure told only on {[e for e in reader.events if told(e)]}")
            check("focused" in reader.states(heard.source), f"{how}: told on an object without the focus")
            check(heard.type == ANNOUNCEMENT or heard.description == DESCRIBED[number],
                  f"{how}: the field's description reads {heard.description!r}")
            garbled = [e for e in reader.events if e.type == DESCRIPTION and e.name == FIELD and e.text is None]
            check(not garbled, f"{how}: description changes without their text: {garbled}")
            moved = [e for e in reader.events if e.type.startswith("object:state-changed:focused")]
            check(not moved, f"{how}: the focus moved: {moved}")
            check(reader.find(frame, "IMAGE", FIGURE).description == DESCRIBED[number], f"{how}: the figure's description")
            check_label(reader, frame, str(number))

        editable.setTextContents("12")
        desktop.wait_for(lambda: field_is("12"), "the field to read 12")
        hears(12, lambda: reader.act(show, "Press"), "Show")
        for row in MAIN_TREE:
            role, name, interfaces, states, _ = row
            check_control(reader, frame, role, name, interfaces, states | SHOWING, set())

        def enter_3():
            desktop.key("ctrl+a")
            desktop.type("3")
            desktop.key("Return")
        hears(3, enter_3, "Enter")

        # About, pressed as an action: a frame with its labels and pictures.
        reader.act(reader.find(frame, "PUSH_BUTTON", ABOUT_BUTTON), "Press")
        about = reader.find(desktop.accessible, "FRAME", ABOUT.caption)
        desktop.wait_for(lambda: {"active"} | SHOWING <= reader.states(about), "About to be shown and active")
        for name in ("ГЕКСАГРАФ", "2026 г."):
            check_label(reader, about, name)
        labels = [c for c in about if reader.has_role(c, "LABEL")]
        check(len(labels) == 3 and all(c.name for c in labels), f"About's labels {[c.name for c in labels]}")
        for name in ("Восемь триграмм вокруг знака инь-ян", "Надпись ГЕКСАГРАФ"):
            check_control(reader, about, "IMAGE", name, set(), SHOWING, set())

        code, output = desktop.close_main_window(desktop.window(MAIN.caption))
        check(code == 0, f"exit code {code}: {output}")
        check(output.strip() == "", f"the program printed: {output}")
    finally:
        desktop.close()
    print("screen reader end to end: 1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
