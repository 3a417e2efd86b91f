// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RasterSurface.h"

#include <algorithm>

namespace {

void FillClipped(PixelView view, std::uint32_t pixel, int x1, int y1, int x2, int y2)
{
    // Clipping comes before the row pointer is formed, and a rectangle wholly outside the view
    // ends up empty or inverted here, so the test below drops it.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, view.width);
    y2 = std::min(y2, view.height);
    if (x1 >= x2 || y1 >= y2)
        return;
    std::uint32_t* row = view.bits + y1 * view.stride;
    for (int y = y1; y < y2; ++y, row += view.stride)
        std::fill(row + x1, row + x2, pixel);
}

std::uint32_t Opaque(TColor color) { return 0xFF000000u | (color & 0xFFFFFFu); }

}  // namespace

void PaintRectangle(PixelView view, TColor pen, TColor brush, int X1, int Y1, int X2, int Y2)
{
    if (X1 >= X2 || Y1 >= Y2)
        return;
    const std::uint32_t penPixel = Opaque(pen);
    if (pen == brush) {
        FillClipped(view, penPixel, X1, Y1, X2, Y2);
        return;
    }
    // The inside is one pixel smaller on each side; in a rectangle one or two pixels wide or high
    // nothing is left of it.
    FillClipped(view, Opaque(brush), X1 + 1, Y1 + 1, X2 - 1, Y2 - 1);
    FillClipped(view, penPixel, X1, Y1, X2, Y1 + 1);
    FillClipped(view, penPixel, X1, Y2 - 1, X2, Y2);
    // The sides leave out the top and bottom rows, already drawn: for 0, 0, 4, 3 they paint row 1
    // alone, at x = 0 and x = 3.
    FillClipped(view, penPixel, X1, Y1 + 1, X1 + 1, Y2 - 1);
    FillClipped(view, penPixel, X2 - 1, Y1 + 1, X2, Y2 - 1);
}

void PixelSurface::Rectangle(int X1, int Y1, int X2, int Y2) { PaintRectangle(Bitmap(), pen_, brush_, X1, Y1, X2, Y2); }
