// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The runs of a lesson at their most: 1000 runs of 6 dice x 99999 throws,
// each recorded throw by throw as a run records them and kept as a published
// run is, and then 1000 more (the oldest go). It checks and prints:
//   - the resident memory the record takes (at most 1 MiB: a run kept is a
//     few hundred bytes whatever its length), measured after the first 1000
//     and again after the next 1000, which must take nothing more;
//   - how long the teacher waits for what acts on all of them: pooling the
//     1000, copying them (6000 rows) and pasting that text back (checked
//     whole), each at most 100 ms;
//   - the memory a paste of the longest text it reads takes at its peak
//     (those rows, padded with spaces to RunRecord::MaxPasteChars): at most
//     the text's own size.
// Exits with 1 when a goal does not hold. --runs N keeps fewer.

#include "core/module1.h"
#include "core/runhistory.h"
#include "core/runrecord.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>

#include "bench/figures.h"
#include "bench/memory.h"

#include <array>
#include <cstdio>
#include <set>

using namespace Module1;

namespace {

long ResidentKiB()
{
    return Memory::StatusKiB("VmRSS:");
}

// A run of 6 x 99999 throws through the history, kept.
void KeepLongRun(int number)
{
    constexpr std::int32_t throws = 99999;
    History.Start(MaxDice, throws);
    std::array<std::int32_t, MaxDice> faces{};
    for (std::int32_t t = 0; t < throws; ++t) {
        for (int s = 0; s < MaxDice; ++s)
            faces[std::size_t(s)] = int((t + s + number) % 6) + 1;
        History.Record(faces);
    }
    Runs.Keep(History, Speed::Instant);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("runs to keep"), QStringLiteral("N"),
                                        QStringLiteral("1000"));
    parser.addOption(runsOption);
    parser.process(app);
    const int runs = std::clamp(parser.value(runsOption).toInt(), 1, RunRecord::MaxRuns);

    // The history's own memory (its points and the throws of one long run)
    // is there before the record's.
    KeepLongRun(0);
    Runs.Clear();
    const long before = ResidentKiB();
    QElapsedTimer clock;
    clock.start();
    for (int r = 1; r <= runs; ++r)
        KeepLongRun(r);
    const double keepSeconds = double(clock.elapsed()) / 1000;
    const long afterFirst = ResidentKiB();
    for (int r = 1; r <= runs; ++r)
        KeepLongRun(runs + r);
    const long afterSecond = ResidentKiB();
    std::printf("%d runs of 6 x 99999 recorded and kept in %.1f s; %zu kept, the first now run %llu\n", runs,
                keepSeconds, Runs.Runs().size(), static_cast<unsigned long long>(Runs.Runs().front().number));

    const long recordKiB = afterFirst - before;
    Figures::Report("the record of " + std::to_string(runs) + " runs of 6 x 99999 (resident memory)",
                    std::to_string(recordKiB) + " KiB (" + std::to_string(sizeof(KeptRun)) + " bytes a run)",
                    "<= 1024 KiB", before > 0 && recordKiB <= 1024);
    Figures::Report("the record after " + std::to_string(runs) + " more runs, the oldest gone",
                    std::to_string(afterSecond - afterFirst) + " KiB more", "<= 64 KiB more",
                    afterSecond - afterFirst <= 64);

    std::set<std::uint64_t> all;
    for (const KeptRun &run : Runs.Runs())
        all.insert(run.number);
    clock.restart();
    const RunPool pool = Runs.Pool(all);
    const double poolMs = double(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    const QString text = Runs.Text();
    const double copyMs = double(clock.nsecsElapsed()) / 1e6;
    RunRecord pasted;
    clock.restart();
    const QString fault = pasted.Paste(text);
    const double pasteMs = double(clock.nsecsElapsed()) / 1e6;
    std::printf("pooled %lld throws of die 1; copied %lld characters; pasted %zu runs%s\n",
                static_cast<long long>(pool.throws[0]), static_cast<long long>(text.size()), pasted.Runs().size(),
                fault.isEmpty() ? "" : qPrintable(QStringLiteral(" (refused: ") + fault + QLatin1Char(')')));
    Figures::Report("pooling all " + std::to_string(runs) + " runs", Figures::Format("%.2f ms", poolMs),
                    "<= 100 ms", poolMs <= 100 && pool.throws[0] == std::int64_t(runs) * 99999);
    Figures::Report("复制各轮 of " + std::to_string(runs) + " runs (" + std::to_string(runs * MaxDice) + " rows)",
                    Figures::Format("%.1f ms", copyMs), "<= 100 ms", copyMs <= 100);
    Figures::Report("粘贴各轮 of that text, checked whole", Figures::Format("%.1f ms", pasteMs), "<= 100 ms",
                    pasteMs <= 100 && fault.isEmpty() && int(pasted.Runs().size()) == runs);

    // The longest text a paste reads: the same rows, each padded with
    // spaces before its first cell, up to the limit.
    const QStringList rows = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const qsizetype pad = (RunRecord::MaxPasteChars - text.size()) / qsizetype(rows.size());
    QString longest = rows.front() + QLatin1Char('\n');
    for (qsizetype r = 1; r < rows.size(); ++r)
        longest += QString(pad, QLatin1Char(' ')) + rows[r] + QLatin1Char('\n');
    const long textKiB = long(longest.size() * qsizetype(sizeof(QChar)) / 1024);
    RunRecord padded;
    const long restingKiB = ResidentKiB();
    const bool peakReset = Memory::ResetPeak();
    clock.restart();
    const QString paddedFault = padded.Paste(longest);
    const double longestMs = double(clock.nsecsElapsed()) / 1e6;
    const long peakKiB = Memory::StatusKiB("VmHWM:") - restingKiB;
    std::printf("pasted %lld characters (%ld KiB) in %.1f ms: %zu runs%s\n", static_cast<long long>(longest.size()),
                textKiB, longestMs, padded.Runs().size(),
                paddedFault.isEmpty() ? "" : qPrintable(QStringLiteral(" (refused: ") + paddedFault + QLatin1Char(')')));
    Figures::Report("粘贴各轮 of the longest text it reads (" + std::to_string(longest.size()) +
                        " characters, " + std::to_string(textKiB) + " KiB): memory at its peak",
                    peakReset ? std::to_string(peakKiB) + " KiB more" : "the peak cannot be measured here",
                    "<= the text's " + std::to_string(textKiB) + " KiB",
                    peakReset && peakKiB <= textKiB && paddedFault.isEmpty() && int(padded.Runs().size()) == runs);
    return Figures::Status();
}
