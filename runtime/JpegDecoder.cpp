// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "JpegDecoder.h"

#include <bit>
#include <csetjmp>
#include <cstdio>

#include "JpegLibrary.h"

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

// Never called while both of libjpeg's callers of it are replaced above; kept so that no
// message can reach the terminal whatever else in libjpeg might call it.
void Silently(j_common_ptr) { }

// Rows straight into `pixels`, `rowBytes` apart. A memory source never suspends, so libjpeg
// gives each row asked for or escapes itself; a short read, unreachable, escapes as an error would.
void ReadRows(const JpegLibrary& jpeg, jpeg_decompress_struct& info, std::uint8_t* pixels, std::size_t rowBytes)
{
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + info.output_scanline * rowBytes;
        if (jpeg.read_scanlines(&info, &row, 1) != 1)
            EscapeOnError(reinterpret_cast<j_common_ptr>(&info));
    }
}

// Full colour as 0xFFRRGGBB words in this machine's byte order; a palette of grey or of colour.
J_COLOR_SPACE OutputSpace(JpegOutput output, int components)
{
    if (output == JpegOutput::Palette256)
        return components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    return std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
}

// Nothing in this frame may have a destructor: an error leaves it by longjmp.
void ReadPixels(const JpegLibrary& jpeg, jpeg_decompress_struct& info, JpegOutput output, DecodedJpeg& image)
{
    const std::size_t width = info.output_width;
    const std::size_t count = width * info.output_height;
    if (output == JpegOutput::FullColor) {
        // Straight into the image, in the byte order of a 0xFFRRGGBB word on this machine.
        image.rgb.resize(count);
        ReadRows(jpeg, info, reinterpret_cast<std::uint8_t*>(image.rgb.data()), width * sizeof(std::uint32_t));
        return;
    }

    image.indices.resize(count);
    for (int i = 0; i < info.actual_number_of_colors; ++i) {
        auto channel = [&](int c) -> std::uint32_t { return info.colormap[info.out_color_components == 1 ? 0 : c][i]; };
        image.palette.push_back(0xFF000000u | channel(0) << 16 | channel(1) << 8 | channel(2));
    }
    ReadRows(jpeg, info, image.indices.data(), width);
}

}  // namespace

std::optional<DecodedJpeg> DecodeJpeg(const std::uint8_t* data, std::size_t size, JpegOutput output)
{
    if (data == nullptr || size == 0 || size > 0xFFFFFFFFu)
        return std::nullopt;
    const JpegLibrary* const library = Libjpeg();
    if (!library)
        return std::nullopt;
    const JpegLibrary& jpeg = *library;

    DecodedJpeg image;
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg.std_error(&errors.base);
    errors.base.error_exit = EscapeOnError;
    errors.base.emit_message = EscapeOnWarning;
    errors.base.output_message = Silently;
    // An error or a corrupt-data warning anywhere in libjpeg comes back here, setjmp giving 1.
    if (setjmp(errors.escape) != 0) {
        jpeg.destroy_decompress(&info);
        return std::nullopt;
    }

    jpeg.create_decompress(&info, JPEG_LIB_VERSION, sizeof(info));
    jpeg.mem_src(&info, const_cast<unsigned char*>(data), static_cast<unsigned long>(size));
    // Asked for an image, libjpeg reads the header whole (JPEG_HEADER_OK) or escapes.
    jpeg.read_header(&info, TRUE);
    if ((info.num_components != 1 && info.num_components != 3) ||
        static_cast<std::uint64_t>(info.image_width) * info.image_height > MaxJpegPixels) {
        jpeg.destroy_decompress(&info);
        return std::nullopt;
    }
    info.out_color_space = OutputSpace(output, info.num_components);
    if (output == JpegOutput::Palette256) {
        info.quantize_colors = TRUE;
        info.desired_number_of_colors = 256;
    }
    info.mem->max_memory_to_use = 256L << 20;
    jpeg.start_decompress(&info);
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    image.components = info.num_components;
    ReadPixels(jpeg, info, output, image);
    // A memory source never suspends: it gives TRUE or escapes.
    jpeg.finish_decompress(&info);
    jpeg.destroy_decompress(&info);
    return image;
}
