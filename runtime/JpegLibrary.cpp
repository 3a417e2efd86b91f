// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "JpegLibrary.h"

#ifdef GEKSAGRAF_JPEG_SONAME
#include "runtime/OpenedLibrary.h"

namespace {

// The very library the headers describe: its soname is the one the build linked against.
const JpegLibrary* Load()
{
    static JpegLibrary found;
    void* library = dlopen(GEKSAGRAF_JPEG_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (library && FindSymbol(library, "jpeg_std_error", found.std_error) &&
        FindSymbol(library, "jpeg_CreateDecompress", found.create_decompress) &&
        FindSymbol(library, "jpeg_mem_src", found.mem_src) &&
        FindSymbol(library, "jpeg_read_header", found.read_header) &&
        FindSymbol(library, "jpeg_start_decompress", found.start_decompress) &&
        FindSymbol(library, "jpeg_read_scanlines", found.read_scanlines) &&
        FindSymbol(library, "jpeg_finish_decompress", found.finish_decompress) &&
        FindSymbol(library, "jpeg_destroy_decompress", found.destroy_decompress))
        return &found;
    std::fprintf(stderr, "cannot load libjpeg (%s): pictures are not shown\n", dlerror());
    return nullptr;
}

}  // namespace

const JpegLibrary* Libjpeg()
{
    static const JpegLibrary* const library = Load();
    return library;
}
#else
// Linked in whole where there is no shared libjpeg to find (a static build, Windows').
const JpegLibrary* Libjpeg()
{
    static const JpegLibrary linked {jpeg_std_error,         jpeg_CreateDecompress,  jpeg_mem_src,
                                     jpeg_read_header,       jpeg_start_decompress,  jpeg_read_scanlines,
                                     jpeg_finish_decompress, jpeg_destroy_decompress};
    return &linked;
}
#endif
