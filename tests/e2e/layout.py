"""The numbers a test expects of a window, read from its layout file rather than copied from it."""
import os
import xml.etree.ElementTree as ET
from collections import namedtuple

UI_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "ui")

Form = namedtuple("Form", "caption left top client_width client_height")


def form(unit):
    """The top-level window of ui/<unit>.ui, e.g. form("MainFormUnit")."""
    window = ET.parse(os.path.join(UI_DIR, unit + ".ui")).getroot().find("widget")
    properties = {p.get("name"): p for p in window.findall("property")}
    number = lambda name: int(properties[name].find("number").text)
    return Form(properties["Caption"].find("string").text, number("Left"), number("Top"),
                number("ClientWidth"), number("ClientHeight"))


def place(unit, name):
    """Where the named control lies in its window's client area, (x, y, width, height), through
    the controls that hold it."""
    def search(widget, x, y):
        for child in widget.findall("widget"):
            rect = child.find("property[@name='geometry']/rect")
            cx, cy = x + int(rect.find("x").text), y + int(rect.find("y").text)
            if child.get("name") == name:
                return cx, cy, int(rect.find("width").text), int(rect.find("height").text)
            found = search(child, cx, cy)
            if found:
                return found
        return None
    return search(ET.parse(os.path.join(UI_DIR, unit + ".ui")).getroot().find("widget"), 0, 0)


MAIN = form("MainFormUnit")
ABOUT = form("AboutFormUnit")
