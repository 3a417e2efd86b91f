// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/JpegDecoder.h"

#include <gtest/gtest.h>

#include <cstdio>  // jpeglib.h needs FILE
#include <jpeglib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A picture that cannot be opened gives an empty result, not an error. Binary mode keeps the bytes
// as they are where text mode would translate line ends.
Bytes Read(const std::string& name)
{
    std::ifstream in(std::string(PICTURES_DIR) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::optional<DecodedJpeg> Decode(const Bytes& b, JpegOutput out = JpegOutput::FullColor)
{
    return DecodeJpeg(b.data(), b.size(), out);
}

// Offset of the first marker `code` (0xFF code).
std::size_t Marker(const Bytes& b, std::uint8_t code)
{
    // Comparing i + 1 with the size keeps the second byte in range and copes with an empty buffer,
    // where size() - 1 would wrap. The search goes byte by byte and does not follow segment
    // lengths. With no match the result is the size, which callers can test for.
    for (std::size_t i = 0; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == code)
            return i;
    return b.size();
}

struct Picture {
    const char* file;
    int width, height;
};
const Picture kPictures[] = {{"trigrams.jpg", 326, 308}, {"title.jpg", 474, 283}};

TEST(JpegDecoder, BothPicturesDecodeInFullColour)
{
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.file);
        const Bytes data = Read(p.file);
        // Checked apart from the decoding, so that a missing picture is not taken for a decoder's
        // failure.
        ASSERT_FALSE(data.empty());
        const auto image = Decode(data);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, p.width);
        EXPECT_EQ(image->height, p.height);
        EXPECT_EQ(image->components, 3);
        // One element a pixel, not one a channel: 326 x 308 gives 100408.
        ASSERT_EQ(image->rgb.size(), std::size_t(p.width) * p.height);
        // The low byte alone stands for brightness, which is enough to tell black from white. Of
        // 100408 pixels, more than 5020 must be dark and more than 50204 light.
        const auto dark =
            std::count_if(image->rgb.begin(), image->rgb.end(), [](std::uint32_t px) { return (px & 0xFF) < 64; });
        const auto light =
            std::count_if(image->rgb.begin(), image->rgb.end(), [](std::uint32_t px) { return (px & 0xFF) > 192; });
        EXPECT_GT(dark, static_cast<long>(image->rgb.size() / 20)) << "black drawing";
        EXPECT_GT(light, static_cast<long>(image->rgb.size() / 2)) << "on white";
    }
}

TEST(JpegDecoder, PaletteOutputHasAtMost256Colours)
{
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.file);
        const auto image = Decode(Read(p.file), JpegOutput::Palette256);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, p.width);
        EXPECT_TRUE(image->rgb.empty());
        ASSERT_FALSE(image->palette.empty());
        EXPECT_LE(image->palette.size(), 256u);
        ASSERT_EQ(image->indices.size(), std::size_t(p.width) * p.height);
        // If the largest index is inside the palette, so are all the others. The size check above
        // ensures there is an element to dereference.
        const auto top = *std::max_element(image->indices.begin(), image->indices.end());
        EXPECT_LT(top, image->palette.size());
        // Finds the first two neighbours that differ; reaching the end would mean that all the
        // indices are equal.
        EXPECT_NE(std::adjacent_find(image->indices.begin(), image->indices.end(), std::not_equal_to<>()),
                  image->indices.end())
            << "not one flat colour";
    }
}

TEST(JpegDecoder, DamagedStreamsGiveNothing)
{
    const Bytes good = Read("trigrams.jpg");
    // 0xC0 starts a baseline frame header and 0xDA a scan header. The offsets below are counted
    // from these, so both must be found before any byte is changed.
    const std::size_t sof = Marker(good, 0xC0);
    const std::size_t sos = Marker(good, 0xDA);
    ASSERT_LT(sof, good.size());
    ASSERT_LT(sos, good.size());

    auto cut = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + n); };
    // Works on a copy, so each case carries its own damage and the good stream stays whole for the
    // next.
    auto with = [&](std::size_t at, std::uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    const Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I',  'H',  'D',  'R', 0,
                       0,    0,   1,   0,   0,    0,    1,    8,    2, 0, 0, 0,  0x90, 0x77, 0x53, 0xDE};
    // From the frame marker, precision is at + 4, height at + 5 and + 6, the component count at +
    // 9 and the first component's quantisation table at + 12. From the scan marker, the component
    // count is at + 4. Left to itself, libjpeg only warns of a scan cut short and fills in the
    // rest, so the late cuts check that such a picture is refused too.
    const struct {
        const char* what;
        Bytes data;
    } cases[] = {
        {"empty", {}},
        {"one byte", cut(1)},
        {"start marker only", cut(2)},
        {"cut in the headers", cut(sof / 2)},
        {"cut in the frame header", cut(sof + 5)},
        {"cut at the scan header", cut(sos + 4)},
        {"cut early in the scan", cut(sos + 40)},
        {"cut mid-scan", cut((sos + good.size()) / 2)},
        {"cut before the end marker", cut(good.size() - 2)},
        {"no start marker", with(0, 0x00)},
        {"12-bit precision", with(sof + 4, 12)},
        {"zero height",
         [&] {
             // The height takes two bytes, high one first. 308 is 0x0134, so clearing the first
             // alone would leave a height of 52.
             Bytes b = with(sof + 5, 0);
             b[sof + 6] = 0;
             return b;
         }()},
        {"zero components", with(sof + 9, 0)},
        {"unknown quantisation table", with(sof + 12, 7)},
        {"scan of zero components", with(sos + 4, 0)},
        {"a PNG", png},
        {"text", Bytes {'h', 'e', 'l', 'l', 'o'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Decode(c.data).has_value());
    }
}

TEST(JpegDecoder, FlippedBytesInTheScanNeverCrash)
{
    const Bytes good = Read("title.jpg");
    const std::size_t sos = Marker(good, 0xDA);
    // Starts past the scan header, which takes 14 bytes with its marker for three components, and
    // stops short of the two-byte end marker. The step of 997 samples the scan without decoding
    // once for every byte.
    for (std::size_t at = sos + 20; at < good.size() - 2; at += 997) {
        Bytes b = good;
        // Flipping every bit changes the byte whatever it was, and turns a 0x00 into the 0xFF that
        // begins a marker.
        b[at] ^= 0xFF;
        const auto image = Decode(b);
        if (image) {  // entropy-coded data may still decode, to the right size
            // The size comes from the headers, which are left untouched.
            EXPECT_EQ(image->width, 474);
            EXPECT_EQ(image->rgb.size(), 474u * 283u);
        }
    }
}

TEST(JpegDecoder, NoBytesAndMoreThanLibjpegCanBeToldAreRefusedUnread)
{
    // Neither is read: one byte stands for the stream.
    const std::uint8_t byte = 0xFF;
    // Size and pointer are tried separately: a valid pointer with no bytes, then a null one that
    // claims a byte.
    EXPECT_FALSE(DecodeJpeg(&byte, 0, JpegOutput::FullColor).has_value());
    EXPECT_FALSE(DecodeJpeg(nullptr, 1, JpegOutput::FullColor).has_value());
    // libjpeg takes a stream's size as an unsigned long, 32 bits on Windows.
    EXPECT_FALSE(DecodeJpeg(&byte, std::size_t {1} << 32, JpegOutput::FullColor).has_value());
}

// A whole, valid stream made by libjpeg itself: a flat picture of `components` channels.
Bytes Encode(int width, int height, int components, J_COLOR_SPACE space)
{
    // The standard error manager ends the process on a fatal error, so the arguments must be ones
    // that libjpeg can encode. It has to be set before the compressor is created.
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // With a null buffer and size 0, libjpeg allocates the memory itself. Both variables are final
    // only after jpeg_finish_compress, and the buffer is then the caller's to free, once copied.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = space;
    // The defaults are derived from the colour space and the component count, so these are set
    // first.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    // One row serves for the whole picture; each write advances next_scanline, which ends the
    // loop.
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * components, 200);
    JSAMPROW rows[] = {row.data()};
    while (info.next_scanline < info.image_height)
        jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes b(out, out + size);
    std::free(out);
    return b;
}

TEST(JpegDecoder, OnlyGreyAndColourStreamsAreDecoded)
{
    const struct {
        const char* what;
        int components;
        J_COLOR_SPACE space;
        bool decoded;
    } cases[] = {
        {"grey", 1, JCS_GRAYSCALE, true},
        {"two channels", 2, JCS_UNKNOWN, false},
        {"colour", 3, JCS_RGB, true},
        {"CMYK", 4, JCS_CMYK, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes stream = Encode(16, 8, c.components, c.space);
        // Both outputs must agree on what is refused.
        for (JpegOutput output : {JpegOutput::FullColor, JpegOutput::Palette256}) {
            const auto image = Decode(stream, output);
            ASSERT_EQ(image.has_value(), c.decoded);
            if (image) {
                // The count is that of the stream, so grey stays 1.
                EXPECT_EQ(image->components, c.components);
                EXPECT_EQ(image->width, 16);
            }
        }
    }
}

TEST(JpegDecoder, StreamsOverThePixelCapAreRefusedWhole)
{
    // 8200 x 8200 is above the cap, and each side under the 65500 that libjpeg itself allows:
    // the stream is sound, only its size refuses it.
    constexpr int side = 8200;
    // 8200 x 8200 is 67240000 pixels. If the cap were raised to that or more, the build would stop
    // here; the product is taken in 64 bits.
    static_assert(std::uint64_t(side) * side > MaxJpegPixels && side <= JPEG_MAX_DIMENSION);
    // Grey needs only one sample a pixel.
    const Bytes over = Encode(side, side, 1, JCS_GRAYSCALE);
    EXPECT_FALSE(Decode(over).has_value());
    EXPECT_FALSE(Decode(over, JpegOutput::Palette256).has_value());

    // The same stream but a few rows high is decoded: what refuses the other is its size alone.
    const auto strip = Decode(Encode(side, 16, 1, JCS_GRAYSCALE));
    // 8200 x 16 is 131200 pixels.
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->width, side);
}

}  // namespace
