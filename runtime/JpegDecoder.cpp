// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "JpegDecoder.h"

#include <bit>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void EscapeOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

// libjpeg reports corrupt data as warnings (level -1) and goes on with made-up
// pixels; a picture that is partly invented is no better than a damaged one.
void EscapeOnWarning(j_common_ptr info, int level)
{
    if (level < 0)
        EscapeOnError(info);
}

void Silently(j_common_ptr) { }

// Nothing in this frame may have a destructor: an error leaves it by longjmp.
bool ReadPixels(jpeg_decompress_struct& info, JpegOutput output, DecodedJpeg& image)
{
    const std::size_t width = info.output_width;
    const std::size_t count = width * info.output_height;
    if (output == JpegOutput::FullColor) {
        // Straight into the image, in the byte order of a 0xFFRRGGBB word on this machine.
        image.rgb.resize(count);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = reinterpret_cast<JSAMPROW>(image.rgb.data() + info.output_scanline * width);
            if (jpeg_read_scanlines(&info, &row, 1) != 1)
                return false;
        }
        return true;
    }

    image.indices.resize(count);
    for (int i = 0; i < info.actual_number_of_colors; ++i) {
        auto channel = [&](int c) -> std::uint32_t { return info.colormap[info.out_color_components == 1 ? 0 : c][i]; };
        image.palette.push_back(0xFF000000u | channel(0) << 16 | channel(1) << 8 | channel(2));
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.indices.data() + info.output_scanline * width;
        if (jpeg_read_scanlines(&info, &row, 1) != 1)
            return false;
    }
    return true;
}

}  // namespace

std::optional<DecodedJpeg> DecodeJpeg(const std::uint8_t* data, std::size_t size, JpegOutput output)
{
    if (data == nullptr || size == 0 || size > 0xFFFFFFFFu)
        return std::nullopt;

    DecodedJpeg image;
    volatile bool ok = false;
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = EscapeOnError;
    errors.base.emit_message = EscapeOnWarning;
    errors.base.output_message = Silently;

    if (setjmp(errors.escape) == 0) {
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, const_cast<unsigned char*>(data), static_cast<unsigned long>(size));
        if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK && (info.num_components == 1 || info.num_components == 3) &&
            static_cast<std::uint64_t>(info.image_width) * info.image_height <= MaxJpegPixels) {
            info.out_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
            if (output == JpegOutput::Palette256) {
                info.out_color_space = info.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
                info.quantize_colors = TRUE;
                info.desired_number_of_colors = 256;
            }
            info.mem->max_memory_to_use = 256L << 20;
            jpeg_start_decompress(&info);
            image.width = static_cast<int>(info.output_width);
            image.height = static_cast<int>(info.output_height);
            image.components = info.num_components;
            ok = ReadPixels(info, output, image) && jpeg_finish_decompress(&info);
        }
    }
    jpeg_destroy_decompress(&info);
    if (!ok)
        return std::nullopt;
    return image;
}
