// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A raster held in memory, for painting without a window.
#pragma once

#include "RasterSurface.h"

#include <vector>

class MemoryRaster final : public PixelSurface {
public:
    MemoryRaster(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    TColor Pixel(int x, int y) const { return pixels_[y * width_ + x] & 0xFFFFFFu; }
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
    PixelView View() { return {pixels_.data(), width_, height_, width_}; }

protected:
    PixelView Bitmap() override { return View(); }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};
