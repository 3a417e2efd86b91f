// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HexagramDescription.h"

std::string DescribeHexagram(HexagramNumber n)
{
    std::string text = "Гексаграмма " + std::to_string(n) + ", черты сверху вниз: ";
    for (int k = 0; k < BarCount; ++k) {
        text += IsWholeLine(n, k) ? "сплошная" : "прерванная";
        // The separator goes between lines only: k = 5, the bottom line, adds an empty string, so
        // no comma ends the text.
        text += k < BarCount - 1 ? ", " : "";
    }
    return text;
}
