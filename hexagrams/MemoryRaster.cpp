// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryRaster.h"

MemoryRaster::MemoryRaster(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, 0xFFFFFFFFu)
{
}

void MemoryRaster::Rectangle(int X1, int Y1, int X2, int Y2) { PaintRectangle(View(), pen_, brush_, X1, Y1, X2, Y2); }
