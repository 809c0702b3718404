// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/chartmath.h"

#include <QCoreApplication>
#include <QStringList>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>

#include <algorithm>
#include <cmath>

namespace {
// The texts of the chart's readings, for translators (Qt's tr()).
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ChartMath)
};
} // namespace

namespace ChartMath {

std::uint64_t Outcomes(int dice)
{
    std::uint64_t outcomes = 1;
    for (int d = 0; d < dice; ++d)
        outcomes *= 6;
    return outcomes;
}

std::vector<std::uint64_t> SumWays(int dice)
{
    // The ways of one die, convolved dice times.
    std::vector<std::uint64_t> ways{1};   // no dice: total 0 one way
    for (int d = 0; d < dice; ++d) {
        std::vector<std::uint64_t> next(ways.size() + 5, 0);
        for (std::size_t t = 0; t < ways.size(); ++t)
            for (int face = 0; face < 6; ++face)
                next[t + std::size_t(face)] += ways[t];
        ways = std::move(next);
    }
    return ways;
}

QString FairBandLevelText()
{
    return QString::number(FairBandLevel * 100, 'g', 3) + QLatin1Char('%');
}

CountRange FairBand(std::int64_t n)
{
    if (n < 1)
        return {};
    const double perFace = std::pow(FairBandLevel, 1.0 / 6.0);
    const double tail = (1 - perFace) / 2;
    // Boost rounds a discrete quantile outwards: the range holds at least
    // perFace of the chance.
    const boost::math::binomial faces(double(n), FairShare);
    return {std::int64_t(boost::math::quantile(faces, tail)),
            std::int64_t(boost::math::quantile(boost::math::complement(faces, tail)))};
}

double FairBandHalfWidth(double n)
{
    static const double z =
        boost::math::quantile(boost::math::normal(), 1 - (1 - FairBandLevel) / 2);
    return n >= 1 ? z * std::sqrt(FairShare * (1 - FairShare) / n) : 0.0;
}

double ChiSquareUpperTail(double statistic, int degreesOfFreedom)
{
    if (!(statistic > 0))
        return 1.0;
    const boost::math::chi_squared distribution(degreesOfFreedom);
    return boost::math::cdf(boost::math::complement(distribution, statistic));
}

double ChiSquare(std::span<const std::int64_t> counts)
{
    std::int64_t n = 0;
    for (const std::int64_t c : counts)
        n += c;
    if (n == 0 || counts.empty())
        return 0;
    const double expected = double(n) / double(counts.size());
    double statistic = 0;
    for (const std::int64_t c : counts)
        statistic += (double(c) - expected) * (double(c) - expected) / expected;
    return statistic;
}

Fairness FairnessOf(const std::array<std::int64_t, 6> &counts)
{
    Fairness fairness;
    for (const std::int64_t c : counts)
        fairness.throws += c;
    const double expected = double(fairness.throws) * FairShare;
    fairness.judged = expected >= 5.0;
    if (fairness.throws == 0)
        return fairness;
    fairness.statistic = ChiSquare(counts);
    fairness.p = ChiSquareUpperTail(fairness.statistic, fairness.degreesOfFreedom);
    return fairness;
}

double AnyDieRareChance(int dice)
{
    return 1 - std::pow(1 - RareP, std::max(1, dice));
}

QString FairnessText(const Fairness &f, int dice)
{
    if (f.throws == 0)
        return Words::tr("尚无抛掷结果");
    const QString question = Words::tr("公平吗？");
    if (!f.judged)
        return question + Words::tr("抛掷次数太少：每个点数预期出现不到 5 次，还不能判断骰子是否公平。"
                                    "多抛几次再看。");
    // The sentence is chosen by the p the reading shows (to three places), so
    // that a shown "p = 0.050" never comes with the words for under 5%.
    const double p = f.p < 0.001 ? f.p : std::round(f.p * 1000) / 1000;
    const QString reading = question + Words::tr("卡方值 %1（自由度 %2），p = %3。")
                                .arg(f.statistic, 0, 'f', 2)
                                .arg(f.degreesOfFreedom)
                                .arg(p < 0.001 ? QStringLiteral("< 0.001") : QString::number(p, 'f', 3));
    const QString share = p < 0.001 ? Words::tr("不到千分之一")
                                    : Words::tr("约 %1%").arg(p * 100, 0, 'f', p < 0.1 ? 1 : 0);
    if (p >= RareP)
        return reading + Words::tr("即使骰子完全公平，%1的同样次数的抛掷也会偏离平均这么多或更多："
                                   "这样的偏差很平常。").arg(share);
    QString rare = reading + Words::tr("骰子若是公平的，只有%1的同样次数的抛掷会偏离平均这么多或更多。"
                                       "这并不证明骰子不公平，偶尔也会碰上；再抛一轮看看是否还这样。")
                                 .arg(share);
    if (dice > 1)
        rare += Words::tr("这一轮有 %1 枚骰子：即使都是公平的，其中至少一枚这样不均的机会也有约 %2%。")
                    .arg(dice)
                    .arg(std::round(AnyDieRareChance(dice) * 100));
    return rare;
}

QString RunningText(const std::array<std::int64_t, 6> &counts)
{
    std::int64_t throws = 0;
    QStringList each;
    for (const std::int64_t c : counts) {
        throws += c;
        each << QString::number(c);
    }
    return Words::tr("抛掷还在进行：已抛 %1 次，点数 1 到 6 目前各出现 %2 次。"
                     "等这一轮抛完，再判断骰子是否公平。")
        .arg(throws)
        .arg(each.join(Words::tr("、")));
}

Axis NiceAxis(double value, int ticks)
{
    if (!(value > 0))
        return {1, 0.2};
    const double rough = value / std::max(1, ticks);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (rough <= m * power * (1 + 1e-9)) {
            step = m * power;
            break;
        }
    return {std::ceil(value / step - 1e-9) * step, step};
}

QString AxisPercent(double share)
{
    const double percent = share * 100;
    const bool whole = std::abs(percent - std::round(percent)) < 1e-6;
    return QString::number(percent, 'f', whole ? 0 : 1) + QLatin1Char('%');
}

} // namespace ChartMath
