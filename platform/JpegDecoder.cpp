/*
 * Decodes a JPEG held in memory with libjpeg, into 0xFFRRGGBB pixels or into indices with a
 * palette. DecodeJpeg sets the error handlers, checks the header and starts the decoder;
 * ReadPixels then takes the rows one by one. An error handler must not return to libjpeg, so it
 * jumps back to the setjmp in DecodeJpeg, which destroys the decoder on success and failure alike.
 * The caller gets a complete picture or nullopt.
 */
#include "JpegDecoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

struct ErrorManager {
    // Must stay first: libjpeg keeps a pointer to this member, and EscapeOnError casts it to the
    // whole struct.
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

// Replaces libjpeg's default, which prints the message to stderr.
void Silently(j_common_ptr) {}

// Nothing in this frame may have a destructor: an error leaves it by longjmp.
bool ReadPixels(jpeg_decompress_struct& info, JpegOutput output, DecodedJpeg& image)
{
    const std::size_t count = static_cast<std::size_t>(info.output_width) * info.output_height;
    if (output == JpegOutput::Palette256) {
        image.indices.resize(count);
        for (int i = 0; i < info.actual_number_of_colors; ++i) {
            auto channel = [&](int c) -> std::uint32_t {
                // A grey colormap has a single row, which then serves red, green and blue.
                return info.colormap[info.out_color_components == 1 ? 0 : c][i];
            };
            image.palette.push_back(0xFF000000u | channel(0) << 16 | channel(1) << 8 | channel(2));
        }
    } else {
        image.rgb.resize(count);
    }

    // From libjpeg's own pool, which jpeg_destroy_decompress frees however the decode ends.
    JSAMPARRAY rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                info.output_width * info.output_components, 1);
    const JSAMPLE* row = rows[0];
    while (info.output_scanline < info.output_height) {
        // Taken before the read, which moves output_scanline on by one.
        const std::size_t y = info.output_scanline;
        if (jpeg_read_scanlines(&info, rows, 1) != 1)
            return false;
        const std::size_t first = y * info.output_width;
        for (std::size_t x = 0; x < info.output_width; ++x) {
            if (output == JpegOutput::Palette256) {
                image.indices[first + x] = row[x];
            } else if (info.output_components == 1) {
                const std::uint32_t g = row[x];
                // The one sample fills all three channels: 0x80 becomes 0xFF808080.
                image.rgb[first + x] = 0xFF000000u | g << 16 | g << 8 | g;
            } else {
                const JSAMPLE* p = &row[x * 3];
                image.rgb[first + x] = 0xFF000000u | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
            }
        }
    }
    return true;
}

}  // namespace

std::optional<DecodedJpeg> DecodeJpeg(const std::uint8_t* data, std::size_t size, JpegOutput output)
{
    // jpeg_mem_src takes the size as unsigned long, 32 bits wide on Windows, so a larger size is
    // refused rather than cut short.
    if (data == nullptr || size == 0 || size > 0xFFFFFFFFu)
        return std::nullopt;

    DecodedJpeg image;
    // Volatile because it changes after setjmp and is read after a possible longjmp.
    volatile bool ok = false;
    jpeg_decompress_struct info;
    ErrorManager errors;
    // Fills in the whole set of handlers, so the three replacements have to come after it.
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = EscapeOnError;
    errors.base.emit_message = EscapeOnWarning;
    errors.base.output_message = Silently;

    if (setjmp(errors.escape) == 0) {
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, const_cast<unsigned char*>(data), static_cast<unsigned long>(size));
        // The header already gives the dimensions, so a picture over the limit is refused before
        // memory is set aside for its pixels.
        if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK &&
            (info.num_components == 1 || info.num_components == 3) &&
            static_cast<std::uint64_t>(info.image_width) * info.image_height <= MaxJpegPixels) {
            // Output settings count only if made between reading the header, which sets defaults,
            // and jpeg_start_decompress.
            info.out_color_space = info.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
            if (output == JpegOutput::Palette256) {
                info.quantize_colors = TRUE;
                info.desired_number_of_colors = 256;
            }
            info.mem->max_memory_to_use = 256L << 20;
            jpeg_start_decompress(&info);
            image.width = static_cast<int>(info.output_width);
            image.height = static_cast<int>(info.output_height);
            image.components = info.num_components;
            // Finishing can still meet an error and jump away, so ok turns true only after it.
            ok = ReadPixels(info, output, image) && jpeg_finish_decompress(&info);
        }
    }
    jpeg_destroy_decompress(&info);
    if (!ok)
        return std::nullopt;
    return image;
}
