# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows build under wine: how it is started, and its controls found from the layouts.

Qt on Windows speaks UI Automation, not AT-SPI, so under wine a control named as a screen reader
names it is found in the .ui files instead (its accessible name, or its caption without the
access-key "&") and placed by its layout inside its window's client area."""
import os
import xml.etree.ElementTree as ET

from forms import UI_DIR, form, place

ENV = {"WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}

# Under wine the program frames its windows as Windows does: 4-pixel borders and a 19-pixel
# caption. Qt 6.4 takes the side borders for Windows 10's invisible ones and moves the window
# left by them, so the client area lands right below the laid-out corner.
CLIENT_OFFSET = (4 - 4, 4 + 19)


def is_windows_build(program):
    return program.lower().endswith(".exe")


def command(program):
    return ["wine", program]


class LayoutReader:
    """The few questions the tests ask over AT-SPI, answered from the layouts and X."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.units = [f[:-3] for f in sorted(os.listdir(UI_DIR)) if f.endswith(".ui")]

    def application(self):
        return self

    def find(self, _root, _role=None, name=None, _timeout=15):
        for unit in self.units:
            window = ET.parse(os.path.join(UI_DIR, unit + ".ui")).getroot().find("widget")
            if form(unit).caption == name:
                return unit, None
            for widget in window.iter("widget"):
                texts = [p.find("string").text for p in widget.findall("property")
                         if p.get("name") in ("accessibleName", "Caption") and p.find("string") is not None]
                if name in (t.replace("&", "") for t in texts):
                    return unit, widget.get("name")
        raise AssertionError(f"no control named {name!r} in the layouts")

    def window_of(self, control):
        return self.desktop.window(form(control[0]).caption)

    def extents(self, control):
        unit, name = control
        (x, y, w, h), _ = self.desktop.geometry(self.window_of(control))
        if name is None:
            return x, y, w, h
        cx, cy, cw, ch = place(unit, name)
        return x + cx, y + cy, cw, ch

    def center(self, control):
        x, y, w, h = self.extents(control)
        return x + w // 2, y + h // 2

    def states(self, control):
        active = self.desktop.run("xdotool", "getactivewindow", check=False).strip()
        return {"active"} if active == str(self.window_of(control)) else set()
