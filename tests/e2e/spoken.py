# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader is given to speak, written out once as the facts under test: the
controls' names, the range a refused number is explained by, and the figures in words."""

FIELD, SHOW, ABOUT_BUTTON = "Номер гексаграммы", "Показать", "О программе..."
PANEL, FIGURE = "Показанная гексаграмма", "Гексаграмма"
RANGE = "Номер от 1 до 64"
CREDIT = "Написана и нарисована авторами ГЕКСАГРАФА"
DESCRIBED = {
    1: "Гексаграмма 1, черты сверху вниз: сплошная, сплошная, сплошная, сплошная, сплошная, сплошная",
    2: "Гексаграмма 2, черты сверху вниз: прерванная, прерванная, прерванная, прерванная, прерванная, прерванная",
    3: "Гексаграмма 3, черты сверху вниз: прерванная, сплошная, прерванная, прерванная, прерванная, сплошная",
    12: "Гексаграмма 12, черты сверху вниз: сплошная, сплошная, сплошная, прерванная, прерванная, прерванная",
}
