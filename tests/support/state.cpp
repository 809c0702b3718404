// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/state.h"

#include <QStringList>

#include <span>

namespace RunFixture {

void LoadRun(int dice, int throws, const std::vector<DieCounts> &counts)
{
    using namespace Module1;
    // The throw count is stored as given and not checked against counts, so the caller must keep
    // the two in step. The history is left alone, unlike in RecordOneDie.
    DiceCount = dice;
    ThrowCount = throws;
    CurrentDie = 1;
    Tally.Clear();
    for (int slot = 0; slot < int(counts.size()); ++slot)
        for (int face = 1; face <= 6; ++face)
            for (int i = 0; i < counts[slot][face - 1]; ++i)
                Tally.Increment(face, slot);
}

void RecordOneDie(const DieCounts &counts)
{
    using namespace Module1;
    Reset();
    History.Start(1);
    DiceCount = 1;
    // Throws are recorded grouped by face: counts of 1, 0, 2, 0, 0, 0 give the sequence 1, 3, 3
    // and a ThrowCount of 3. A test that depends on order must allow for this.
    for (int f = 0; f < 6; ++f)
        for (int i = 0; i < counts[std::size_t(f)]; ++i) {
            const std::int32_t face = f + 1;
            History.Record(std::span(&face, 1));
            Tally.Increment(face, 0);
            Increment(ThrowCount);
        }
}

void RecordTwoDice(const std::vector<std::array<std::int32_t, 2>> &throws)
{
    using namespace Module1;
    Reset();
    History.Start(2);
    DiceCount = 2;
    for (const auto &faces : throws) {
        // Both faces go in as one record and raise ThrowCount once, while each die has its own
        // tally slot.
        History.Record(std::span(faces.data(), 2));
        Tally.Increment(faces[0], 0);
        Tally.Increment(faces[1], 1);
        Increment(ThrowCount);
    }
}

void RepeatableDraws()
{
    // The seed lives in the lambda and moves on at each draw; the argument passed in is ignored.
    // The setting lasts until SetUniform is called again, as StartState does.
    Module1::Seams::SetUniform([seed = std::uint64_t{20270101}](std::uint64_t) mutable {
        return Module1::Seams::MixedUniform(seed += 0x9E3779B97F4A7C15ULL);
    });
}

void StartState()
{
    Module1::Seams::SetClock({});
    Module1::Seams::SetUniform({});
    Module1::Reset();
}

QString PupilCopy(const QString &name, int runs, int throws, const QString &sep)
{
    QStringList header{QStringLiteral("轮次"), QStringLiteral("骰子数目"), QStringLiteral("骰子"), QStringLiteral("抛掷次数")};
    for (int f = 1; f <= 6; ++f)
        header << QStringLiteral("点数%1").arg(f);
    header << QStringLiteral("骰子设置");
    QString text;
    if (!name.isEmpty())
        text += QStringLiteral("名字") + sep + name + QLatin1Char('\n');
    text += header.join(sep) + QLatin1Char('\n');
    for (int r = 1; r <= runs; ++r) {
        QStringList row{QString::number(r), QStringLiteral("1"), QStringLiteral("1"), QString::number(throws)};
        // Column f stands for face f + 1: run 1 puts its throws under face 2, run 5 under face 6
        // and run 6 under face 1.
        for (int f = 0; f < 6; ++f)
            row << QString::number(f == r % 6 ? throws : 0);
        row << QStringLiteral("公平");
        text += row.join(sep) + QLatin1Char('\n');
    }
    return text;
}

ScriptedDice::ScriptedDice(std::vector<int> faces) : faces_(std::move(faces))
{
    // Both lambdas hold this, so the object must stay where it is while they are installed. The
    // clock's value can be a constant because the draw below ignores its argument.
    Module1::Seams::SetClock([this] {
        if (beforeDraw)
            beforeDraw(draws_);
        return std::uint64_t{0};
    });
    Module1::Seams::SetUniform([this](std::uint64_t) {
        // The script must hold at least one face, as its size is the divisor. With three faces,
        // draw number 3 starts again at the first.
        const int face = faces_[std::size_t(draws_) % faces_.size()];
        ++draws_;
        // The middle of the face's sixth, well away from rounding at its edges: face 3 gives 2.5 /
        // 6, about 0.417, between 2/6 and 3/6.
        return (float(face) - 0.5f) / 6.0f;
    });
}

ScriptedDice::~ScriptedDice()
{
    // Removes the lambdas before the members they use are destroyed.
    Module1::Seams::SetClock({});
    Module1::Seams::SetUniform({});
}

} // namespace RunFixture
