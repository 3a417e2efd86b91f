# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as a screen reader meets it: over the run's AT-SPI bus, through pyatspi.

The tree of both windows (roles, names, states, interfaces) before and after a Show; the field's
text and value set as assistive technology sets them; Show and About pressed through their
actions; and the events a reader speaks from: the Show button's sensitivity, and the shown figure
told on the focused field, after Show and after Enter, with the focus staying where it was.

The names here are the ones a reader speaks, written out as the facts under test.
"""
import pytest

from forms import ABOUT, MAIN
from spoken import ABOUT_BUTTON, DESCRIBED, FIELD, FIGURE, PANEL, RANGE, SHOW

SENSITIVE = "object:state-changed:sensitive"
DESCRIPTION = "object:property-change:accessible-description"
ANNOUNCEMENT = "object:announcement"
SHOWING = {"showing", "visible"}

# The main window's controls: role, name, interfaces they must have, states they must have, and
# states they must not have before a Show (all of them show after one).
MAIN_TREE = [
    pytest.param("SPIN_BUTTON", FIELD, {"Text", "EditableText", "Value"},
                 {"focused", "focusable", "editable"} | SHOWING, set(), id="field"),
    pytest.param("PUSH_BUTTON", SHOW, {"Action"}, {"focusable", "sensitive"} | SHOWING, set(), id="show"),
    pytest.param("PANEL", PANEL, set(), set(), SHOWING, id="panel"),
    pytest.param("IMAGE", FIGURE, set(), set(), SHOWING, id="figure"),
    pytest.param("PUSH_BUTTON", ABOUT_BUTTON, {"Action"}, {"focusable"} | SHOWING, set(), id="about"),
]

# The field's text and value, as assistive technology sets them: the text before, what is done,
# the text it leaves, and Show's sensitivity after it.
SET = [
    pytest.param("1", lambda text, _: text.setTextContents("65"), "65", False, id="text 65"),
    pytest.param("65", lambda text, _: text.setTextContents("1"), "1", True, id="text 1"),
    pytest.param("1", lambda text, _: text.insertText(1, "2", 1), "12", True, id="insert 2"),
    pytest.param("12", lambda text, _: text.deleteText(0, 2), "", False, id="delete all"),
    pytest.param("", lambda text, _: text.setTextContents("+7"), "+7", True, id="text +7"),
    pytest.param("1", lambda _, value: setattr(value, "currentValue", 30), "30", True, id="value 30"),
    pytest.param("1", lambda _, value: setattr(value, "currentValue", 99), "64", True, id="value 99"),
    pytest.param("64", lambda _, value: setattr(value, "currentValue", 0), "1", True, id="value 0"),
]


@pytest.fixture(scope="module", autouse=True)
def listening(reader):
    """Listens before any program of the module starts, as a reader running already does."""
    reader.listen(SENSITIVE, DESCRIPTION, ANNOUNCEMENT, "object:state-changed:focused")


def main_frame(desktop):
    reader = desktop.reader
    return reader.find(desktop.accessible, "FRAME", MAIN.caption)


def check_control(reader, frame, role, name, interfaces, states, absent):
    control = reader.find(frame, role, name)
    have = reader.interfaces(control)
    assert interfaces <= have, f"{role} {name!r} lacks {interfaces - have}"
    state = reader.states(control)
    assert states <= state, f"{role} {name!r} is not {states - state}: {state}"
    assert not absent & state, f"{role} {name!r} is {absent & state}"
    return control


def check_label(reader, frame, name):
    label = check_control(reader, frame, "LABEL", name, {"Text"}, SHOWING, set())
    text = label.queryText().getText(0, -1)
    assert text == name, f"label {name!r} has the text {text!r}"
    return label


def field_is(desktop, text):
    return desktop.reader.find(main_frame(desktop), "SPIN_BUTTON", FIELD).queryText().getText(0, -1) == text


@pytest.mark.parametrize("role, name, interfaces, states, absent", MAIN_TREE)
def test_before_a_show(desktop, role, name, interfaces, states, absent):
    frame = main_frame(desktop)
    assert {"active"} | SHOWING <= desktop.reader.states(frame), "the main frame's states"
    check_control(desktop.reader, frame, role, name, interfaces, states, absent)


def test_field_and_figure_at_start(desktop):
    reader = desktop.reader
    frame = main_frame(desktop)
    field = reader.find(frame, "SPIN_BUTTON", FIELD)
    assert field.childCount == 0, "the field exposes its arrows as children"
    value = field.queryValue()
    assert (value.minimumValue, value.maximumValue, value.currentValue) == (1, 64, 1), "the field's range and value"
    assert field.queryText().getText(0, -1) == "1", "the field's text at start"
    assert reader.find(frame, "IMAGE", FIGURE).description == "", "a figure described before a Show"
    assert reader.find(frame, "LABEL", "", timeout=5) is not None, "no label for the large number"
    keys = reader.find(frame, "PUSH_BUTTON", SHOW).queryAction().getKeyBinding(0)
    assert "П" in keys and "Alt" in keys, f"Show's key binding {keys!r}"


@pytest.mark.parametrize("before, do, text, sensitive", SET)
def test_set_by_assistive_technology(shared_desktop, before, do, text, sensitive):
    desktop, reader = shared_desktop, shared_desktop.reader
    field = reader.find(main_frame(desktop), "SPIN_BUTTON", FIELD)
    show = reader.find(main_frame(desktop), "PUSH_BUTTON", SHOW)
    field.queryEditableText().setTextContents(before)
    desktop.wait_for(lambda: field_is(desktop, before), f"the field to read {before!r} first")
    desktop.wait_for(lambda: ("sensitive" in reader.states(show)) == (before not in ("", "65")),
                     "Show's sensitivity to follow the text first")
    was = "sensitive" in reader.states(show)
    reader.events.clear()
    do(field.queryEditableText(), field.queryValue())
    desktop.wait_for(lambda: field_is(desktop, text), f"the field to read {text!r}")
    if was != sensitive:
        reader.wait_for_event(lambda e: e.type == SENSITIVE and e.name == SHOW and e.detail1 == sensitive,
                              "Show's sensitivity event")
    assert ("sensitive" in reader.states(show)) == sensitive, f"Show sensitive is not {sensitive}"
    if text == "+7":
        assert field.queryValue().currentValue == 7, "the value of +7"


def hears(desktop, number, do, how):
    """The figure of `number` is told on the focused field once `do` has run, and nothing else moves."""
    reader = desktop.reader
    frame = main_frame(desktop)
    reader.events.clear()
    do()
    told = lambda e: e.type in (DESCRIPTION, ANNOUNCEMENT) and e.text == DESCRIBED[number]
    on_field = lambda e: e.role == reader.role("SPIN_BUTTON") and e.name == FIELD
    try:
        heard = reader.wait_for_event(lambda e: told(e) and on_field(e), f"{how}: the figure of {number} told on the field")
    except AssertionError:
        raise AssertionError(f"{how}: the figure told only on {[e for e in reader.events if told(e)]}")
    assert "focused" in reader.states(heard.source), f"{how}: told on an object without the focus"
    assert heard.type == ANNOUNCEMENT or heard.description == DESCRIBED[number], \
        f"{how}: the field's description reads {heard.description!r}"
    garbled = [e for e in reader.events if e.type == DESCRIPTION and e.name == FIELD and e.text is None]
    assert not garbled, f"{how}: description changes without their text: {garbled}"
    moved = [e for e in reader.events if e.type.startswith("object:state-changed:focused")]
    assert not moved, f"{how}: the focus moved: {moved}"
    assert reader.find(frame, "IMAGE", FIGURE).description == DESCRIBED[number], f"{how}: the figure's description"
    check_label(reader, frame, str(number))


def test_figure_heard_after_show_and_enter(desktop):
    """A reader speaks the text an event on the focused object carries: a description change
    (as Orca does), or an announcement where the bridge has them."""
    reader = desktop.reader
    frame = main_frame(desktop)
    field = reader.find(frame, "SPIN_BUTTON", FIELD)
    field.queryEditableText().setTextContents("12")
    desktop.wait_for(lambda: field_is(desktop, "12"), "the field to read 12")
    hears(desktop, 12, lambda: reader.act(reader.find(frame, "PUSH_BUTTON", SHOW), "Press"), "Show")
    for row in MAIN_TREE:
        role, name, interfaces, states, _ = row.values
        check_control(reader, frame, role, name, interfaces, states | SHOWING, set())

    def enter_3():
        desktop.key("ctrl+a")
        desktop.type("3")
        desktop.key("Return")
    hears(desktop, 3, enter_3, "Enter")


def test_about_pressed_as_an_action(desktop):
    reader = desktop.reader
    reader.act(reader.find(main_frame(desktop), "PUSH_BUTTON", ABOUT_BUTTON), "Press")
    about = reader.find(desktop.accessible, "DIALOG", ABOUT.caption)
    desktop.wait_for(lambda: {"active"} | SHOWING <= reader.states(about), "About to be shown and active")
    for name in ("ГЕКСАГРАФ", "2026 г."):
        check_label(reader, about, name)
    labels = [c for c in about if reader.has_role(c, "LABEL")]
    assert len(labels) == 3 and all(c.name for c in labels), f"About's labels {[c.name for c in labels]}"
    for name in ("Восемь триграмм вокруг знака инь-ян", "Надпись ГЕКСАГРАФ"):
        check_control(reader, about, "IMAGE", name, set(), SHOWING, set())

    code, output = desktop.close_main_window(desktop.window(MAIN.caption))
    assert code == 0, f"exit code {code}: {output}"
    assert output.strip() == "", "the program printed"


NAME = "object:property-change:accessible-name"


def told_range(e):
    return e.type in (DESCRIPTION, ANNOUNCEMENT) and e.text == RANGE


def figure_told(number):
    """The figure told where the focus is, which the program does after it has described the figure."""
    return lambda e: e.type in (DESCRIPTION, ANNOUNCEMENT) and e.text == DESCRIBED[number] and e.name != FIGURE


def test_news_only_when_there_is_news(desktop):
    """A reader hears of a change only when there is one to hear: the large number's label speaks
    of no caption while it is hidden, the figure's description changes with the number shown and
    not on a repaint, an activation or a restore, and the range is told once as Show goes grey,
    not at each edit after. Each quiet stretch ends with news that must come, and is judged once
    that news has arrived: a program's events reach the reader in the order it sent them."""
    reader = desktop.reader
    reader.listen(NAME)
    frame = main_frame(desktop)
    field = reader.find(frame, "SPIN_BUTTON", FIELD)
    show = reader.find(frame, "PUSH_BUTTON", SHOW)
    on_figure = lambda e: e.role == reader.role("IMAGE") and e.name == FIGURE
    on_label = lambda e: e.type == NAME and e.role == reader.role("LABEL")

    field.queryEditableText().setTextContents("12")
    desktop.wait_for(lambda: field_is(desktop, "12"), "the field to read 12")
    reader.events.clear()
    reader.act(show, "Press")
    reader.wait_for_event(figure_told(12), "the figure of 12 told")
    assert not [e for e in reader.events if on_label(e)], "the hidden label told of its caption"
    described = [e for e in reader.events if e.type == DESCRIPTION and on_figure(e)]

    # Restored, activated again after About, covered and uncovered: nothing new to hear.
    desktop.activate(desktop.main_window)
    reader.events.clear()
    desktop.run("xdotool", "windowminimize", "--sync", str(desktop.main_window))
    desktop.activate(desktop.main_window)
    desktop.wait_for(lambda: desktop.is_active("MainForm"), "the main window to be active again")
    desktop.click_control("AboutButton")
    desktop.wait_for(lambda: desktop.is_active("AboutForm"), "the About window to be active")
    desktop.key("Escape")
    desktop.wait_for(lambda: desktop.is_active("MainForm"), "the main window to be active after About")
    field.queryEditableText().setTextContents("3")
    desktop.wait_for(lambda: field_is(desktop, "3"), "the field to read 3")
    reader.act(show, "Press")
    reader.wait_for_event(figure_told(3), "the figure of 3 told")
    again = [e for e in reader.events if e.type == DESCRIPTION and on_figure(e)]
    assert len(again) == len(described), \
        f"the figure's description told again without a new number: {again}, where one Show tells {described}"
    labels = [e for e in reader.events if on_label(e)]
    assert [e.name for e in labels] == ["3"], f"the label's caption told as {labels}"

    # Typed 65: Show goes grey and the range is told; 650, 65 again, 6 and 65 once more say nothing
    # new until the next grey; Enter on a refused number tells it again.
    desktop.activate(desktop.main_window)
    desktop.click_control("ValueEdit")
    desktop.key("ctrl+a")
    reader.events.clear()
    desktop.type("65")
    first = reader.wait_for_event(told_range, "the range told as Show goes grey")
    desktop.type("0")
    desktop.key("BackSpace")
    desktop.wait_for(lambda: field_is(desktop, "65"), "the field to read 65 again")
    desktop.key("Return")
    reader.wait_for_event(lambda e: told_range(e) and e is not first, "the range told again at Enter")
    # Enter is the last key: what it tells is the last the program says.
    desktop.is_active("MainForm")
    reader.pump()
    told = [e for e in reader.events if told_range(e)]
    assert len(told) == 2, f"the range told {len(told)} times, not at the grey and at Enter alone: {told}"
