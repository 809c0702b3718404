// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A Google Benchmark console reporter that also keeps each benchmark's real
// time per iteration, in nanoseconds, so that a benchmark's main can compare
// two of them and report the figure. Colours only on a terminal, so the
// figure lines that follow stay clean in a log.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <unistd.h>

class KeepingReporter : public benchmark::ConsoleReporter {
public:
    KeepingReporter()
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || Failed(run))
                continue;
            const double perUnit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime() / perUnit * 1e9;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> nanoseconds;

private:
    // Google Benchmark 1.8 says a run failed or was skipped in `skipped`
    // (Debian 13); before, in `error_occurred` (Debian 12).
    template <typename R>
    static bool Failed(const R &run)
    {
        if constexpr (requires { run.skipped; })
            return run.skipped != 0;
        else
            return run.error_occurred;
    }
};
