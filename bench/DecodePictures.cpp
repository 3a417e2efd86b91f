// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes JPEG files with the program's decoder, as djpeg would: DecodePictures FILE...
#include "runtime/JpegDecoder.h"

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<std::uint8_t> data;
        if (std::FILE* f = std::fopen(argv[i], "rb")) {
            std::uint8_t chunk[65536];
            for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
                data.insert(data.end(), chunk, chunk + n);
            std::fclose(f);
        }
        failures += !DecodeJpeg(data.data(), data.size(), JpegOutput::FullColor);
    }
    return failures;
}
