// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The runs of this use of the program, for comparing them and pooling their
// throws: every run that published results (ended or cancelled after a
// throw), numbered from 1, with each die's face counts and the sums' counts,
// and runs pasted from other machines ("粘贴各轮"). In memory only, never
// stored; at most MaxRuns, the oldest going first, each a fixed few hundred
// bytes whatever its length. No widgets here.

#include "core/module1.h"
#include "core/runhistory.h"

#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <set>

namespace Module1 {

struct KeptRun {
    std::uint64_t number = 0;   // "第 3 轮"
    int dice = 1;
    std::int32_t throws = 0;    // of each die
    std::array<RunHistory::DieCounts, MaxDice> counts{};   // [die slot][face - 1]
    // How often each total came up, [total]; all 0 for a pasted run, whose
    // text does not carry them.
    std::array<std::int32_t, MaxDice * RunHistory::Faces + 1> sums{};
    Speed speed = Speed::Standard;
    std::array<bool, MaxDice> loaded{};   // each die not fair
    bool mystery = false;                 // the teacher kept the loading from the class
    bool pasted = false;
};

// Runs added up: each die slot's throws and face counts over the runs that
// have that die; the sums only where every run has them and the same dice.
struct RunPool {
    std::set<std::uint64_t> numbers;      // the runs in it, as found
    int dice = 0;                         // the most dice of its runs
    std::array<std::int64_t, MaxDice> throws{};
    std::array<std::array<std::int64_t, RunHistory::Faces>, MaxDice> counts{};
    bool sumsPooled = false;
    std::array<std::int64_t, MaxDice * RunHistory::Faces + 1> sums{};
    std::int64_t sumThrows = 0;
};

class RunRecord {
public:
    static constexpr int MaxRuns = 1000;
    // The most text "粘贴各轮" reads, in characters: a class of forty's runs
    // take well under a tenth of it.
    static constexpr qsizetype MaxPasteChars = 4'000'000;

    // Keeps the run history holds, once (a second call for the same run
    // changes nothing), at speed; a run without a throw is not kept. The
    // number it was kept as, or 0.
    std::uint64_t Keep(const RunHistory &history, Speed speed);

    // Oldest first.
    const std::deque<KeptRun> &Runs() const { return runs_; }
    const KeptRun *Find(std::uint64_t number) const;

    // The run whose results the main window shows, 0 for none.
    std::uint64_t Shown() const { return shown_; }
    void SetShown(std::uint64_t number) { shown_ = number; }

    // The runs of numbers that are still kept, added up.
    RunPool Pool(const std::set<std::uint64_t> &numbers) const;

    // "复制各轮": a header row, then a row for each die of each run (run,
    // dice, die, throws, the counts of faces 1 to 6, its setting), tab
    // separated, every line ending in a newline. Only the header when no run
    // is kept.
    QString Text() const;

    // "粘贴各轮": runs as Text() writes them, added as pasted runs with
    // numbers of their own. Checked whole first: on any fault nothing is
    // added and the message names the first bad line (quoting its cell with
    // control characters written as their code). A text of more than
    // MaxPasteChars is refused unread. Empty on success.
    QString Paste(const QString &text);

    void Clear();

private:
    void Add(KeptRun run);

    std::deque<KeptRun> runs_;
    std::uint64_t next_ = 1;
    std::uint64_t lastHistoryRun_ = 0;   // the history's run last kept
    std::uint64_t lastKept_ = 0;         // and its number here
    std::uint64_t shown_ = 0;
};

extern RunRecord Runs;

// "第 3 轮", "第 3-7 轮合计", "第 1、3、5-7 轮合计"; empty for no runs.
QString PoolName(const std::set<std::uint64_t> &numbers);

} // namespace Module1
