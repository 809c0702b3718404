// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/runrecord.h"

#include <QCoreApplication>
#include <QStringList>
#include <QStringTokenizer>
#include <QStringView>

#include <algorithm>
#include <vector>

namespace {
// The texts of the runs copied and pasted, for translators (Qt's tr()).
struct Words {
    Q_DECLARE_TR_FUNCTIONS(RunRecord)
};

constexpr int Columns = 11;

QStringList Header()
{
    QStringList header{Words::tr("轮次"), Words::tr("骰子数目"), Words::tr("骰子"), Words::tr("抛掷次数")};
    for (int face = 1; face <= 6; ++face)
        header << Words::tr("点数%1").arg(face);
    header << Words::tr("骰子设置");
    return header;
}

QString Fair() { return Words::tr("公平"); }
QString Loaded() { return Words::tr("做了手脚"); }
QString Mystery() { return Words::tr("神秘"); }

QString ColumnsFault(int line, qsizetype columns)
{
    return Words::tr("第 %1 行应有 %2 列，用制表符分开；这一行有 %3 列。").arg(line).arg(Columns).arg(columns);
}

QString NotHeader()
{
    return Words::tr("第 1 行不是“复制各轮”复制的表头（轮次、骰子数目、骰子、抛掷次数……）。");
}

// A pasted cell as a message quotes it: control and format characters (a
// NUL, a direction override) written as their code, "\0", "\x1B",
// "\u202E", so that none cuts the sentence short or turns it round; at most
// 20 characters, then "…".
QString Quoted(QStringView cell)
{
    constexpr qsizetype Most = 20;
    QString quoted;
    qsizetype shown = 0;
    for (const QChar c : cell) {
        if (shown >= Most && !c.isLowSurrogate()) {
            quoted += QChar(0x2026);
            break;
        }
        ++shown;
        const QChar::Category kind = c.category();
        if (c.unicode() == 0)
            quoted += QStringLiteral("\\0");
        else if (kind == QChar::Other_Control || kind == QChar::Other_Format
                 || kind == QChar::Separator_Line || kind == QChar::Separator_Paragraph)
            quoted += (c.unicode() < 0x100 ? QStringLiteral("\\x%1") : QStringLiteral("\\u%1"))
                          .arg(QString::number(c.unicode(), 16).toUpper()
                                   .rightJustified(c.unicode() < 0x100 ? 2 : 4, QLatin1Char('0')));
        else
            quoted += c;
    }
    return quoted;
}

// A whole number written in digits alone, at most digits long: its value,
// or -1.
std::int64_t Whole(QStringView text, int digits)
{
    // Qt's reading takes a sign and spaces too, which a count never has.
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (text.isEmpty() || text.size() > digits || !std::all_of(text.begin(), text.end(), digit))
        return -1;
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    return ok ? std::int64_t(value) : -1;
}

// One row of the runs' table, its cells read and checked alone.
struct Row {
    std::int64_t run = 0;
    std::int64_t dice = 0;
    std::int64_t die = 0;
    std::array<std::int64_t, 7> numbers{};   // throws, then faces 1 to 6
    QStringView setting;
};

// The row at line, or what is wrong with it.
QString ReadRow(QStringView current, int line, Row &row)
{
    const QList<QStringView> cells = current.split(u'\t');
    if (cells.size() != Columns)
        return ColumnsFault(line, cells.size());
    const auto cell = [&](int k) { return cells[k].trimmed(); };
    row.run = Whole(cell(0), 9);
    if (row.run < 1)
        return Words::tr("第 %1 行：轮次“%2”不是正整数。").arg(line).arg(Quoted(cell(0)));
    row.dice = Whole(cell(1), 1);
    if (row.dice < 1 || row.dice > Module1::MaxDice)
        return Words::tr("第 %1 行：骰子数目“%2”不是 1 到 %3 的整数。").arg(line).arg(Quoted(cell(1))).arg(Module1::MaxDice);
    row.die = Whole(cell(2), 1);
    if (row.die < 1 || row.die > row.dice)
        return Words::tr("第 %1 行：骰子“%2”不是 1 到 %3 的整数。").arg(line).arg(Quoted(cell(2))).arg(row.dice);
    for (int k = 0; k < 7; ++k) {
        row.numbers[std::size_t(k)] = Whole(cell(3 + k), Module1::MaxThrowDigits);
        if (row.numbers[std::size_t(k)] < 0)
            return Words::tr("第 %1 行：“%2”不是 0 到 %3 的整数。").arg(line).arg(Quoted(cell(3 + k))).arg(Module1::MaxThrows);
    }
    const std::int64_t throws = row.numbers[0];
    if (throws == 0)
        return Words::tr("第 %1 行：抛掷次数是 0，这样的一轮不能加入。").arg(line);
    std::int64_t added = 0;
    for (int k = 1; k < 7; ++k)
        added += row.numbers[std::size_t(k)];
    if (added != throws)
        return Words::tr("第 %1 行：点数 1 到 6 的次数加起来是 %2，不等于抛掷次数 %3。").arg(line).arg(added).arg(throws);
    row.setting = cell(10);
    if (row.setting != Fair() && row.setting != Loaded() && row.setting != Mystery())
        return Words::tr("第 %1 行：骰子设置“%2”应是“%3”、“%4”或“%5”。")
            .arg(line).arg(Quoted(row.setting), Fair(), Loaded(), Mystery());
    return {};
}


// The runs read so far: a row either begins a run (its first die) or goes
// on with the run before it, die by die.
struct PastedRuns {
    std::vector<Module1::KeptRun> found;
    std::set<std::int64_t> numbersSeen;
    std::int64_t number = -1;   // the source's number of the run being read
    int dieWanted = 0;          // the next die of it, 0 once it is complete
    int startLine = 0;          // where it began

    // What is wrong with taking row, at line, or nothing.
    QString Take(const Row &row, int line)
    {
        if (row.run != number) {   // a new run begins
            if (const QString fault = Missing(line); !fault.isEmpty())
                return fault;
            if (numbersSeen.count(row.run))
                return Words::tr("第 %1 行：第 %2 轮在前面已经有过。").arg(line).arg(row.run);
            if (int(found.size()) >= Module1::RunRecord::MaxRuns)
                return Words::tr("第 %1 行：已经有 %2 轮了，一次最多粘贴 %2 轮。").arg(line).arg(Module1::RunRecord::MaxRuns);
            numbersSeen.insert(row.run);
            number = row.run;
            startLine = line;
            dieWanted = 1;
            Module1::KeptRun run;
            run.dice = int(row.dice);
            run.throws = std::int32_t(row.numbers[0]);
            run.pasted = true;
            found.push_back(run);
        }
        Module1::KeptRun &run = found.back();
        if (dieWanted == 0)
            return Words::tr("第 %1 行：第 %2 轮的 %3 枚骰子前面已经齐了。").arg(line).arg(number).arg(run.dice);
        if (row.die != dieWanted)
            return Words::tr("第 %1 行：第 %2 轮这里应是骰子%3 的一行，不是骰子%4。")
                .arg(line).arg(number).arg(dieWanted).arg(row.die);
        if (row.dice != run.dice || row.numbers[0] != run.throws)
            return Words::tr("第 %1 行：骰子数目或抛掷次数和第 %2 轮前面的行不同。").arg(line).arg(number);
        for (int f = 0; f < 6; ++f)
            run.counts[std::size_t(row.die - 1)][std::size_t(f)] = std::int32_t(row.numbers[std::size_t(f + 1)]);
        run.loaded[std::size_t(row.die - 1)] = row.setting == Loaded();
        run.mystery = run.mystery || row.setting == Mystery();
        dieWanted = row.die == row.dice ? 0 : int(row.die) + 1;
        return {};
    }

    // Whether the run being read lacks a die, said at line.
    QString Missing(int line) const
    {
        if (dieWanted == 0)
            return {};
        return Words::tr("第 %1 行：从第 %2 行起的第 %3 轮还缺骰子%4 的一行。")
            .arg(line).arg(startLine).arg(number).arg(dieWanted);
    }
};

} // namespace

namespace Module1 {

RunRecord Runs;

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
    const QLatin1Char tab('\t');
    QStringList lines{Header().join(tab)};
    for (const KeptRun &run : runs_) {
        for (int s = 0; s < run.dice; ++s) {
            QStringList row{QString::number(run.number), QString::number(run.dice), QString::number(s + 1),
                            QString::number(run.throws)};
            for (const std::int32_t c : run.counts[std::size_t(s)])
                row << QString::number(c);
            // A mystery stays one in the spreadsheet too.
            row << (run.mystery ? Mystery() : run.loaded[std::size_t(s)] ? Loaded() : Fair());
            lines << row.join(tab);
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString RunRecord::Paste(const QString &text)
{
    // A class's runs are well under a megabyte; a larger text (a whole
    // document, a runaway copy) is refused before anything of it is read.
    if (text.size() > MaxPasteChars)
        return Words::tr("剪贴板里的文字有 %1 万个字符，“粘贴各轮”最多读 %2 万个；一个班的各轮远少于这些。")
            .arg((text.size() + 9999) / 10000)
            .arg(MaxPasteChars / 10000);

    PastedRuns runs;
    // The lines one at a time, as views into the text: nothing of it is
    // copied, so a paste takes little more memory than the text. Blank lines
    // at the end are passed over; one with more lines after it is a line
    // like any other (of one column).
    int line = 0;           // the line being read
    int blankFrom = 0;      // the first of the blank lines just passed, 0 for none
    int lastLine = 0;       // the last line that is not blank
    bool header = false;    // whether the header has been read
    for (QStringView current : qTokenize(text, u'\n')) {
        ++line;
        if (current.endsWith(u'\r'))
            current.chop(1);
        if (current.trimmed().isEmpty()) {
            if (blankFrom == 0)
                blankFrom = line;
            continue;
        }
        if (blankFrom != 0) {
            if (!header)
                return NotHeader();
            return ColumnsFault(blankFrom, 1);
        }
        lastLine = line;
        if (!header) {
            if (current.trimmed() != Header().join(QLatin1Char('\t')))
                return NotHeader();
            header = true;
            continue;
        }
        Row row;
        if (const QString fault = ReadRow(current, line, row); !fault.isEmpty())
            return fault;
        if (const QString fault = runs.Take(row, line); !fault.isEmpty())
            return fault;
    }
    if (!header)
        return Words::tr("剪贴板里没有文字。请先在另一台电脑上用“复制各轮”复制。");
    if (runs.found.empty())
        return Words::tr("只有表头，没有一轮的数据。");
    if (const QString fault = runs.Missing(lastLine); !fault.isEmpty())
        return fault;
    for (const KeptRun &run : runs.found)
        Add(run);
    return QString();
}

void RunRecord::Clear()
{
    runs_.clear();
    next_ = 1;
    lastHistoryRun_ = 0;
    lastKept_ = 0;
    shown_ = 0;
}

QString PoolName(const std::set<std::uint64_t> &numbers)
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

} // namespace Module1
