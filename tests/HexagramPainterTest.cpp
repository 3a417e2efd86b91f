/*
 * Paints hexagrams into an in-memory raster and checks the pixels: where the six bars start and
 * end, how width and height affect them, and whether an earlier painting shows through. The
 * fixture builds the hexagram index before each test; one helper paints a fresh raster and another
 * reads a row back as runs of black. IsWholeLine decides which bars should be whole, counting from
 * bar 0 at the top.
 */
#include "hexagrams/HexagramPainter.h"
#include "hexagrams/MemoryRaster.h"

#include <gtest/gtest.h>

namespace {

using Runs = std::vector<std::pair<int, int>>;

class HexagramPainter : public ::testing::Test {
protected:
    void SetUp() override { BuildHexagramIndex(); }

    static MemoryRaster Painted(HexagramNumber n, int w = 281, int h = 249)
    {
        MemoryRaster r(w, h);
        PaintHexagram(r, n, w, h);
        return r;
    }

    // First and one-past-last x of each black run on row y.
    static std::vector<std::pair<int, int>> BlackRuns(const MemoryRaster& r, int y)
    {
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < r.Width(); ++x) {
            if (r.Pixel(x, y) != clBlack)
                continue;
            int end = x;
            while (end < r.Width() && r.Pixel(end, y) == clBlack)
                ++end;
            runs.emplace_back(x, end);
            // Runs are half-open: black from 10 to 119 gives {10, 120}. The loop's own step then
            // skips the pixel at end, already known not to be black.
            x = end;
        }
        return runs;
    }
};



TEST_F(HexagramPainter, PixelsThatNeverChange)
{
    for (HexagramNumber n = 1; n <= 64; ++n) {
        const MemoryRaster r = Painted(n);
        for (auto [x, y] : {std::pair{5, 25}, {275, 25}, {130, 5}, {130, 244}, {130, 40}})
            EXPECT_EQ(r.Pixel(x, y), clWhite) << "hexagram " << n << " at " << x << ',' << y;
        for (auto [x, y] : {std::pair{10, 10}, {270, 39}})
            EXPECT_EQ(r.Pixel(x, y), clBlack) << "hexagram " << n << " at " << x << ',' << y;
        // Column 130 lies in the gap of a broken bar, columns 120 to 159 at this width, so this
        // pixel shows the kind of the top line.
        EXPECT_EQ(r.Pixel(130, 25), IsWholeLine(n, 0) ? clBlack : clWhite) << n;
    }
}

TEST_F(HexagramPainter, BarExtentsAt281)
{
    const Runs whole{{10, 271}};
    const Runs broken{{10, 120}, {160, 271}};
    for (HexagramNumber n : {1, 2, 3, 63}) {
        const MemoryRaster r = Painted(n);
        for (int k = 0; k < 6; ++k) {
            const Runs expected = IsWholeLine(n, k) ? whole : broken;
            EXPECT_EQ(BlackRuns(r, 40 * k + 10), expected) << n << " bar " << k;
            EXPECT_EQ(BlackRuns(r, 40 * k + 39), expected) << n << " bar " << k;
            EXPECT_TRUE(BlackRuns(r, 40 * k + 9).empty()) << n << " above bar " << k;
            EXPECT_TRUE(BlackRuns(r, 40 * k + 40).empty()) << n << " below bar " << k;
        }
        for (int y = 240; y < 249; ++y)
            EXPECT_TRUE(BlackRuns(r, y).empty()) << n << " bottom margin " << y;
    }
}

TEST_F(HexagramPainter, WidthMovesBarsAcrossButHeightDoesNotMoveThemDown)
{
    // The gap reaches 20 columns either side of the middle: 421 / 2 = 210 gives 190 to 230. Extra
    // height only adds white rows.
    const MemoryRaster r = Painted(64, 421, 373);  // whole, broken, ... from the top
    EXPECT_EQ(BlackRuns(r, 10), (Runs{{10, 411}}));
    EXPECT_EQ(BlackRuns(r, 50), (Runs{{10, 190}, {230, 411}}));  // half = 210
    EXPECT_EQ(BlackRuns(r, 239), (Runs{{10, 190}, {230, 411}}));
    for (int y = 240; y < 373; ++y)
        ASSERT_TRUE(BlackRuns(r, y).empty()) << y;
}

TEST_F(HexagramPainter, ANewNumberLeavesNoTraceOfTheOld)
{
    MemoryRaster r(281, 249);
    PaintHexagram(r, 1, 281, 249);
    PaintHexagram(r, 2, 281, 249);
    EXPECT_EQ(r.Pixel(130, 25), clWhite);
    // Comparing with a fresh raster catches leftovers anywhere, not only in the gap.
    EXPECT_EQ(r.Pixels(), Painted(2).Pixels());
}

TEST_F(HexagramPainter, RepaintingIsIdentical)
{
    MemoryRaster r = Painted(38);
    const auto first = r.Pixels();
    PaintHexagram(r, 38, 281, 249);
    EXPECT_EQ(r.Pixels(), first);
}

TEST_F(HexagramPainter, OnlyBlackAndWhite)
{
    const MemoryRaster r = Painted(17);
    // The mask drops the top byte, so only the colour channels are compared.
    for (std::uint32_t p : r.Pixels())
        ASSERT_TRUE((p & 0xFFFFFF) == clBlack || (p & 0xFFFFFF) == clWhite);
}

}  // namespace
