# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Places and sizes as the forms' .ui layouts give them, and the figure's geometry as the core
has it, for the scripts outside the program: benchmarks, screenshots, end-to-end tests.

    import layout
    main = layout.form("MainForm")      # the window's name in its .ui, or the unit, "MainFormUnit"
    main.left, main.top                 # the window's outer corner on screen
    main.client_width, main.client_height
    box = main.control("DrawBox")       # box.x, box.y in the window's client area; box.width, box.height
    box.kind, box.caption, box.properties["Stretch"] ...
    box.accessible_name                 # as a screen reader names it: accessibleName, or the caption
    layout.find("DrawBox")              # the form and the control of that name, whichever form holds it
    layout.figure()["BarHeight"]        # the figure's geometry, hexagrams/figure-geometry.txt

All numbers are for 96 dpi, as the layouts are written. From the shell:

    python3 tools/layout.py MainForm            prints  left top client_width client_height
    python3 tools/layout.py MainForm DrawBox    prints  x y width height
"""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

TOP = Path(__file__).resolve().parent.parent
UI_DIR = TOP / "ui"
FIGURE_GEOMETRY = TOP / "hexagrams" / "figure-geometry.txt"


class Control:
    def __init__(self, name, kind, x, y, width, height, properties):
        self.name, self.kind, self.properties = name, kind, properties
        self.caption = properties.get("Caption", "")
        # A caption's "&" marks its access key, which a reader speaks apart from the name.
        self.accessible_name = properties.get("accessibleName", self.caption.replace("&", ""))
        self.x, self.y, self.width, self.height = x, y, width, height

    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2


class Form:
    def __init__(self, path):
        widget = ET.parse(path).getroot().find("widget")
        self.path = path
        self.name = widget.get("name")
        numbers = _properties(widget)
        self.caption = numbers.get("Caption", "")
        # A reader meets it as a dialog rather than a frame.
        self.dialog = numbers.get("Dialog", False)
        self.font_name, self.font_height = numbers.get("FontName", ""), numbers.get("FontHeight", 0)
        self.left, self.top = numbers["Left"], numbers["Top"]
        self.client_width, self.client_height = numbers["ClientWidth"], numbers["ClientHeight"]
        self.controls = {}
        self._collect(widget, 0, 0)

    def _collect(self, parent, dx, dy):
        for child in parent.findall("widget"):
            props = _properties(child)
            x, y, w, h = props.get("geometry", (0, 0, 0, 0))
            name = child.get("name")
            self.controls[name] = Control(name, child.get("class"), dx + x, dy + y, w, h, props)
            self._collect(child, dx + x, dy + y)

    def control(self, name):
        return self.controls[name]


def _properties(widget):
    found = {}
    for prop in widget.findall("property"):
        value = prop[0]
        if value.tag == "number":
            found[prop.get("name")] = int(value.text)
        elif value.tag == "string":
            found[prop.get("name")] = value.text or ""
        elif value.tag == "bool":
            found[prop.get("name")] = value.text == "true"
        elif value.tag == "rect":
            found[prop.get("name")] = tuple(int(value.find(k).text) for k in ("x", "y", "width", "height"))
    return found


def forms():
    return [Form(path) for path in sorted(UI_DIR.glob("*.ui"))]


def form(name):
    for f in forms():
        if name in (f.name, f.path.stem):
            return f
    raise KeyError(f"no form {name} in {UI_DIR}")


def find(name):
    """The form holding the control `name` (or the form itself, so named), and that control (None for the form)."""
    for f in forms():
        if name == f.name:
            return f, None
        if name in f.controls:
            return f, f.controls[name]
    raise KeyError(f"no control {name} in {UI_DIR}")


def figure():
    """The figure's geometry in pixels, by the names the core gives it."""
    names = {}
    for line in FIGURE_GEOMETRY.read_text().splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            name, value = (part.strip() for part in line.split("="))
            names[name] = int(value)
    return names


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    f = form(sys.argv[1])
    if len(sys.argv) == 2:
        print(f.left, f.top, f.client_width, f.client_height)
    else:
        c = f.control(sys.argv[2])
        print(c.x, c.y, c.width, c.height)
