// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BmpDecoder.h"

#include <cstdlib>

namespace {

// The file header (14 bytes), then the information header: its size, width, height, planes,
// bits per pixel, compression, image size, resolutions, colours used, colours important.
constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t Uncompressed = 0;

std::uint32_t Little(const std::uint8_t* at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | at[i];
    return value;
}

}  // namespace

std::optional<DecodedBmp> DecodePaletteBmp(const std::uint8_t* data, std::size_t size)
{
    if (size < FileHeaderSize + InfoHeaderSize || data[0] != 'B' || data[1] != 'M')
        return std::nullopt;
    const std::uint8_t* info = data + FileHeaderSize;
    const std::uint32_t pixelsAt = Little(data + 10, 4);
    const std::uint32_t infoSize = Little(info, 4);
    const auto width = static_cast<std::int32_t>(Little(info + 4, 4));
    const auto height = static_cast<std::int32_t>(Little(info + 8, 4));
    const std::uint32_t bits = Little(info + 14, 2);
    std::uint32_t colours = Little(info + 32, 4);
    if (infoSize < InfoHeaderSize || Little(info + 12, 2) != 1 || Little(info + 16, 4) != Uncompressed ||
        (bits != 1 && bits != 4 && bits != 8) || width <= 0 || width > MaxBmpSide || height == 0 ||
        height < -MaxBmpSide || height > MaxBmpSide)
        return std::nullopt;
    if (colours == 0)
        colours = 1u << bits;
    const std::size_t paletteAt = FileHeaderSize + infoSize;
    // Each row is padded to whole 32-bit words; a positive height stores the bottom row first.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    const int rows = std::abs(height);
    if (colours > (1u << bits) || paletteAt > size || (size - paletteAt) / 4 < colours || pixelsAt > size ||
        (size - pixelsAt) / rowBytes < static_cast<std::size_t>(rows))
        return std::nullopt;
    DecodedBmp image {width, rows, {}};
    image.rgb.reserve(static_cast<std::size_t>(width) * rows);
    const std::uint32_t mask = (1u << bits) - 1;
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* row = data + pixelsAt + rowBytes * static_cast<std::size_t>(height > 0 ? rows - 1 - y : y);
        for (int x = 0; x < width; ++x) {
            const std::size_t bit = static_cast<std::size_t>(x) * bits;
            const std::uint32_t index = row[bit / 8] >> (8 - bits - bit % 8) & mask;
            if (index >= colours)
                return std::nullopt;
            // Blue, green, red and a byte unused.
            image.rgb.push_back(0xFF000000u | (Little(data + paletteAt + 4 * index, 3) & 0xFFFFFFu));
        }
    }
    return image;
}
