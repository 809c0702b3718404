// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/runtext.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace {
// The texts of the runs copied and pasted, for translators (Qt's tr()).
struct Words {
    Q_DECLARE_TR_FUNCTIONS(RunRecord)
};
// (PastedRuns names the context itself: Qt's lupdate loses its way among the
// std:: names of that struct and would file its texts under another.)

constexpr int Columns = 11;

QStringList Header()
{
    QStringList header{Words::tr("轮次"), Words::tr("骰子数目"), Words::tr("骰子"), Words::tr("抛掷次数")};
    for (int face = 1; face <= 6; ++face)
        header << Words::tr("点数%1").arg(face);
    header << Words::tr("骰子设置");
    return header;
}

QString NameWord() { return Words::tr("名字"); }

QString Fair() { return Words::tr("公平"); }
QString Loaded() { return Words::tr("做了手脚"); }
QString Mystery() { return Words::tr("神秘"); }

QString ColumnsFault(int line, qsizetype columns)
{
    return Words::tr("第 %1 行应有 %2 列，用制表符或空格分开；这一行有 %3 列。").arg(line).arg(Columns).arg(columns);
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

// A name line not followed by a header.
QString NameWithoutHeader(int line, const QString &name)
{
    return Words::tr("第 %1 行：名字“%2”的下一行应是“复制各轮”的表头。").arg(line).arg(Quoted(name));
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

// A line's cells: split at tabs, or where there are none (a chat program
// turns them into spaces) at runs of spaces.
QList<QStringView> Cells(QStringView line)
{
    QList<QStringView> cells = line.split(u'\t');
    if (cells.size() == 1) {
        cells = line.trimmed().split(u' ', Qt::SkipEmptyParts);
        if (cells.isEmpty())
            cells = {line};
    }
    return cells;
}

// Whether a line is a header, and whether it looks like a row of runs (a
// run's number first, several cells): a copy's own lines.
bool IsHeader(const QList<QStringView> &cells, const QStringList &header)
{
    if (cells.size() != header.size())
        return false;
    for (int k = 0; k < cells.size(); ++k)
        if (cells[k].trimmed() != header[k])
            return false;
    return true;
}

bool LooksLikeRow(const QList<QStringView> &cells)
{
    const QStringView first = cells.front().trimmed();
    return cells.size() >= 4 && !first.isEmpty()
        && std::all_of(first.begin(), first.end(), [](QChar c) { return c.isDigit(); });
}

// The row at line, or what is wrong with it.
QString ReadRow(const QList<QStringView> &cells, int line, Row &row)
{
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

    // What is wrong with taking row, at line, or nothing; already: the
    // runs of the copies before this one.
    QString Take(const Row &row, int line, int already)
    {
        if (row.run != number) {   // a new run begins
            if (const QString fault = Missing(line); !fault.isEmpty())
                return fault;
            if (numbersSeen.count(row.run))
                return QCoreApplication::translate("RunRecord", "第 %1 行：第 %2 轮在前面已经有过。").arg(line).arg(row.run);
            if (already + int(found.size()) >= Module1::RunRecord::MaxRuns)
                return QCoreApplication::translate("RunRecord", "第 %1 行：已经有 %2 轮了，一次最多粘贴 %2 轮。").arg(line).arg(Module1::RunRecord::MaxRuns);
            numbersSeen.insert(row.run);
            number = row.run;
            startLine = line;
            dieWanted = 1;
            Module1::KeptRun run;
            run.dice = int(row.dice);
            run.throws = std::int32_t(row.numbers[0]);
            run.pasted = true;
            run.ownNumber = std::uint64_t(row.run);
            found.push_back(run);
        }
        Module1::KeptRun &run = found.back();
        if (dieWanted == 0)
            return QCoreApplication::translate("RunRecord", "第 %1 行：第 %2 轮的 %3 枚骰子前面已经齐了。").arg(line).arg(number).arg(run.dice);
        if (row.die != dieWanted)
            return QCoreApplication::translate("RunRecord", "第 %1 行：第 %2 轮这里应是骰子%3 的一行，不是骰子%4。")
                .arg(line).arg(number).arg(dieWanted).arg(row.die);
        if (row.dice != run.dice || row.numbers[0] != run.throws)
            return QCoreApplication::translate("RunRecord", "第 %1 行：骰子数目或抛掷次数和第 %2 轮前面的行不同。").arg(line).arg(number);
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

// One copy in a pasted text: its name (if it had one), where it began, its
// runs, and why it is refused, if it is.
struct Block {
    QString name;
    int number = 0;      // its place among the copies, from 1
    int headerLine = 0;
    int lastLine = 0;    // its last row
    PastedRuns runs;
    QString fault;          // why it is refused, whole; empty: it can be added

    // What a fault in it is prefixed with: its name, or its place from the
    // second on (a single copy's messages need neither).
    QString Prefix() const
    {
        if (!name.isEmpty())
            return Words::tr("%1的各轮，").arg(name);
        return number > 1 ? Words::tr("第 %1 份各轮，").arg(number) : QString();
    }
};

// The lines of text as views into it, at LF, CR LF, LF CR or a lone CR, each with
// its number from 1; f(line, number) returns a fault to stop at.
template <typename Each>
QString ForEachLine(QStringView text, Each each)
{
    int number = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        if (end == text.size() && start == end && number > 0)
            break;   // the end of the text after its last line break
        if (const QString fault = each(text.mid(start, end - start), ++number); !fault.isEmpty())
            return fault;
        // CR LF, and LF CR (as some programs write it), are one line end.
        const bool pair = end + 1 < text.size()
            && ((text[end] == u'\r' && text[end + 1] == u'\n') || (text[end] == u'\n' && text[end + 1] == u'\r'));
        start = end + (pair ? 2 : 1);
    }
    return {};
}


} // namespace

namespace {

// A paste read line by line: the copies in it (blocks), each from its header
// as long as its lines look like rows, a name line before a header; the
// lines of other words around them (a chat's) passed over.
class CopyReader {
public:
    std::vector<Block> blocks;
    QStringList refused;   // lines outside any copy that could not be read (a name with no copy)
    int firstText = 0;     // the first line that is not blank
    int passedOver = 0;

    // A fault in a copy refuses that copy, whose other rows are then passed
    // by; a fault outside any copy refuses that line. Reading goes on.
    void Line(QStringView current, int line)
    {
        const bool blank = current.trimmed().isEmpty();
        if (!blank && firstText == 0)
            firstText = line;
        const QList<QStringView> cells = Cells(current);
        if (open_) {
            // A copy's rows go on as long as its lines look like rows.
            if (!blank && LooksLikeRow(cells)) {
                if (open_->fault.isEmpty())
                    TakeRow(cells, line);
                return;
            }
            Close();
            afterBlank_ = blank ? &blocks.back() : nullptr;
        }
        if (blank)
            return;
        Block *before = std::exchange(afterBlank_, nullptr);
        if (IsHeader(cells, header_)) {
            blocks.emplace_back();
            open_ = &blocks.back();
            open_->name = std::exchange(waitingName_, QString());
            open_->fault = std::exchange(nameFault_, QString());
            open_->number = int(blocks.size());
            open_->headerLine = line;
            return;
        }
        if (!nameFault_.isEmpty())   // a line of no name, with no copy under it
            refused << std::exchange(nameFault_, QString());
        if (!waitingName_.isEmpty()) {
            refused << NameWithoutHeader(nameLine_, std::exchange(waitingName_, QString()));
            ++passedOver;
            return;
        }
        if (cells.size() >= 2 && cells.front().trimmed() == NameWord()) {
            // The rest of the line, spaces and all.
            const QStringView rest = current.trimmed().mid(NameWord().size());
            waitingName_ = RunText::CleanName(rest);
            nameLine_ = line;
            // A name of nothing refuses the copy under it.
            if (waitingName_.isEmpty())
                nameFault_ = Words::tr("第 %1 行：“名字”后面没有名字。").arg(line);
            return;
        }
        if (LooksLikeRow(cells) && cells.size() == Columns) {
            const QString fault = Words::tr("第 %1 行像是一轮的数据，但它前面没有“复制各轮”的表头。").arg(line);
            if (before) {
                // Rows again after a copy and blank lines: that copy cut in
                // two (by a chat program, a hand), refused whole, its other
                // rows passed by.
                if (before->fault.isEmpty()) {
                    before->fault = before->Prefix() + fault;
                    runsSoFar_ -= int(before->runs.found.size());
                }
                open_ = before;
                return;
            }
            refused << fault;
        }
        ++passedOver;
    }

    // After the last line: the copy still open, a name with no copy after
    // it; a text with no copy at all and nothing else refused is the fault.
    QString Finish()
    {
        if (open_)
            Close();
        if (!waitingName_.isEmpty())
            refused << NameWithoutHeader(nameLine_, std::exchange(waitingName_, QString()));
        if (!nameFault_.isEmpty())
            refused << std::exchange(nameFault_, QString());
        if (blocks.empty() && refused.isEmpty())
            return firstText == 0 ? Words::tr("剪贴板里没有文字。请先在另一台电脑上用“复制各轮”复制。")
                                  : Words::tr("第 %1 行不是“复制各轮”复制的表头（轮次、骰子数目、骰子、抛掷次数……）。")
                                        .arg(firstText);
        return {};
    }

private:
    void TakeRow(const QList<QStringView> &cells, int line)
    {
        Row row;
        QString bad = ReadRow(cells, line, row);
        if (bad.isEmpty())
            bad = open_->runs.Take(row, line, runsSoFar_);
        if (!bad.isEmpty()) {
            open_->fault = open_->Prefix() + bad;
            return;
        }
        open_->lastLine = line;
    }

    void Close()
    {
        Block &block = *open_;
        open_ = nullptr;
        if (!block.fault.isEmpty())
            return;
        if (block.runs.found.empty())
            block.fault = block.Prefix() + Words::tr("只有表头，没有一轮的数据。");
        else if (const QString fault = block.runs.Missing(block.lastLine); !fault.isEmpty())
            block.fault = block.Prefix() + fault;
        else
            runsSoFar_ += int(block.runs.found.size());
    }

    Block *open_ = nullptr;   // the copy being read
    Block *afterBlank_ = nullptr;   // the copy before the blank lines just read
    QString waitingName_;     // a name line's, until its header
    QString nameFault_;       // a name line's that had no name, for the copy under it
    int nameLine_ = 0;
    int runsSoFar_ = 0;
    const QStringList header_ = Header();
};

} // namespace

namespace RunText {

// A name as a copy carries it: one line, trimmed, at most MaxNameChars, in
// Unicode's composed form (NFC), so that a name typed or pasted one way or
// the other is the same name. Format characters are dropped: a direction
// override turned the rest of a message round, and zero-width ones made two
// names that look alike (小明, 小 + U+200B + 明), or an invisible one.
QString CleanName(QStringView name)
{
    QString clean;
    clean.reserve(name.size());
    for (const QChar c : name) {
        if (c == u'\t' || c == u'\n' || c == u'\r' || c.category() == QChar::Other_Control)
            clean += u' ';
        else if (c.category() != QChar::Other_Format)
            clean += c;
    }
    clean = clean.normalized(QString::NormalizationForm_C).simplified();
    if (clean.size() > Module1::RunRecord::MaxNameChars)
        clean.truncate(Module1::RunRecord::MaxNameChars - (clean[Module1::RunRecord::MaxNameChars].isLowSurrogate() ? 1 : 0));
    return clean;
}

QString CopyText(const QString &name, const std::vector<const Module1::KeptRun *> &runs, bool ownNumbers)
{
    const QLatin1Char tab('\t');
    QStringList lines;
    if (!name.isEmpty())
        lines << NameWord() + tab + name;
    lines << Header().join(tab);
    for (const Module1::KeptRun *run : runs) {
        for (int s = 0; s < run->dice; ++s) {
            QStringList row{QString::number(ownNumbers ? run->ownNumber : run->number), QString::number(run->dice),
                            QString::number(s + 1), QString::number(run->throws)};
            for (const std::int32_t c : run->counts[std::size_t(s)])
                row << QString::number(c);
            // A mystery stays one in the spreadsheet too.
            row << (run->mystery ? Mystery() : run->loaded[std::size_t(s)] ? Loaded() : Fair());
            lines << row.join(tab);
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

Pasted ReadCopies(QStringView text)
{
    CopyReader reader;
    ForEachLine(text, [&reader](QStringView current, int line) {
        reader.Line(current, line);
        return QString();
    });
    Pasted pasted;
    pasted.fault = reader.Finish();
    pasted.refused = std::move(reader.refused);
    pasted.passedOver = reader.passedOver;
    for (Block &block : reader.blocks)
        pasted.copies.push_back({std::move(block.name), block.headerLine, std::move(block.runs.found), std::move(block.fault)});
    return pasted;
}

} // namespace RunText
