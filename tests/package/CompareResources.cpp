// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Compares the resources the generator drew with the committed ones.
// Usage: compare-resources GENERATED_DIR COMMITTED_DIR
//
// The icons hold no text and must match byte for byte. The pictures are compared decoded:
// their lettering is drawn in the installed Liberation fonts, whose outlines move by a
// fraction of a pixel from one release to the next, so a glyph's edge may differ while
// a missing, moved or recoloured element cannot hide in the tolerance.
#include "runtime/JpegDecoder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A pixel differs when a channel moves by more than this many of its 255 levels.
constexpr int PixelTolerance = 64;
// At most this share of a picture's pixels may differ, in ten-thousandths: 13 pixels of the
// title, less than any one letter. Liberation 2.1.5 against 1.07.4 moves none that far.
constexpr int MaxDifferingPerTenThousand = 1;
// And the mean difference over all channels may be at most this many levels (measured: 0.16).
constexpr double MaxMeanLevels = 0.5;

std::vector<std::uint8_t> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

bool SameBytes(const std::string& name, const std::string& generated, const std::string& committed)
{
    const auto a = ReadFile(generated + "/" + name);
    const auto b = ReadFile(committed + "/" + name);
    if (!a.empty() && a == b)
        return true;
    std::fprintf(stderr, "%s differs from what tools/make-resources draws\n", name.c_str());
    return false;
}

bool SamePicture(const std::string& name, const std::string& generated, const std::string& committed)
{
    const auto a = ReadFile(generated + "/" + name);
    const auto b = ReadFile(committed + "/" + name);
    const auto drawn = DecodeJpeg(a.data(), a.size(), JpegOutput::FullColor);
    const auto kept = DecodeJpeg(b.data(), b.size(), JpegOutput::FullColor);
    if (!drawn || !kept) {
        std::fprintf(stderr, "%s: cannot decode %s\n", name.c_str(), drawn ? "the committed file" : "the drawn file");
        return false;
    }
    if (drawn->width != kept->width || drawn->height != kept->height) {
        std::fprintf(stderr, "%s: drawn %dx%d, committed %dx%d\n", name.c_str(), drawn->width, drawn->height,
                     kept->width, kept->height);
        return false;
    }
    long long differing = 0, sum = 0;
    for (std::size_t i = 0; i < drawn->rgb.size(); ++i) {
        int worst = 0;
        for (int shift : {0, 8, 16}) {
            const int d = std::abs(Channel(drawn->rgb[i], shift) - Channel(kept->rgb[i], shift));
            sum += d;
            worst = std::max(worst, d);
        }
        differing += worst > PixelTolerance;
    }
    const auto pixels = static_cast<long long>(drawn->rgb.size());
    const double mean = static_cast<double>(sum) / static_cast<double>(3 * pixels);
    const bool close = differing * 10000 <= MaxDifferingPerTenThousand * pixels && mean <= MaxMeanLevels;
    std::printf("%s: %lld of %lld pixels differ, mean difference %.2f levels\n", name.c_str(), differing, pixels, mean);
    if (!close)
        std::fprintf(stderr,
                     "%s differs from what tools/make-resources draws (allowed: %d in 10000 pixels, %.1f levels)\n",
                     name.c_str(), MaxDifferingPerTenThousand, MaxMeanLevels);
    return close;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s GENERATED_DIR COMMITTED_DIR\n", argv[0]);
        return 2;
    }
    const std::string generated = argv[1], committed = argv[2];
    int passed = 0, failed = 0;
    for (const char* icon :
         {"icons/geksagraf.png", "icons/geksagraf.svg", "icons/geksagraf.ico", "icons/geksagraf.icns"})
        SameBytes(icon, generated, committed) ? ++passed : ++failed;
    for (const char* picture : {"pictures/trigrams.jpg", "pictures/title.jpg"})
        SamePicture(picture, generated, committed) ? ++passed : ++failed;
    std::printf("resources: %d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
