// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes through the decoder, in both outputs: no crash, no leak, no hang.
#include "runtime/JpegDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (JpegOutput output : {JpegOutput::FullColor, JpegOutput::Palette256}) {
        const auto image = DecodeJpeg(data, size, output);
        if (image && output == JpegOutput::FullColor &&
            image->rgb.size() != static_cast<std::size_t>(image->width) * image->height)
            __builtin_trap();
    }
    return 0;
}
