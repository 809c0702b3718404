// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of the run core's rules. Drawing a face reseeds from the clock every
// time, so its floor is one read of that clock, measured in the same run.

#include "core/module1.h"
#include "bench/figures.h"
#include "bench/keepingreporter.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

void BM_ClockRead(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Module1::Seams::SystemClock());
}
BENCHMARK(BM_ClockRead);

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

// Counts spread over the whole range a cell can show.
void BM_PercentText(benchmark::State &state)
{
    std::int32_t count = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Module1::PercentText(count, 99999));
        count = (count + 7919) % 100000;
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

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    KeepingReporter reporter;   // keeps each benchmark's time per iteration
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto &ns = reporter.nanoseconds;
    if (ns.count("BM_DrawFace") && ns.count("BM_ClockRead")) {
        const double ratio = ns.at("BM_DrawFace") / ns.at("BM_ClockRead");
        Figures::Report("DrawFace against one clock read",
                        Figures::Format("%.0f ns / ", ns.at("BM_DrawFace"))
                            + Figures::Format("%.0f ns = ", ns.at("BM_ClockRead"))
                            + Figures::Format("%.2fx", ratio),
                        "<= 1.5x", ratio <= 1.5);
    }
    for (const char *name : {"BM_PercentText", "BM_SummaryText"})
        if (ns.count(name))
            Figures::Report(std::string(name + 3) + "()", Figures::Format("%.0f ns", ns.at(name)),
                            "(no goal)", true);
    return Figures::Status();
}
