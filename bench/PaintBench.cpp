// One hexagram painted on the box-sized raster, against one fill of that raster.
#include "hexagrams/HexagramPainter.h"
#include "hexagrams/MemoryRaster.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int W = 281;
constexpr int H = 249;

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
        n = n % 64 + 1;
        benchmark::DoNotOptimize(r.Pixels().data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_FullFill);
BENCHMARK(BM_PaintHexagram);
BENCHMARK_MAIN();
