// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes a JPEG stream held in memory with libjpeg. A damaged stream gives
// nothing: every error and every corrupt-data warning ends the decode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct DecodedJpeg {
    int width = 0;
    int height = 0;
    int components = 0;  // of the stream: 1 grey, 3 colour
    // Full colour: width * height pixels 0xFFRRGGBB.
    // Palette: width * height indices into `palette`.
    std::vector<std::uint32_t> rgb;
    std::vector<std::uint8_t> indices;
    std::vector<std::uint32_t> palette;
};

enum class JpegOutput { FullColor, Palette256 };

// Streams whose pixel count exceeds this are refused from their header, before anything of the
// image is allocated: 2048 x 2048, thirty times the larger of the program's own pictures.
inline constexpr std::uint64_t MaxJpegPixels = 4ull << 20;

std::optional<DecodedJpeg> DecodeJpeg(const std::uint8_t* data, std::size_t size, JpegOutput output);
