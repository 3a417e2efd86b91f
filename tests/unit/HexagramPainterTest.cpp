// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagrams/HexagramPainter.h"
#include "hexagrams/MemoryRaster.h"

#include <gtest/gtest.h>

namespace {

using Runs = std::vector<std::pair<int, int>>;

// The main window's figure box. Pinned on purpose, like the pixel numbers below: the figure as
// designed at this size is the independent check on the constants in HexagramPainter.h.
constexpr int BoxWidth = 281;
constexpr int BoxHeight = 249;

// The index is rebuilt before each test, so no test depends on tables that another left behind.
class HexagramPainter : public ::testing::Test {
protected:
    void SetUp() override { BuildHexagramIndex(); }

    // The raster and the painter get the same size, and each call starts from a fresh raster, so
    // the result shows one painting only.
    static MemoryRaster Painted(HexagramNumber n, int w = BoxWidth, int h = BoxHeight)
    {
        MemoryRaster r(w, h);
        PaintHexagram(r, n, w, h);
        return r;
    }

    // First and one-past-last x of each black run on row y.
    static std::vector<std::pair<int, int>> BlackRuns(const MemoryRaster& r, int y)
    {
        // A run ends at the first pixel that is not black or at the right edge. The search resumes
        // after that pixel, already known not to be black: with black at 10..119 and 160..270 the
        // result is {10, 120}, {160, 271}.
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < r.Width(); ++x) {
            if (r.Pixel(x, y) != clBlack)
                continue;
            int end = x;
            while (end < r.Width() && r.Pixel(end, y) == clBlack)
                ++end;
            runs.emplace_back(x, end);
            x = end;
        }
        return runs;
    }
};

// Pinned on purpose: the design's own example pixels.
TEST_F(HexagramPainter, PixelsThatNeverChange)
{
    for (HexagramNumber n = 1; n <= 64; ++n) {
        SCOPED_TRACE("hexagram " + std::to_string(n));
        const MemoryRaster r = Painted(n);
        // In order: the left margin, the right margin, above the first bar, below the last one,
        // and the first row of the gap under the top bar.
        for (auto [x, y] : {std::pair {5, 25}, {275, 25}, {130, 5}, {130, 244}, {130, 40}})
            EXPECT_EQ(r.Pixel(x, y), clWhite) << "white at " << x << ',' << y;
        // The top bar's first and last pixels, in its outer halves, which are black whether the
        // line is whole or broken.
        for (auto [x, y] : {std::pair {10, 10}, {270, 39}})
            EXPECT_EQ(r.Pixel(x, y), clBlack) << "black at " << x << ',' << y;
        EXPECT_EQ(r.Pixel(130, 25), IsWholeLine(n, 0) ? clBlack : clWhite) << "the top bar's break";
    }
}

// Pinned on purpose: bars 30 high every 40 from y = 10, 10 in from each side, a 40-pixel break.
TEST_F(HexagramPainter, BarExtentsAt281)
{
    // 281 - 10 gives the right end, 271. The middle is 281 / 2 = 140, and 20 to each side of it
    // gives the break from 120 up to 160.
    const Runs whole {{10, 271}};
    const Runs broken {{10, 120}, {160, 271}};
    // 1 is all whole and 2 all broken; 3 and 63 mix the two, so a bar drawn from the wrong line
    // shows.
    for (HexagramNumber n : {1, 2, 3, 63}) {
        SCOPED_TRACE("hexagram " + std::to_string(n));
        const MemoryRaster r = Painted(n);
        for (int k = 0; k < 6; ++k) {
            const Runs expected = IsWholeLine(n, k) ? whole : broken;
            EXPECT_EQ(BlackRuns(r, 40 * k + 10), expected) << "bar " << k;
            EXPECT_EQ(BlackRuns(r, 40 * k + 39), expected) << "bar " << k;
            EXPECT_TRUE(BlackRuns(r, 40 * k + 9).empty()) << "above bar " << k;
            EXPECT_TRUE(BlackRuns(r, 40 * k + 40).empty()) << "below bar " << k;
        }
        // The last bar ends with row 5 * 40 + 39 = 239.
        for (int y = 240; y < BoxHeight; ++y)
            EXPECT_TRUE(BlackRuns(r, y).empty()) << "bottom margin " << y;
    }
}

TEST_F(HexagramPainter, WidthMovesBarsAcrossButHeightDoesNotMoveThemDown)
{
    // Here the middle is 210, so a broken bar runs 10..189 and 230..410. The spare height must
    // stay white below the last bar.
    const int w = 421;
    const int h = 373;
    const int half = w / 2;
    const MemoryRaster r = Painted(64, w, h);  // whole, broken, ... from the top
    const Runs whole {{FigureMargin, w - FigureMargin}};
    const Runs broken {{FigureMargin, half - BreakHalfWidth}, {half + BreakHalfWidth, w - FigureMargin}};
    const int last = BarCount - 1;
    EXPECT_EQ(BlackRuns(r, BarTop(0)), whole);
    EXPECT_EQ(BlackRuns(r, BarTop(1)), broken);
    EXPECT_EQ(BlackRuns(r, BarBottom(last) - 1), broken);
    for (int y = BarBottom(last); y < h; ++y)
        ASSERT_TRUE(BlackRuns(r, y).empty()) << y;
}

TEST_F(HexagramPainter, ANewNumberLeavesNoTraceOfTheOld)
{
    MemoryRaster r(BoxWidth, BoxHeight);
    PaintHexagram(r, 1, BoxWidth, BoxHeight);
    // Hexagram 1 is all whole and 2 all broken, so each break must be painted white over black.
    PaintHexagram(r, 2, BoxWidth, BoxHeight);
    EXPECT_EQ(r.Pixel(130, 25), clWhite);
    EXPECT_EQ(r.Pixels(), Painted(2).Pixels());
}

TEST_F(HexagramPainter, RepaintingIsIdentical)
{
    MemoryRaster r = Painted(38);
    const auto first = r.Pixels();
    PaintHexagram(r, 38, BoxWidth, BoxHeight);
    EXPECT_EQ(r.Pixels(), first);
}

TEST_F(HexagramPainter, OnlyBlackAndWhite)
{
    const MemoryRaster r = Painted(17);
    // The mask leaves out the top byte, which is no part of the colour.
    for (std::uint32_t p : r.Pixels())
        ASSERT_TRUE((p & 0xFFFFFF) == clBlack || (p & 0xFFFFFF) == clWhite);
}

}  // namespace
