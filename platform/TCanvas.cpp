// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCanvas.h"

// Gives PixelSurface the QImage's own pixels, with the row step in 32-bit pixels, and calls
// changed_ after each rectangle.
PixelView TCanvas::Bitmap()
{
    return {reinterpret_cast<std::uint32_t*>(bitmap_.bits()), bitmap_.width(), bitmap_.height(),
            bitmap_.bytesPerLine() / 4};
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    PixelSurface::Rectangle(X1, Y1, X2, Y2);
    changed_();
}
