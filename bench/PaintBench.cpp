// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One hexagram painted on a raster of the figure box's size, against one fill of that raster:
//   paint_bench [benchmark options] WIDTH HEIGHT   (run-all.sh reads them from the layout)
#include "hexagrams/HexagramPainter.h"
#include "hexagrams/MemoryRaster.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

int W = 0;
int H = 0;

void BM_FullFill(benchmark::State& state)
{
    MemoryRaster r(W, H);
    for (auto _ : state) {
        r.SetPenColor(clWhite);
        r.SetBrushColor(clWhite);
        r.Rectangle(0, 0, W, H);
        benchmark::DoNotOptimize(r.Pixels().data());
        benchmark::ClobberMemory();
    }
}

void BM_PaintHexagram(benchmark::State& state)
{
    BuildHexagramIndex();
    MemoryRaster r(W, H);
    HexagramNumber n = 1;
    for (auto _ : state) {
        PaintHexagram(r, n, W, H);
        n = n % HexagramCount + 1;
        benchmark::DoNotOptimize(r.Pixels().data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_FullFill);
BENCHMARK(BM_PaintHexagram);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc != 3 || (W = std::atoi(argv[1])) <= 0 || (H = std::atoi(argv[2])) <= 0) {
        std::fprintf(stderr, "usage: %s [benchmark options] WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
