// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HexagramPainter.h"

void PaintHexagram(RasterSurface& surface, HexagramNumber number, int width, int height)
{
    const int half = width / 2;
    const int left = FigureMargin;
    const int right = width - FigureMargin;

    // The pen must be white too: Rectangle outlines in the pen's colour, so a black one would
    // frame the figure.
    surface.SetBrushColor(clWhite);
    surface.SetPenColor(clWhite);
    surface.Rectangle(0, 0, width, height);

    surface.SetBrushColor(clBlack);
    surface.SetPenColor(clBlack);
    for (int k = 0; k < BarCount; ++k) {
        if (IsWholeLine(number, k)) {
            surface.Rectangle(left, BarTop(k), right, BarBottom(k));
        } else {
            // Both parts stop BreakHalfWidth short of the middle, so the gap is twice that; an odd
            // width rounds the middle down, 101 to 50.
            surface.Rectangle(left, BarTop(k), half - BreakHalfWidth, BarBottom(k));
            surface.Rectangle(half + BreakHalfWidth, BarTop(k), right, BarBottom(k));
        }
    }
}
