// Cost of the run core's rules. One tick of a run draws up to six faces; the
// results table writes up to seven percentages per die shown.

#include "core/module1.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DrawFace(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Module1::DrawFace());
}
BENCHMARK(BM_DrawFace);

// A whole tick's worth of counting for six dice.
void BM_SixDiceTick(benchmark::State &state)
{
    Module1::Tally.Clear();
    for (auto _ : state) {
        for (int slot = 0; slot < 6; ++slot)
            Module1::Tally.Increment(Module1::DrawFace(), slot);
        if (Module1::Tally(1, 0) > 1'000'000'000)
            Module1::Tally.Clear();
    }
}
BENCHMARK(BM_SixDiceTick);

void BM_PercentText(benchmark::State &state)
{
    std::int32_t count = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Module1::PercentText(count, 99999));
        count = (count + 7919) % 99999;
    }
}
BENCHMARK(BM_PercentText);

void BM_SummaryText(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Module1::SummaryText(6, 99999));
}
BENCHMARK(BM_SummaryText);

} // namespace

BENCHMARK_MAIN();
