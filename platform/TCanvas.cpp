// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCanvas.h"

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    const PixelView view {reinterpret_cast<std::uint32_t*>(bitmap_.bits()), bitmap_.width(), bitmap_.height(),
                          bitmap_.bytesPerLine() / 4};
    PaintRectangle(view, pen_, brush_, X1, Y1, X2, Y2);
    changed_();
}
