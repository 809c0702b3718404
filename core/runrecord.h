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
#include <QStringList>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <vector>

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
    // A pasted run's pupil, from the name on the copy (empty when it had
    // none), and its number there: "小明 第 2 轮".
    QString name;
    std::uint64_t ownNumber = 0;
    // A run that came over the class's network: the pupil's program it came
    // from (an identity it draws at start), with ownNumber its number there.
    QString from;
};

// What a paste brought in.
struct PasteResult {
    QString fault;        // empty on success, when the rest is told
    int runs = 0;         // added
    int blocks = 0;       // the copies the text held
    int names = 0;        // the named pupils runs were added for
    int passedOver = 0;   // lines that were no part of a copy (a chat program's, say)
    int held = 0;         // copies passed over: their runs were kept here already
    QStringList refused;  // each copy (or line) refused, why, at which line
    QStringList notes;    // names numbered apart, pupils whose new runs were added
};

// What the teacher is told of a paste: the words, whether runs were added,
// and whether it is a warning (none added: the text had no copy, or every
// copy with new runs was refused).
struct PasteTold {
    QString text;
    bool added = false;
    bool warning = false;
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
    // The names of the pupils whose runs are kept, in the order pasted.
    QStringList Pupils() const;

    // The run whose results the main window shows, 0 for none.
    std::uint64_t Shown() const { return shown_; }
    void SetShown(std::uint64_t number) { shown_ = number; }

    // The runs of numbers that are still kept, added up.
    RunPool Pool(const std::set<std::uint64_t> &numbers) const;

    // The name this machine's copies carry ("名字" in 各轮比较), empty by
    // default; kept while the program runs. Tabs and line breaks become
    // spaces, format characters (direction overrides, zero-width spaces) are
    // dropped, and it is composed (NFC), trimmed and at most MaxNameChars
    // long; the names on pasted copies alike.
    static constexpr int MaxNameChars = 20;
    // False, and the name kept as it was, for a name a pupil's pasted runs
    // carry.
    bool SetName(const QString &name);
    const QString &Name() const { return name_; }

    // "复制各轮": the name line when there is a name ("名字", a tab, the
    // name), a header row, then a row for each die of each run kept (run,
    // dice, die, throws, the counts of faces 1 to 6, its setting), tab
    // separated, every line ending in a newline; only the header when no run
    // is kept. Runs pasted with a name follow, a copy of their own for each
    // name, under their pupils' numbers.
    QString Text() const;

    // "粘贴各轮": any number of copies as Text() writes them in one text, in
    // any order, with blank lines and other lines between them (passed over
    // and counted), tabs or runs of spaces between the cells, and any line
    // ends. Each run is added as a pasted run with a number of its own and
    // its pupil's name and number. Each copy is checked whole: one with a
    // fault is refused (refused names the copy, by its name or its place
    // from the second on, and its first bad line, quoting its cell with
    // control characters written as their code), the others are added. A
    // copy whose runs are all kept here already (this machine's own, or a
    // pupil's pasted before, or earlier in the same text) is passed over and
    // counted; a pupil's copy with new runs beside kept ones adds the new
    // ones; a copy of other runs under a pupil's name taken already (or this
    // machine's) goes under "name（2）" (notes say both). fault: the text had
    // no copy at all, or more than MaxPasteChars characters (refused unread).
    PasteResult PasteRuns(const QString &text);
    // What went wrong, or nothing: the fault, else each copy refused.
    QString Paste(const QString &text)
    {
        const PasteResult result = PasteRuns(text);
        return result.fault.isEmpty() ? result.refused.join(QLatin1Char('\n')) : result.fault;
    }

    // A pupil's run that reached this machine over the class's network:
    // kept as a pasted run under name, known by from (the pupil's program)
    // and its own number there, so that a run sent again is kept once. The
    // number it was kept as, or 0 where it was kept already.
    std::uint64_t KeepClassRun(KeptRun run, const QString &name, const QString &from);
    // The name a pupil joining the class goes under: name, or where another
    // pupil's runs (pasted, or of another program) or this machine's carry
    // it, or takenElsewhere says it is taken, the first "name（k）" that is
    // from's or nobody's.
    QString ClassName(const QString &name, const QString &from,
                      const std::function<bool(const QString &)> &takenElsewhere) const;
    // Takes every run kept under name out (a pupil removed from the class);
    // how many.
    int Forget(const QString &name);

    void Clear();

private:
    void Add(KeptRun run);
    // One good copy's runs, as PasteRuns() adds them; how many were added.
    // The pupils' names it went under join names.
    int AddCopy(const QString &name, const std::vector<KeptRun> &found, int headerLine, PasteResult &result,
                std::set<QString> &names);

    std::deque<KeptRun> runs_;
    std::uint64_t next_ = 1;
    std::uint64_t lastHistoryRun_ = 0;   // the history's run last kept
    std::uint64_t lastKept_ = 0;         // and its number here
    std::uint64_t shown_ = 0;
    QString name_;
};

extern RunRecord Runs;

// What runs of Runs are, by their numbers: "第 3 轮", "第 3-7 轮合计",
// "第 1、3、5-7 轮合计" for this machine's and unnamed pasted runs;
// "小明 第 2 轮", "小明的 4 轮", "3 位同学，共 9 轮", and "全班 38 人，共 152
// 轮" for every named run kept; the two kinds together, joined. Empty for
// no runs.
QString PoolName(const std::set<std::uint64_t> &numbers);
// "粘贴各轮" as the teacher is told of it: Runs.PasteRuns(text), then what
// came in and what did not in words (who, how many runs, where they show,
// copies held or refused, lines passed over, the oldest runs gone).
PasteTold PasteAndTell(const QString &text);
// What the reading of runs of Runs added up says first: which runs, which
// of their dice (all, or die of each), and whether loaded or mystery dice
// are among them, whose throws would make fair dice look unfair or hide a
// loaded one.
QString PoolNote(const std::set<std::uint64_t> &numbers, bool allDice, int die);
// Whether a pupil's run that came over the class's network (its number)
// joins the runs chosen: where they were the whole class's runs, or all of
// that pupil's, so that the pool shown follows the class as it throws.
bool JoinsChosen(const std::set<std::uint64_t> &chosen, std::uint64_t number);
// "小明 第 2 轮" or "第 5 轮": one run by its number.
QString RunName(const KeptRun &run);

} // namespace Module1
