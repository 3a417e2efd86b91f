// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The least a surface must offer for a hexagram to be painted on it.
#pragma once

#include <cstddef>
#include <cstdint>

using TColor = std::uint32_t;  // 0xRRGGBB

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;

class RasterSurface {
public:
    virtual ~RasterSurface() = default;
    virtual void SetPenColor(TColor color) = 0;
    virtual void SetBrushColor(TColor color) = 0;
    // Outline in the pen's colour one pixel wide, inside in the brush's;
    // covers X1 <= x < X2, Y1 <= y < Y2.
    virtual void Rectangle(int X1, int Y1, int X2, int Y2) = 0;
};

// A view of 32-bit pixels, 0xFFRRGGBB, rows `stride` pixels apart.
struct PixelView {
    std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

// The rectangle rule shared by every surface that owns its pixels:
// clipped to the view; empty or inverted rectangles paint nothing.
void PaintRectangle(PixelView view, TColor pen, TColor brush, int X1, int Y1, int X2, int Y2);

// A surface over pixels of its own: it keeps the pen and brush it is given and paints each
// rectangle by the rule above, on the view it offers.
class PixelSurface : public RasterSurface {
public:
    void SetPenColor(TColor color) final { pen_ = color; }
    void SetBrushColor(TColor color) final { brush_ = color; }
    void Rectangle(int X1, int Y1, int X2, int Y2) override;

protected:
    virtual PixelView Bitmap() = 0;

private:
    TColor pen_ = clBlack;
    TColor brush_ = clWhite;
};
