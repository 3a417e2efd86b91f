# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The windows as their layouts give them, for the end-to-end tests, read by tools/layout.py:
the one reader of the .ui files, shared with the benchmarks and the screenshot tool."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "tools"))
from layout import UI_DIR, form  # noqa: E402

__all__ = ["UI_DIR", "MAIN", "ABOUT", "form", "place"]

MAIN = form("MainFormUnit")
ABOUT = form("AboutFormUnit")


def place(unit, name):
    """Where the named control lies in its window's client area, (x, y, width, height), through
    the controls that hold it."""
    control = form(unit).control(name)
    return control.x, control.y, control.width, control.height
