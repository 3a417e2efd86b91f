// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes the kind of Windows bitmap the program's icon is: uncompressed, with a palette of 2, 16
// or 256 colours. Qt's own reader would do it too, but brings its stream and image-reader code
// into memory at every start, for one small picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct DecodedBmp {
    int width = 0;
    int height = 0;
    // width * height pixels 0xFFRRGGBB, the top row first.
    std::vector<std::uint32_t> rgb;
};

// Larger bitmaps are refused from their header: an icon is a few dozen pixels a side.
inline constexpr int MaxBmpSide = 1024;

// Nothing for another kind of bitmap, or a damaged one.
std::optional<DecodedBmp> DecodePaletteBmp(const std::uint8_t* data, std::size_t size);
