# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The windows as their layouts give them, for the end-to-end tests, read by tools/layout.py:
the one reader of the .ui files, shared with the benchmarks and the screenshot tool."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "tools"))
from layout import find, form, forms  # noqa: E402

__all__ = ["MAIN", "ABOUT", "find", "form", "forms", "place"]

MAIN = form("MainForm")
ABOUT = form("AboutForm")


def place(name):
    """Where the control `name` lies in its window's client area, (x, y, width, height), through
    the controls that hold it."""
    _, control = find(name)
    return control.x, control.y, control.width, control.height
