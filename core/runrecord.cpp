// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/runrecord.h"

#include "core/runtext.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>
namespace {

// The texts of the record's messages and names, for translators (Qt's tr()).
struct Words {
    Q_DECLARE_TR_FUNCTIONS(RunRecord)
};

// Whether a run kept and one copied are the same run's throws: dice,
// throws, setting and counts. Only the dice a run has: the copy carries no
// other, and of a mystery not which die was loaded.
bool SameThrows(const Module1::KeptRun &run, const Module1::KeptRun &copy)
{
    if (run.dice != copy.dice || run.throws != copy.throws || run.mystery != copy.mystery)
        return false;
    for (std::size_t s = 0; s < std::size_t(run.dice); ++s)
        if (run.counts[s] != copy.counts[s] || (!run.mystery && run.loaded[s] != copy.loaded[s]))
            return false;
    return true;
}

// Whether every run of a copy of this machine's runs (or of runs pasted
// without a name) is kept already: such a copy writes them under their
// numbers here; an unnamed copy pasted before is known by its own numbers.
bool Holds(const std::deque<Module1::KeptRun> &kept, const std::vector<Module1::KeptRun> &copied)
{
    return !copied.empty() && std::all_of(copied.begin(), copied.end(), [&](const Module1::KeptRun &copy) {
        return std::any_of(kept.begin(), kept.end(), [&](const Module1::KeptRun &run) {
            return run.name.isEmpty() && (run.number == copy.ownNumber || (run.pasted && run.ownNumber == copy.ownNumber))
                && SameThrows(run, copy);
        });
    });
}

// How the runs of a copy under a pupil's name stand against theirs kept
// here (theirs): every run of it kept already (Held), kept runs and new ones
// (More: the pupil copied again after more runs; the new ones are added), or
// runs that are not that pupil's (Other: another pupil of the same name).
// Runs are the same by the pupil's own number, dice, throws, counts and
// settings; a copy that shares no run with theirs is another pupil's.
enum class Standing { Held, More, Other };
Standing StandingOf(const std::vector<const Module1::KeptRun *> &theirs, const std::vector<Module1::KeptRun> &copied,
                    std::vector<const Module1::KeptRun *> &fresh)
{
    fresh.clear();
    bool shared = false;
    for (const Module1::KeptRun &copy : copied) {
        const auto same = std::find_if(theirs.begin(), theirs.end(), [&](const Module1::KeptRun *run) {
            return run->ownNumber == copy.ownNumber;
        });
        if (same == theirs.end()) {
            fresh.push_back(&copy);
            continue;
        }
        if (!SameThrows(**same, copy))
            return Standing::Other;
        shared = true;
    }
    if (!shared)
        return Standing::Other;
    return fresh.empty() ? Standing::Held : Standing::More;
}

// The name a copy's runs go under when name is taken by another pupil (or
// is this machine's): "张伟（2）", "张伟（3）"…, shortened to fit.
QString NumberedName(const QString &name, int k)
{
    const QString suffix = Words::tr("（%1）").arg(k);
    QString base = name.left(Module1::RunRecord::MaxNameChars - suffix.size());
    if (!base.isEmpty() && base.back().isHighSurrogate())
        base.chop(1);
    return base + suffix;
}

} // namespace

namespace Module1 {

RunRecord Runs;

bool RunRecord::SetName(const QString &name)
{
    const QString clean = RunText::CleanName(name);
    // A pupil's name would put two copies of one name in Text(), which no
    // program could read back.
    if (!clean.isEmpty() && Pupils().contains(clean))
        return false;
    name_ = clean;
    return true;
}

std::uint64_t RunRecord::Keep(const RunHistory &history, Speed speed)
{
    if (history.Throws() < 1 || history.Points().empty())
        return 0;
    if (history.Run() == lastHistoryRun_)
        return Find(lastKept_) ? lastKept_ : 0;
    lastHistoryRun_ = history.Run();
    KeptRun run;
    run.dice = history.Dice();
    run.throws = history.Throws();
    run.counts = history.Points().back().counts;
    for (int total = 0; total < int(run.sums.size()); ++total)
        run.sums[std::size_t(total)] = history.SumCount(total);
    run.speed = speed;
    for (int s = 0; s < run.dice; ++s)
        run.loaded[std::size_t(s)] = history.LoadingOf(s).Valid() && !history.LoadingOf(s).Fair();
    run.mystery = history.Mystery();
    Add(run);
    lastKept_ = runs_.back().number;
    return lastKept_;
}

void RunRecord::Add(KeptRun run)
{
    run.number = next_++;
    if (int(runs_.size()) >= MaxRuns) {
        if (runs_.front().number == shown_)
            shown_ = 0;
        runs_.pop_front();
    }
    runs_.push_back(run);
}

const KeptRun *RunRecord::Find(std::uint64_t number) const
{
    // Numbers rise from the front to the back.
    const auto at = std::lower_bound(runs_.begin(), runs_.end(), number,
                                     [](const KeptRun &run, std::uint64_t n) { return run.number < n; });
    return at != runs_.end() && at->number == number ? &*at : nullptr;
}

RunPool RunRecord::Pool(const std::set<std::uint64_t> &numbers) const
{
    RunPool pool;
    int sumsDice = 0;
    bool sums = true;
    for (const std::uint64_t number : numbers) {
        const KeptRun *run = Find(number);
        if (!run)
            continue;
        pool.numbers.insert(number);
        pool.dice = std::max(pool.dice, run->dice);
        for (int s = 0; s < run->dice; ++s) {
            pool.throws[std::size_t(s)] += run->throws;
            for (int f = 0; f < RunHistory::Faces; ++f)
                pool.counts[std::size_t(s)][std::size_t(f)] += run->counts[std::size_t(s)][std::size_t(f)];
        }
        if (sumsDice == 0)
            sumsDice = run->dice;
        sums = sums && !run->pasted && run->dice == sumsDice;
    }
    pool.sumsPooled = sums && !pool.numbers.empty();
    if (pool.sumsPooled) {
        for (const std::uint64_t number : pool.numbers) {
            const KeptRun *run = Find(number);
            pool.sumThrows += run->throws;
            for (std::size_t t = 0; t < pool.sums.size(); ++t)
                pool.sums[t] += run->sums[t];
        }
    }
    return pool;
}

QString RunRecord::Text() const
{
    // This machine's runs (and those pasted without a name) under its own
    // name, then each pupil's under theirs.
    std::vector<const KeptRun *> own;
    for (const KeptRun &run : runs_)
        if (run.name.isEmpty())
            own.push_back(&run);
    QString text = RunText::CopyText(name_, own, false);
    for (const QString &name : Pupils()) {
        std::vector<const KeptRun *> theirs;
        for (const KeptRun &run : runs_)
            if (run.name == name)
                theirs.push_back(&run);
        text += QLatin1Char('\n') + RunText::CopyText(name, theirs, true);
    }
    return text;
}

PasteResult RunRecord::PasteRuns(const QString &text)
{
    PasteResult result;
    // A class's runs are well under a megabyte; a larger text (a whole
    // document, a runaway copy) is refused before anything of it is read.
    // Characters as a reader counts them: a character beyond the first 65536
    // (an emoji) is two of the text's units.
    const qsizetype characters = text.size() - std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLowSurrogate(); });
    if (characters > MaxPasteChars) {
        result.fault = Words::tr("剪贴板里的文字有 %1 万个字符，“粘贴各轮”最多读 %2 万个；一个班的各轮远少于这些。")
                           .arg((characters + 9999) / 10000)
                           .arg(MaxPasteChars / 10000);
        return result;
    }
    // The lines one at a time, as views into the text: nothing of it is
    // copied, so a paste takes little more memory than the text.
    RunText::Pasted read = RunText::ReadCopies(text);
    result.fault = read.fault;
    result.passedOver = read.passedOver;
    result.refused = std::move(read.refused);
    result.blocks = int(read.copies.size());
    if (!result.fault.isEmpty())
        return result;
    // Each good copy whole, in the order pasted, so that a copy pasted twice
    // in one text is passed over the second time.
    std::set<QString> names;
    for (const RunText::Copy &copy : read.copies) {
        if (!copy.fault.isEmpty()) {
            result.refused << copy.fault;
            continue;
        }
        result.runs += AddCopy(copy.name, copy.runs, copy.headerLine, result, names);
    }
    result.names = int(names.size());
    return result;
}

int RunRecord::AddCopy(const QString &name, const std::vector<KeptRun> &found, int headerLine, PasteResult &result,
                       std::set<QString> &names)
{
    const auto add = [this, &names](const QString &under, const std::vector<const KeptRun *> &copied) {
        if (!under.isEmpty())
            names.insert(under);
        for (const KeptRun *copy : copied) {
            KeptRun run = *copy;
            run.name = under;
            Add(run);
        }
        return int(copied.size());
    };
    std::vector<const KeptRun *> all;
    for (const KeptRun &run : found)
        all.push_back(&run);
    // Unnamed, and this machine's own copy pasted back: known by the numbers
    // here.
    if (name.isEmpty() || name == name_) {
        if (Holds(runs_, found)) {
            ++result.held;
            return 0;
        }
        if (name.isEmpty())
            return add(name, all);
    }
    // A pupil's: under their name, or where that is another pupil's (or
    // this machine's), under the first "name（k）" that is this pupil's or
    // nobody's.
    std::vector<const KeptRun *> fresh;
    for (int k = 1; k <= MaxRuns + 1; ++k) {
        const QString under = k == 1 ? name : NumberedName(name, k);
        if (under == name_)
            continue;
        std::vector<const KeptRun *> theirs;
        for (const KeptRun &run : runs_)
            if (run.name == under)
                theirs.push_back(&run);
        if (theirs.empty()) {
            if (k > 1)
                result.notes << Words::tr("“%1”这个名字已经有人用了，从第 %2 行起的一份记作“%3”。")
                                    .arg(name).arg(headerLine).arg(under);
            return add(under, all);
        }
        switch (StandingOf(theirs, found, fresh)) {
        case Standing::Held:
            ++result.held;
            return 0;
        case Standing::More:
            result.notes << Words::tr("%1又加入了 %2 轮。").arg(under).arg(fresh.size());
            return add(under, fresh);
        case Standing::Other:
            break;
        }
    }
    result.refused << Words::tr("从第 %1 行起署名“%2”的一份：这个名字的同学太多了。").arg(headerLine).arg(name);
    return 0;
}

std::uint64_t RunRecord::KeepClassRun(KeptRun run, const QString &name, const QString &from)
{
    for (const KeptRun &kept : runs_)
        if (kept.from == from && kept.ownNumber == run.ownNumber)
            return 0;
    run.pasted = true;
    run.name = name;
    run.from = from;
    Add(run);
    return runs_.back().number;
}

QString RunRecord::ClassName(const QString &name, const QString &from,
                             const std::function<bool(const QString &)> &takenElsewhere) const
{
    for (int k = 1;; ++k) {
        const QString under = k == 1 ? name : NumberedName(name, k);
        if (under == name_ || takenElsewhere(under))
            continue;
        const bool others = std::any_of(runs_.begin(), runs_.end(), [&](const KeptRun &run) {
            return run.name == under && run.from != from;
        });
        if (!others)
            return under;
    }
}

int RunRecord::Forget(const QString &name)
{
    const auto theirs = [&name](const KeptRun &run) { return run.name == name; };
    if (const KeptRun *shown = Find(shown_); shown && theirs(*shown))
        shown_ = 0;
    const auto gone = std::remove_if(runs_.begin(), runs_.end(), theirs);
    const int count = int(std::distance(gone, runs_.end()));
    runs_.erase(gone, runs_.end());
    return count;
}

QStringList RunRecord::Pupils() const
{
    QStringList names;
    for (const KeptRun &run : runs_)
        if (!run.name.isEmpty() && (names.isEmpty() || names.back() != run.name) && !names.contains(run.name))
            names << run.name;
    return names;
}

void RunRecord::Clear()
{
    runs_.clear();
    next_ = 1;
    lastHistoryRun_ = 0;
    lastKept_ = 0;
    shown_ = 0;
    name_.clear();
}

QString RunName(const KeptRun &run)
{
    return run.name.isEmpty() ? Words::tr("第 %1 轮").arg(run.number)
                              : Words::tr("%1 第 %2 轮").arg(run.name).arg(run.ownNumber);
}

namespace {

QString NumbersName(const std::set<std::uint64_t> &numbers)
{
    if (numbers.empty())
        return QString();
    if (numbers.size() == 1)
        return Words::tr("第 %1 轮").arg(*numbers.begin());
    // Runs in a row as one stretch, "3-7".
    QStringList stretches;
    auto it = numbers.begin();
    while (it != numbers.end()) {
        const std::uint64_t first = *it;
        std::uint64_t last = first;
        for (++it; it != numbers.end() && *it == last + 1; ++it)
            last = *it;
        stretches << (last == first ? QString::number(first)
                                    : QStringLiteral("%1-%2").arg(first).arg(last));
    }
    return Words::tr("第 %1 轮合计").arg(stretches.join(Words::tr("、")));
}

} // namespace

QString PoolName(const std::set<std::uint64_t> &numbers)
{
    // The runs of pupils who gave a name are told by name; the others by
    // their numbers here.
    std::set<std::uint64_t> unnamed;
    std::map<QString, int> named;
    const KeptRun *single = nullptr;
    for (const std::uint64_t number : numbers) {
        const KeptRun *run = Runs.Find(number);
        if (!run || run->name.isEmpty()) {
            unnamed.insert(number);
            continue;
        }
        ++named[run->name];
        single = run;
    }
    if (named.empty())
        return NumbersName(unnamed);
    int namedRuns = 0;
    for (const auto &entry : named)
        namedRuns += entry.second;
    QString pupils;
    if (named.size() == 1) {
        pupils = namedRuns == 1 ? RunName(*single) : Words::tr("%1的 %2 轮").arg(named.begin()->first).arg(namedRuns);
    } else {
        // The whole class: every named run kept (and so every name).
        const auto allNamed = std::count_if(Runs.Runs().begin(), Runs.Runs().end(),
                                            [](const KeptRun &run) { return !run.name.isEmpty(); });
        pupils = allNamed == namedRuns
            ? Words::tr("全班 %1 人，共 %2 轮").arg(named.size()).arg(namedRuns)
            : Words::tr("%1 位同学，共 %2 轮").arg(named.size()).arg(namedRuns);
    }
    return unnamed.empty() ? pupils : Words::tr("%1和%2").arg(NumbersName(unnamed), pupils);
}

PasteTold PasteAndTell(const QString &pasted)
{
    const std::size_t before = Runs.Runs().size();
    const std::uint64_t next = Runs.Runs().empty() ? 0 : Runs.Runs().back().number;
    const PasteResult result = Runs.PasteRuns(pasted);
    if (!result.fault.isEmpty())
        return {result.fault + QLatin1Char('\n') + Words::tr("没有加入任何一轮。"), false, true};
    std::set<std::uint64_t> added;
    for (const KeptRun &run : Runs.Runs())
        if (run.number > next)
            added.insert(run.number);
    // Pupils by their names, what came without one by its numbers here.
    int named = 0;
    for (const std::uint64_t number : added)
        named += !Runs.Find(number)->name.isEmpty();
    QString text;
    if (added.empty() && !result.refused.isEmpty()) {
        // Nothing in: what was refused, as a single copy's fault is said.
        return {result.refused.join(QLatin1Char('\n')) + QLatin1Char('\n') + Words::tr("没有加入任何一轮。"), false, true};
    }
    if (added.empty()) {
        text = Words::tr("这些各轮这里已经有了，没有再加入。");
    } else if (result.names > 0) {
        text = Words::tr("加入了 %1 位同学的 %2 轮").arg(result.names).arg(named);
        if (named < int(added.size()))
            text += Words::tr("，另有 %1 轮没有署名").arg(int(added.size()) - named);
        text += named < int(added.size()) ? Words::tr("，在统计图的“各轮比较”中每位同学一种记号，没有署名的是橙点。")
                                          : Words::tr("，在统计图的“各轮比较”中每位同学一种记号。");
    } else {
        text = Words::tr("加入了 %1 轮（%2），在统计图的“各轮比较”中以橙点显示。").arg(added.size()).arg(PoolName(added));
    }
    if (result.held > 0 && !added.empty())
        text += Words::tr("有 %1 份各轮这里已经有了，没有再加入。").arg(result.held);
    if (result.passedOver > 0)
        text += Words::tr("有 %1 行不属于任何一份各轮，没有读。").arg(result.passedOver);
    if (Runs.Runs().size() < before + added.size())
        text += Words::tr("最多保留 %1 轮，最早的几轮已经去掉。").arg(RunRecord::MaxRuns);
    for (const QString &note : result.notes)
        text += QLatin1Char('\n') + note;
    // Each copy refused, whole, with its name and line: the others are in.
    if (!result.refused.isEmpty())
        text += QLatin1Char('\n') + Words::tr("这些没有加入（请改好后再复制一次）：") + QLatin1Char('\n')
            + result.refused.join(QLatin1Char('\n'));
    return {text, !added.empty(), false};
}

QString PoolNote(const std::set<std::uint64_t> &numbers, bool allDice, int die)
{
    int runs = 0, moreDice = 0, loaded = 0, mystery = 0;
    for (const std::uint64_t number : numbers) {
        const KeptRun *run = Runs.Find(number);
        if (!run || (!allDice && run->dice < die))
            continue;
        ++runs;
        moreDice += run->dice > 1;
        bool anyLoaded = false;
        for (int s = allDice ? 0 : die - 1; s < (allDice ? run->dice : die); ++s)
            anyLoaded = anyLoaded || run->loaded[std::size_t(s)];
        if (run->mystery)
            ++mystery;
        else
            loaded += anyLoaded;
    }
    QString note = allDice ? Words::tr("这些轮合在一起（%1），每轮的所有骰子都算在内。").arg(PoolName(numbers))
                           : Words::tr("这些轮合在一起（%1）。").arg(PoolName(numbers));
    if (!allDice && moreDice > 0)
        note += Words::tr("每轮只算骰子%1（%2 轮有不止一枚骰子）；要算每轮的所有骰子，勾选“合并所选各轮的所有骰子”。")
                    .arg(die)
                    .arg(moreDice);
    if (loaded + mystery > 0) {
        const QString which = loaded > 0 && mystery > 0 ? Words::tr("%1 轮的骰子做了手脚、%2 轮有神秘骰子").arg(loaded).arg(mystery)
                            : loaded > 0                ? Words::tr("%1 轮的骰子做了手脚").arg(loaded)
                                                        : Words::tr("%1 轮有神秘骰子").arg(mystery);
        note += Words::tr("注意：其中 %1（共 %2 轮）：它们的抛掷也合在里面，所以下面的判断说的不只是公平的骰子。"
                   "要看公平的骰子，只选其他各轮。")
                    .arg(which)
                    .arg(runs);
    }
    return note;
}

bool JoinsChosen(const std::set<std::uint64_t> &chosen, std::uint64_t number)
{
    const KeptRun *arrived = Runs.Find(number);
    if (!arrived || chosen.empty() || chosen.count(number))
        return false;
    bool wholeClass = true, wholePupil = true, classHasOthers = false, pupilHasOthers = false;
    for (const KeptRun &run : Runs.Runs()) {
        if (run.number == number || run.name.isEmpty())
            continue;
        const bool in = chosen.count(run.number) != 0;
        classHasOthers = true;
        wholeClass = wholeClass && in;
        if (run.name == arrived->name) {
            pupilHasOthers = true;
            wholePupil = wholePupil && in;
        }
    }
    return (classHasOthers && wholeClass) || (pupilHasOthers && wholePupil);
}

} // namespace Module1
