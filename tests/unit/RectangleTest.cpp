// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagrams/MemoryRaster.h"

#include <gtest/gtest.h>

namespace {

// Draws boxes on small in-memory rasters that start white, then counts the pixels of each colour
// and looks at single ones near the edges, so that a box of the right size in the wrong place is
// caught too. A box includes its left and top edges but not its right and bottom ones. The pen
// colours the outermost ring and the brush what is inside it.
constexpr TColor kRed = 0xFF0000;
constexpr TColor kBlue = 0x0000FF;

int Count(const MemoryRaster& r, TColor c)
{
    int n = 0;
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x)
            n += r.Pixel(x, y) == c;
    return n;
}

TEST(Rectangle, SameColoursPaintTheHalfOpenBox)
{
    MemoryRaster r(20, 10);
    r.SetPenColor(kRed);
    r.SetBrushColor(kRed);
    r.Rectangle(2, 3, 7, 5);
    // Columns 2..6 and rows 3..4.
    EXPECT_EQ(Count(r, kRed), 5 * 2);
    EXPECT_EQ(r.Pixel(2, 3), kRed);
    EXPECT_EQ(r.Pixel(6, 4), kRed);
    EXPECT_EQ(r.Pixel(7, 4), clWhite);
    EXPECT_EQ(r.Pixel(6, 5), clWhite);
    EXPECT_EQ(r.Pixel(1, 3), clWhite);
}

TEST(Rectangle, PenOutlinesAndBrushFills)
{
    MemoryRaster r(10, 10);
    r.SetPenColor(kRed);
    r.SetBrushColor(kBlue);
    r.Rectangle(1, 1, 6, 5);  // 5 x 4: a ring of 14 and an inside of 3 x 2
    // Two rows of 5 and two sides of 2 make 14.
    EXPECT_EQ(Count(r, kRed), 14);
    EXPECT_EQ(Count(r, kBlue), 6);
    EXPECT_EQ(r.Pixel(1, 1), kRed);
    EXPECT_EQ(r.Pixel(5, 4), kRed);
    EXPECT_EQ(r.Pixel(2, 2), kBlue);
}

TEST(Rectangle, ClipsAndIgnoresEmptyOrInverted)
{
    const struct {
        const char* name;
        int x1, y1, x2, y2, painted;
    } cases[] = {
        {"clipped at the top left", -5, -5, 3, 2, 6},
        {"clipped at the bottom right", 8, 8, 100, 100, 4},
        {"clipped all round", -100, -100, 100, 100, 100},
        {"empty width", 4, 4, 4, 9, 0},
        {"empty height", 4, 4, 9, 4, 0},
        {"inverted x", 7, 2, 3, 6, 0},
        {"inverted y", 2, 7, 6, 3, 0},
        {"wholly outside", 10, 0, 20, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh raster for each case keeps the counts apart. Clipped at the top left, columns
        // 0..2 and rows 0..1 remain, which makes 6.
        MemoryRaster r(10, 10);
        r.SetPenColor(kRed);
        r.SetBrushColor(kRed);
        r.Rectangle(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Count(r, kRed), c.painted);
    }
}

}  // namespace
