// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libjpeg's decompression calls, found when the first picture is decoded. Only the About window
// decodes, after the first frame: a shared libjpeg named among the program's libraries would be
// mapped and relocated at every start, for nothing until then.
#pragma once

#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

struct JpegLibrary {
    decltype(&jpeg_std_error) std_error;
    decltype(&jpeg_CreateDecompress) create_decompress;
    decltype(&jpeg_mem_src) mem_src;
    decltype(&jpeg_read_header) read_header;
    decltype(&jpeg_start_decompress) start_decompress;
    decltype(&jpeg_read_scanlines) read_scanlines;
    decltype(&jpeg_finish_decompress) finish_decompress;
    decltype(&jpeg_destroy_decompress) destroy_decompress;
};

// libjpeg, loaded by the first call; nullptr when it cannot be (said once on standard error).
const JpegLibrary* Libjpeg();
