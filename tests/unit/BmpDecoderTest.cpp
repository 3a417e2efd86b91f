// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The icon's bitmap decoder: each palette depth, both row orders, row padding, every header
// field it relies on refused when wrong, and the program's own icon read as Qt reads it.
#include "runtime/BmpDecoder.h"

#include <gtest/gtest.h>

#include <QImage>

#include <fstream>
#include <iterator>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, White = 0xFFFFFFFF;

void Put(Bytes& b, std::size_t at, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A bitmap as a painting program writes one: `rows` of palette indices, the top row first.
struct Bitmap {
    int bits;
    std::vector<std::uint32_t> palette;
    std::vector<std::vector<int>> rows;
    bool topDown = false;

    Bytes Encode() const
    {
        const int width = static_cast<int>(rows[0].size());
        const std::size_t rowBytes = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
        const std::size_t pixelsAt = 14 + 40 + 4 * palette.size();
        Bytes b(pixelsAt + rowBytes * rows.size());
        b[0] = 'B';
        b[1] = 'M';
        Put(b, 2, static_cast<std::uint32_t>(b.size()), 4);
        Put(b, 10, static_cast<std::uint32_t>(pixelsAt), 4);
        Put(b, 14, 40, 4);
        Put(b, 18, static_cast<std::uint32_t>(width), 4);
        const auto height = static_cast<std::int32_t>(rows.size());
        Put(b, 22, static_cast<std::uint32_t>(topDown ? -height : height), 4);
        Put(b, 26, 1, 2);
        Put(b, 28, static_cast<std::uint32_t>(bits), 2);
        Put(b, 46, static_cast<std::uint32_t>(palette.size()), 4);
        for (std::size_t i = 0; i < palette.size(); ++i)
            Put(b, 54 + 4 * i, palette[i] & 0xFFFFFF, 4);
        for (std::size_t y = 0; y < rows.size(); ++y) {
            const std::size_t row = pixelsAt + rowBytes * (topDown ? y : rows.size() - 1 - y);
            for (int x = 0; x < width; ++x) {
                const std::size_t bit = static_cast<std::size_t>(x) * bits;
                b[row + bit / 8] |= static_cast<std::uint8_t>(rows[y][x] << (8 - bits - bit % 8));
            }
        }
        return b;
    }

    std::vector<std::uint32_t> Pixels() const
    {
        std::vector<std::uint32_t> pixels;
        for (const auto& row : rows)
            for (const int index : row)
                pixels.push_back(palette[index] | 0xFF000000u);
        return pixels;
    }
};

std::optional<DecodedBmp> Decode(const Bytes& b) { return DecodePaletteBmp(b.data(), b.size()); }

struct Good {
    const char* name;
    Bitmap bitmap;
};

class Decodes : public testing::TestWithParam<Good> { };

TEST_P(Decodes, EveryPixelFromItsPalette)
{
    const Bitmap& bitmap = GetParam().bitmap;
    const auto image = Decode(bitmap.Encode());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, static_cast<int>(bitmap.rows[0].size()));
    EXPECT_EQ(image->height, static_cast<int>(bitmap.rows.size()));
    EXPECT_EQ(image->rgb, bitmap.Pixels());
}

INSTANTIATE_TEST_SUITE_P(
    Bitmaps, Decodes,
    testing::Values(
        // Nine pixels of one bit pad their row to a word.
        Good {"TwoColours", {1, {White, Blue}, {{1, 0, 1, 0, 1, 0, 1, 0, 1}, {0, 1, 0, 1, 0, 1, 0, 1, 0}}}},
        // Odd widths leave half a byte over.
        Good {"SixteenColoursOddWidth", {4, {Red, Green, Blue, White}, {{0, 1, 2}, {3, 2, 1}, {1, 1, 0}}}},
        Good {"TopRowFirst", {4, {Red, Green}, {{0, 0}, {1, 1}}, true}},
        Good {"ByteAPixel", {8, {Red, Green, Blue}, {{2, 1, 0, 2, 1}}}}),
    [](const testing::TestParamInfo<Good>& info) { return info.param.name; });

struct Damage {
    const char* name;
    std::size_t at;  // where the damage goes: a header field, or the length to cut to
    std::uint32_t value;
    int bytes;  // 0: cut the bitmap to `at` bytes
};

class Refuses : public testing::TestWithParam<Damage> { };

TEST_P(Refuses, DamagedOrOtherBitmaps)
{
    Bytes b = Bitmap {4, {Red, Green}, {{0, 1, 0}, {1, 0, 1}}}.Encode();
    ASSERT_TRUE(Decode(b));
    const Damage& damage = GetParam();
    if (damage.bytes == 0)
        b.resize(damage.at);
    else
        Put(b, damage.at, damage.value, damage.bytes);
    EXPECT_FALSE(Decode(b));
}

INSTANTIATE_TEST_SUITE_P(
    Headers, Refuses,
    testing::Values(Damage {"NotABitmap", 0, 'P', 1}, Damage {"TooShortForItsHeaders", 53, 0, 0},
                    Damage {"RowsCutShort", 14 + 40 + 8 + 4, 0, 0}, Damage {"Compressed", 30, 2, 4},
                    Damage {"TrueColour", 28, 24, 2}, Damage {"TwoPlanes", 26, 2, 2}, Damage {"NoWidth", 18, 0, 4},
                    Damage {"NoHeight", 22, 0, 4}, Damage {"TooWide", 18, MaxBmpSide + 1, 4},
                    Damage {"TooTall", 22, static_cast<std::uint32_t>(-MaxBmpSide - 1), 4},
                    Damage {"MostNegativeHeight", 22, 0x80000000u, 4}, Damage {"PixelsPastTheEnd", 10, 0xFFFFFFF0, 4},
                    Damage {"PalettePastTheEnd", 14, 0xFFFFFF00, 4}, Damage {"MoreColoursThanBits", 46, 17, 4},
                    // Index 1 of a palette of one colour.
                    Damage {"IndexBeyondThePalette", 46, 1, 4}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

// The program's icon, pixel for pixel as Qt's own reader gives it.
TEST(ProgramIcon, ReadsAsQtReadsIt)
{
    std::ifstream in(ICON_FILE, std::ios::binary);
    const Bytes b(std::istreambuf_iterator<char>(in), {});
    const auto image = Decode(b);
    ASSERT_TRUE(image);
    const QImage qt = QImage(ICON_FILE).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image->width, qt.width());
    ASSERT_EQ(image->height, qt.height());
    for (int y = 0; y < qt.height(); ++y)
        for (int x = 0; x < qt.width(); ++x)
            ASSERT_EQ(image->rgb[static_cast<std::size_t>(y) * qt.width() + x], qt.pixel(x, y)) << x << "," << y;
}

}  // namespace
