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
#include <mutex>
#include <random>
#include <utility>
#include <vector>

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
    return FaceBand(n, std::pow(FairBandLevel, 1.0 / 6.0));
}

double FaceBandHolds(std::int64_t n)
{
    if (n < 1)
        return 1;
    const CountRange band = FaceBand(n, FairBandLevel);
    return FaceCountHolds(n, band.low, band.high);
}

double FaceCountHolds(std::int64_t n, std::int64_t low, std::int64_t high)
{
    low = std::max<std::int64_t>(0, low);
    high = std::min(n, high);
    if (n < 1 || high < low)
        return n < 1 ? 1 : 0;
    const boost::math::binomial faces(double(n), FairShare);
    const double below = low > 0 ? boost::math::cdf(faces, double(low - 1)) : 0.0;
    return boost::math::cdf(faces, double(high)) - below;
}

double FairLargestDeviation(std::int64_t n)
{
    if (n < 1)
        return 0;
    const CountRange band = FairBand(n);
    const double expected = double(n) * FairShare;
    return std::max(expected - double(band.low), double(band.high) - expected) / double(n);
}

CountRange FaceBand(std::int64_t n, double perFace)
{
    return {FaceBandLow(n, perFace), FaceBandHigh(n, perFace)};
}

// Boost rounds a discrete quantile outwards: the range holds at least
// perFace of the chance.
std::int64_t FaceBandLow(std::int64_t n, double perFace)
{
    if (n < 1)
        return 0;
    return std::int64_t(boost::math::quantile(boost::math::binomial(double(n), FairShare), (1 - perFace) / 2));
}

std::int64_t FaceBandHigh(std::int64_t n, double perFace)
{
    if (n < 1)
        return 0;
    return std::int64_t(boost::math::quantile(
        boost::math::complement(boost::math::binomial(double(n), FairShare), (1 - perFace) / 2)));
}

namespace {

// The z at which a standardised path from FunnelStart to length leaves
// [-z, z] with the chance allowed. Z(n) = (sum - n mean) / sqrt(n variance)
// is nearly a stationary Ornstein-Uhlenbeck process in t = ln n, correlation
// exp(-|dt|/2): the chance that it leaves [-z, z] between FunnelStart and
// length is about that of starting outside, 2 (1 - Phi(z)), plus the
// crossings on the way, ln(length / FunnelStart) x z phi(z) (Pickands'
// constant 1).
double PathZ(std::int64_t length, double allowed)
{
    const double span = std::log(double(std::max(length, FunnelStart)) / double(FunnelStart));
    const boost::math::normal normal;
    const auto leaves = [&](double z) {
        return 2 * boost::math::cdf(boost::math::complement(normal, z))
            + span * z * boost::math::pdf(normal, z);
    };
    double low = 1, high = 10;
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2;
        (leaves(middle) > allowed ? low : high) = middle;
    }
    return high;
}

// Short runs are few and discrete, where the path's approximation falls a
// point short (93.7% at 38 throws): up to ExactFunnelUpTo throws z is worked
// out exactly, as the least z whose funnel a fair line stays inside with the
// chance wanted, from the line's distribution throw by throw.

// The chance that a fair die's one face's share (share) or the mean of its
// faces (!share) stays inside the funnel of z from FunnelStart to length.
double LineStays(bool share, std::int64_t length, double z)
{
    // The distribution of the face's count, or of the faces' total, after n
    // throws, less what has left the funnel.
    const std::size_t most = std::size_t(share ? length : 6 * length) + 1;
    std::vector<double> at(most, 0.0), next(most, 0.0);
    at[0] = 1;
    for (std::int64_t n = 1; n <= length; ++n) {
        std::fill(next.begin(), next.end(), 0.0);
        const std::size_t top = std::size_t(share ? n : 6 * n);
        for (std::size_t k = 0; k <= top; ++k) {
            if (share) {
                next[k] = (k < top ? at[k] * (1 - FairShare) : 0) + (k > 0 ? at[k - 1] * FairShare : 0);
            } else {
                for (std::size_t face = 1; face <= 6 && face <= k; ++face)
                    next[k] += at[k - face] / 6;
            }
        }
        if (n >= FunnelStart) {
            const double half = share ? FunnelHalfWidth(double(n), z) : MeanHalfWidth(double(n), z);
            const double centre = share ? FairShare : FairMean;
            for (std::size_t k = 0; k <= top; ++k)
                if (std::abs(double(k) / double(n) - centre) > half)
                    next[k] = 0;
        }
        std::swap(at, next);
    }
    double stays = 0;
    for (const double chance : at)
        stays += chance;
    return stays;
}

double ExactZ(bool share, std::int64_t length, double wanted)
{
    // The chance grows with z in steps (whole counts): the least z with it,
    // to within 3e-7 (each step of the search a pass over the run: the
    // mean's 150 throws took 17 ms for 40 of them, on the window's thread).
    double low = 0.5, high = 6;
    for (int i = 0; i < 24; ++i) {
        const double middle = (low + high) / 2;
        (LineStays(share, length, middle) >= wanted ? high : low) = middle;
    }
    return high;
}

// Each length's exact z, worked out once a program (a few milliseconds each
// for the shares, tens for the mean), on any thread.
double KeptExactZ(bool share, std::int64_t length, double wanted)
{
    static std::mutex guard;
    static std::array<std::array<double, ExactFunnelUpTo + 1>, 2> kept{};
    const std::lock_guard<std::mutex> lock(guard);
    double &z = kept[share][std::size_t(length)];
    if (z == 0)
        z = ExactZ(share, length, wanted);
    return z;
}

} // namespace

double FunnelZ(std::int64_t length)
{
    // A face's share is the mean of whether each throw showed it; the six
    // lines together at FairBandLevel, each at its sixth root.
    const double perLine = std::pow(FairBandLevel, 1.0 / 6.0);
    if (length >= FunnelStart && length <= ExactFunnelUpTo)
        return KeptExactZ(true, length, perLine);
    return PathZ(length, 1 - perLine);
}

double MeanFunnelZ(std::int64_t length)
{
    if (length >= FunnelStart && length <= ExactFunnelUpTo)
        return KeptExactZ(false, length, FairBandLevel);
    return PathZ(length, 1 - FairBandLevel);
}

double MeanHalfWidth(double n, double z)
{
    return n >= 1 ? z * std::sqrt(FaceVariance / n) : 0.0;
}

double FunnelHalfWidth(double n, double z)
{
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

namespace {

// Every way n throws can fall into cells, the cells of one chance taken
// together as their counts from the largest down (each such set of counts
// standing for all its orders, m! over the factorials of its equal runs):
// adds up the chance of those whose chi-square is at least atLeast.
class TailWalk {
public:
    TailWalk(std::int64_t n, std::span<const double> chances, double atLeast)
        : n_(n), cells_(chances.begin(), chances.end()), counts_(cells_.size(), 0),
          atLeast_(atLeast - 1e-9 * (1 + std::abs(atLeast)))
    {
        std::sort(cells_.begin(), cells_.end());
        for (std::int64_t k = 0; k <= std::max<std::int64_t>(n, std::int64_t(cells_.size())); ++k)
            logFactorial_.push_back(std::lgamma(double(k) + 1));
        for (std::size_t k = 0; k < cells_.size(); ++k) {
            logChance_.push_back(std::log(cells_[k]));
            groupStarts_.push_back(k == 0 || cells_[k] != cells_[k - 1]);
        }
        for (std::size_t k = cells_.size(); k-- > 0;) {
            const bool last = k + 1 == cells_.size();
            inLastGroup_.insert(inLastGroup_.begin(), last || (inLastGroup_.front() && !groupStarts_[k + 1]));
        }
    }

    // The ways the walk goes through, about: n throws into K cells, less the
    // orders of each group.
    double Ways() const
    {
        const double k = double(cells_.size());
        double ways = std::lgamma(double(n_) + k) - std::lgamma(double(n_) + 1) - std::lgamma(k);
        for (std::size_t c = 0; c < cells_.size(); ++c)
            if (groupStarts_[c])
                ways -= logFactorial_[GroupSize(c)];
        return std::exp(ways);
    }

    double Tail()
    {
        tail_ = 0;
        Walk(0, n_, logFactorial_[std::size_t(n_)], 0, 0);
        return std::min(1.0, tail_);
    }

private:
    std::size_t GroupSize(std::size_t first) const
    {
        std::size_t size = 1;
        while (first + size < cells_.size() && !groupStarts_[first + size])
            ++size;
        return size;
    }

    void Walk(std::size_t cell, std::int64_t left, double logWeight, double squares, int run)
    {
        if (cell == cells_.size()) {
            if (left == 0 && squares / double(n_) - double(n_) >= atLeast_)
                tail_ += std::exp(logWeight);
            return;
        }
        const bool first = groupStarts_[cell];
        if (first)
            logWeight += logFactorial_[GroupSize(cell)];
        const std::int64_t top = first ? left : std::min(left, counts_[cell - 1]);
        // In the last group the counts left must fit under this one.
        const std::int64_t cellsLeft = std::int64_t(cells_.size() - cell);
        const std::int64_t bottom = inLastGroup_[cell] ? (left + cellsLeft - 1) / cellsLeft : 0;
        for (std::int64_t c = top; c >= bottom; --c) {
            const int sameRun = !first && c == counts_[cell - 1] ? run + 1 : 1;
            counts_[cell] = c;
            Walk(cell + 1, left - c,
                 logWeight + double(c) * logChance_[cell] - logFactorial_[std::size_t(c)] - std::log(double(sameRun)),
                 squares + double(c) * double(c) / cells_[cell], sameRun);
        }
    }

    std::int64_t n_;
    std::vector<double> cells_, logChance_, logFactorial_;
    std::vector<bool> groupStarts_, inLastGroup_;
    std::vector<std::int64_t> counts_;
    double atLeast_;
    double tail_ = 0;
};

} // namespace

std::optional<double> ExactChiSquareTail(std::int64_t n, std::span<const double> chances, double statistic)
{
    if (n < 1 || chances.empty() || !(statistic > 0))
        return 1.0;
    if (std::any_of(chances.begin(), chances.end(), [](double chance) { return !(chance > 0); }))
        return std::nullopt;
    TailWalk walk(n, chances, statistic);
    if (walk.Ways() > ExactTailWays)
        return std::nullopt;
    return walk.Tail();
}

Fairness FairnessOf(const std::array<std::int64_t, 6> &counts)
{
    Fairness fairness;
    for (const std::int64_t c : counts)
        fairness.throws += c;
    const double expected = double(fairness.throws) * FairShare;
    fairness.judged = expected >= LeastExpected;
    if (fairness.throws == 0)
        return fairness;
    fairness.statistic = ChiSquare(counts);
    constexpr std::array<double, 6> faces{FairShare, FairShare, FairShare, FairShare, FairShare, FairShare};
    const std::optional<double> exact = ExactChiSquareTail(fairness.throws, faces, fairness.statistic);
    fairness.exact = exact.has_value();
    fairness.p = exact ? *exact : ChiSquareUpperTail(fairness.statistic, fairness.degreesOfFreedom);
    return fairness;
}

double AnyDieRareChance(int dice)
{
    return AnyDieAsFarChance(RareP, dice);
}

double AnyDieAsFarChance(double p, int dice)
{
    // 1 - (1 - p)^dice without losing a small p to rounding.
    return -std::expm1(double(std::max(1, dice)) * std::log1p(-std::clamp(p, 0.0, 1.0)));
}

double ShownP(double p)
{
    return p < 0.001 ? p : std::round(p * 1000) / 1000;
}

Evidence EvidenceOf(double p)
{
    const double shown = ShownP(p);
    return shown >= RareP ? Evidence::Common : shown >= VeryRareP ? Evidence::Rare : Evidence::VeryRare;
}

namespace {

// A whole number of throws or runs as a class reads it: 2 significant digits
// from 100 on (6415 as 6400), whole below.
// The same, rounded up: throws said as enough are at least as many as found.
QString RoundedUp(double value)
{
    if (value >= 100) {
        const double unit = std::pow(10.0, std::floor(std::log10(value)) - 1);
        value = std::ceil(value / unit) * unit;
    }
    return QString::number(qint64(std::llround(value)));
}

QString Rounded(double value)
{
    if (value >= 100) {
        const double unit = std::pow(10.0, std::floor(std::log10(value)) - 1);
        value = std::round(value / unit) * unit;
    }
    return QString::number(qint64(std::llround(value)));
}

// ThrowsToReveal of each of the dice settings' Factors, worked out once.
const std::array<Reveal, Loading::Factors.size()> &ThrowsToRevealFactors()
{
    static const std::array<Reveal, Loading::Factors.size()> throws = [] {
        std::array<Reveal, Loading::Factors.size()> each{};
        for (std::size_t k = 0; k < Loading::Factors.size(); ++k)
            each[k] = ThrowsToReveal(Loading::OneFace(6, Loading::Factors[k]).Chance(6));
        return each;
    }();
    return throws;
}

// The expected count of each face, as a count: "每个点数预期出现 100 次。"
// for 600 throws, "……约 17 次。" for 100.
QString ExpectedEach(std::int64_t throws)
{
    if (throws % 6 == 0)
        return Words::tr("每个点数预期出现 %1 次。").arg(throws / 6);
    return Words::tr("每个点数预期出现约 %1 次。").arg(std::llround(double(throws) / 6));
}

// A chance as a percentage a class reads: "约 17%" (whole from 1% up), "约
// 0.5%", "不到 0.1%".
QString PercentWords(double chance)
{
    if (chance >= 0.01)
        return Words::tr("约 %1%").arg(std::llround(chance * 100));
    if (chance >= 0.001)
        return Words::tr("约 %1%").arg(chance * 100, 0, 'f', 1);
    return Words::tr("不到 0.1%");
}

// Below 0.001 a p is said as a bound, at the same steps as the groups of the
// plain sentence: "p < 0.001", "p < 0.0001", "p < 0.000001".
QString PText(double shownP)
{
    if (shownP >= 0.001)
        return QStringLiteral("p = ") + QString::number(shownP, 'f', 3);
    return shownP >= TenThousandthP ? QStringLiteral("p < 0.001")
         : shownP >= MillionthP     ? QStringLiteral("p < 0.0001")
                                    : QStringLiteral("p < 0.000001");
}

QString Statistics(const Fairness &f, double shownP)
{
    const QString statistics = Words::tr("卡方检验：卡方值 %1，自由度 %2，%3。")
                                   .arg(f.statistic, 0, 'f', 2)
                                   .arg(f.degreesOfFreedom)
                                   .arg(PText(shownP));
    // A short run's p from the chi-square table would be off by a few in
    // 100: a pupil who looks it up is told why it differs.
    return f.exact ? statistics + Words::tr("抛掷次数不多，p 是按所有可能的结果精确算出的，不查卡方分布表。")
                   : statistics;
}

// How often a fair die (fair dice) deviates this far: "公平的骰子每抛 600
// 次算一组，100 组里大约有 48 组", in groups of 100 from RareP up and of 1000
// under it, so that the number said and the step of the evidence agree.
QString InGroups(double p, std::int64_t throws, bool dice)
{
    const double shown = ShownP(p);
    const QString group = dice ? Words::tr("公平的骰子每抛 %1 次算一组").arg(throws)
                               : Words::tr("公平的骰子一起抛 %1 次算一组").arg(throws);
    switch (EvidenceOf(p)) {
    case Evidence::Common:
        return Words::tr("%1，100 组里大约有 %2 组").arg(group).arg(std::llround(shown * 100));
    case Evidence::Rare:
        return Words::tr("%1，1000 组里只有大约 %2 组").arg(group).arg(std::llround(shown * 1000));
    case Evidence::VeryRare:
        break;
    }
    // Past 1 in 1000, in larger groups, so that a die far off is not said
    // in the words of one just past the line.
    if (shown < MillionthP)
        return Words::tr("%1，100 万组里也不到 1 组").arg(group);
    if (shown < TenThousandthP)
        return Words::tr("%1，1 万组里也不到 1 组").arg(group);
    return Words::tr("%1，1000 组里还不到 1 组").arg(group);
}

// What the step of the evidence means for the die (dice); p: the shown p,
// under 1 in a million the verdict is all but certain.
QString Verdict(Evidence evidence, bool sums, double p)
{
    if (evidence == Evidence::VeryRare && p < MillionthP)
        return sums ? Words::tr("这样的结果非常少见：公平的骰子几乎不可能这样，骰子几乎一定不公平。")
                    : Words::tr("这样的结果非常少见：公平的骰子几乎不可能这样，这枚骰子几乎一定不公平。");
    switch (evidence) {
    case Evidence::Common:
        return sums ? Words::tr("这很平常，看不出骰子不公平。") : Words::tr("这很平常，看不出这枚骰子不公平。");
    case Evidence::Rare:
        return Words::tr("这样的结果少见，骰子可能不公平。但公平的骰子偶尔也会这样：再抛一轮，看看是否还这样。");
    case Evidence::VeryRare:
        break;
    }
    return sums ? Words::tr("这样的结果非常少见：公平的骰子几乎不会这样，骰子很可能不公平。")
                : Words::tr("这样的结果非常少见：公平的骰子几乎不会这样，这枚骰子很可能不公平。");
}

} // namespace

Reading FairnessText(const Fairness &f, int dice, bool pool)
{
    if (f.throws == 0)
        return {Words::tr("尚无抛掷结果"), {}};
    if (!f.judged)
        return {Words::tr("抛掷次数太少：抛满 %1 次（每个点数预期出现 %2 次）才能判断骰子是否公平。"
                          "多抛几次再看。")
                    .arg(JudgedFrom)
                    .arg(LeastExpected),
                {}};
    const Evidence evidence = EvidenceOf(f.p);
    Reading reading;
    reading.details = Statistics(f, ShownP(f.p));
    reading.plain = ExpectedEach(f.throws)
        + Words::tr("%1，各点数的次数离预期这么远，甚至更远。").arg(InGroups(f.p, f.throws, true))
        + Verdict(evidence, pool, ShownP(f.p));
    if (evidence == Evidence::Common) {
        // Not a proof of a fair die: a slightly loaded one takes many throws.
        reading.plain += Words::tr("但这不能证明它公平：一个点数的机会是其他点数 %1 倍的骰子，要抛约 %2 次才容易看出来。")
                             .arg(Loading::Factors.front())
                             .arg(Rounded(double(ThrowsToRevealFactors().front().throws)));
    } else if (dice > 1) {
        // "也有" of a chance worth heeding, "只有" of a small one.
        const double any = AnyDieAsFarChance(f.p, dice);
        const QString chance = any >= RareP  ? Words::tr("也有%1").arg(PercentWords(any))
                             : any >= 0.001 ? Words::tr("只有%1").arg(PercentWords(any))
                                            : Words::tr("还不到 0.1%");
        reading.plain += (pool ? Words::tr("这些轮合在一起有 %1 枚骰子：即使都是公平的，其中至少一枚偏得这么远的机会%2"
                                           "（至少一枚显得“少见”的机会%3）。")
                               : Words::tr("这一轮有 %1 枚骰子：即使都是公平的，其中至少一枚偏得这么远的机会%2"
                                           "（至少一枚显得“少见”的机会%3）。"))
                             .arg(dice)
                             .arg(chance)
                             .arg(PercentWords(AnyDieRareChance(dice)));
    }
    return reading;
}

Fairness SumFairnessOf(std::span<const std::int64_t> counts, int dice)
{
    Fairness fairness;
    for (const std::int64_t c : counts)
        fairness.throws += c;
    const std::vector<std::uint64_t> ways = SumWays(dice);
    if (fairness.throws == 0 || counts.size() != ways.size())
        return fairness;
    const double n = double(fairness.throws);
    const double outcomes = double(Outcomes(dice));
    // The totals in order, the rare ones at each end pooled until each pool
    // is expected at least LeastExpected times.
    std::vector<double> observed, expected;
    double poolObserved = 0, poolExpected = 0;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        poolObserved += double(counts[k]);
        poolExpected += n * double(ways[k]) / outcomes;
        if (poolExpected >= LeastExpected) {
            observed.push_back(poolObserved);
            expected.push_back(poolExpected);
            poolObserved = poolExpected = 0;
        }
    }
    if (!observed.empty()) {   // what is left at the top goes with the last pool
        observed.back() += poolObserved;
        expected.back() += poolExpected;
    }
    fairness.judged = observed.size() >= 2;
    fairness.degreesOfFreedom = int(std::max<std::size_t>(observed.size(), 2) - 1);
    if (!fairness.judged)
        return fairness;
    std::vector<double> chances;
    for (std::size_t k = 0; k < observed.size(); ++k) {
        fairness.statistic += (observed[k] - expected[k]) * (observed[k] - expected[k]) / expected[k];
        chances.push_back(expected[k] / n);
    }
    const std::optional<double> exact = ExactChiSquareTail(fairness.throws, chances, fairness.statistic);
    fairness.exact = exact.has_value();
    fairness.p = exact ? *exact : ChiSquareUpperTail(fairness.statistic, fairness.degreesOfFreedom);
    return fairness;
}

Reading SumFairnessText(const Fairness &f)
{
    if (f.throws == 0)
        return {Words::tr("尚无抛掷结果"), {}};
    if (!f.judged)
        return {Words::tr("抛掷次数太少：还不能判断点数之和是否符合理论概率。多抛几次再看。"), {}};
    Reading reading;
    reading.details = Statistics(f, ShownP(f.p))
        + Words::tr("点数之和从最小的起按顺序分组：每组预期至少出现 %1 次，不够就和后面的合在一起；"
                    "最后剩下不够的，并入最后一组。")
              .arg(LeastExpected);
    reading.plain = Words::tr("%1，点数之和的次数离理论概率给出的预期这么远，甚至更远。")
                        .arg(InGroups(f.p, f.throws, false))
        + Verdict(EvidenceOf(f.p), true, ShownP(f.p));
    if (EvidenceOf(f.p) == Evidence::Common)
        reading.plain += Words::tr("但这不能证明骰子公平：略有偏向的骰子要抛很多次才看得出来。");
    return reading;
}

double ChanceToReveal(double faceChance, std::int64_t n, double level)
{
    if (n < 1)
        return 0;
    // With one face at faceChance and the other five alike, the chi-square
    // of the six counts is 6/n x (c1^2 + the others' squares) - n. Given the
    // loaded face's count c1, the other five share the remaining m throws
    // alike, so their squares are m^2/5 + m/5 x a chi-square of 4 degrees of
    // freedom: the chance is a sum over c1 of binomial weights times a
    // central chi-square tail. (The noncentral chi-square of 5 degrees of
    // freedom, the usual shortcut, overstates it for strong loadings: 80%
    // where runs show 72% for a face twice as likely.)
    const double critical =
        boost::math::quantile(boost::math::complement(boost::math::chi_squared(5), level));
    const double squaresOver = (critical + double(n)) * double(n) / 6;
    const boost::math::binomial loadedFace(double(n), faceChance);
    const boost::math::chi_squared others(4);
    const double mean = double(n) * faceChance;
    const double spread = std::sqrt(mean * (1 - faceChance));
    const std::int64_t from = std::max<std::int64_t>(0, std::int64_t(mean - 10 * spread - 1));
    const std::int64_t to = std::min<std::int64_t>(n, std::int64_t(mean + 10 * spread + 1));
    double chance = 0;
    for (std::int64_t c1 = from; c1 <= to; ++c1) {
        const double m = double(n - c1);
        const double rest = squaresOver - double(c1) * double(c1) - m * m / 5;
        const double tail = m == 0 ? (rest < 0 ? 1.0 : 0.0)
            : rest <= 0 ? 1.0
            : boost::math::cdf(boost::math::complement(others, rest * 5 / m));
        chance += boost::math::pdf(loadedFace, double(c1)) * tail;
    }
    return chance;
}

namespace {

// The fewest throws from JudgedFrom at which chance(throws) reaches Power
// (the chance grows with the throws, up to the unevenness of whole counts):
// doubling, then halving the interval down to one throw (exact) or the ratio
// down to 1% (a simulated chance is not smooth enough in the throws for
// more). The doubling stops at MostThrowsToReveal: a die too near fair to be
// caught there is told so without a search past it.
template <typename Chance>
Reveal SearchThrows(const Chance &chance, bool toOneThrow, double target = Power)
{
    Reveal found{JudgedFrom, chance(JudgedFrom)};
    if (found.chance >= target)
        return found;
    std::int64_t low = JudgedFrom;   // chance(low) < Power <= chance(found.throws)
    do {
        if (found.throws == MostThrowsToReveal)
            return {};
        low = found.throws;
        found.throws = std::min(2 * found.throws, MostThrowsToReveal);
        found.chance = chance(found.throws);
    } while (found.chance < target);
    while (found.throws - low > 1 && (toOneThrow || double(found.throws) / double(low) > 1.01)) {
        const std::int64_t middle = toOneThrow ? low + (found.throws - low) / 2
                                               : std::llround(std::sqrt(double(low) * double(found.throws)));
        const double atMiddle = chance(middle);
        if (atMiddle >= target)
            found = {middle, atMiddle};
        else
            low = middle;
    }
    return found;
}

} // namespace

Reveal ThrowsToReveal(double faceChance)
{
    // Each chance costs a sum over the loaded face's likely counts, which
    // grow with the throws.
    return SearchThrows([faceChance](std::int64_t n) { return ChanceToReveal(faceChance, n); }, true);
}

double ChanceToRevealChances(const std::array<double, 6> &chances, std::int64_t n, int runs)
{
    if (n < 1 || runs < 1)
        return 0;
    const double critical =
        boost::math::quantile(boost::math::complement(boost::math::chi_squared(5), SaidRareBelow));
    // The chi-square exceeds critical where the squares of the counts exceed
    // (critical + n) x n / 6.
    const double squaresOver = (critical + double(n)) * double(n) / 6;
    std::mt19937_64 random(0x5EED0F7A1E5ULL);   // the same die, the same figure
    int caught = 0;
    for (int r = 0; r < runs; ++r) {
        // The six counts of n throws, face by face: each face's count among
        // the throws left, at its share of the chance left.
        std::int64_t left = n;
        double chanceLeft = 1;
        double squares = 0;
        for (std::size_t f = 0; f < 6; ++f) {
            std::int64_t count = left;
            if (f < 5) {
                const double share = chanceLeft > 0 ? std::clamp(chances[f] / chanceLeft, 0.0, 1.0) : 0.0;
                count = left > 0 ? std::binomial_distribution<std::int64_t>(left, share)(random) : 0;
                chanceLeft -= chances[f];
            }
            squares += double(count) * double(count);
            left -= count;
        }
        caught += squares > squaresOver;
    }
    return double(caught) / runs;
}

Reveal ThrowsToRevealChances(const std::array<double, 6> &chances)
{
    // A simulated chance of 80% wobbles by 0.37 points in its 12000 runs:
    // the search aims 3 of those higher, so that the throws it finds reach
    // Power (it had found throws that caught a die in 78.6% of runs).
    constexpr double Wobble = 0.011;
    return SearchThrows([&chances](std::int64_t n) { return ChanceToRevealChances(chances, n); }, false, Power + Wobble);
}

QString RevealText()
{
    QStringList each;
    for (std::size_t k = 0; k < Loading::Factors.size(); ++k)
        each << Words::tr("%1 倍（机会 %2）：约 %3 次")
                    .arg(Loading::Factors[k])
                    .arg(Loading::FractionText(Loading::OneFace(6, Loading::Factors[k]), 6))
                    .arg(Rounded(double(ThrowsToRevealFactors()[k].throws)));
    return Words::tr("偏向的骰子要抛多少次才容易看出来（有 %1% 的机会显得“少见”）：一个点数的机会是其他点数的 %2。")
        .arg(Power * 100)
        .arg(each.join(Words::tr("；")));
}

Reveal RevealThrows(const Loading::Die &die)
{
    if (const int face = Loading::OddFace(die))
        return ThrowsToReveal(die.Chance(face));
    std::array<double, 6> chances{};
    for (int f = 1; f <= 6; ++f)
        chances[std::size_t(f - 1)] = die.Chance(f);
    return ThrowsToRevealChances(chances);
}

QString LoadedDieText(const Loading::Die &die, const Fairness &f, std::optional<Reveal> throws)
{
    // This run: too short to judge, judged rare, or not.
    const QString thisRun = !f.judged ? Words::tr("这一轮只抛了 %1 次，还太少，不能判断。").arg(f.throws)
        : EvidenceOf(f.p) != Evidence::Common ? Words::tr("这一轮抛了 %1 次，已经显得“少见”。").arg(f.throws)
                                              : Words::tr("这一轮抛了 %1 次，还没有显得“少见”。").arg(f.throws);
    // What the die is: one face against five alike, or all six chances.
    const int face = Loading::OddFace(die);
    const QString told = face != 0
        ? Words::tr("这枚骰子做了手脚：点数%1的机会是 %2，不是 1/6。").arg(face).arg(Loading::ChanceText(die, face))
        : Words::tr("这枚骰子做了手脚：%1。").arg(Loading::ChancesText(die));
    if (!throws)
        return told + Words::tr("像这样的骰子要抛多少次才看得出来，正在计算……") + thisRun;
    // A die so near fair that the throws that catch it are past the bound.
    static_assert(MostThrowsToReveal == 1'000'000, "the words below say a million");
    if (throws->throws < 1)
        return told + Words::tr("像这样的骰子，要抛一百万次以上才看得出来；") + thisRun;
    // One so strong that the first throws judged catch it more often than
    // Power: that chance, rounded down.
    if (throws->throws == JudgedFrom && throws->chance > Power)
        return told
            + (throws->chance > 0.99 ? Words::tr("像这样的骰子，抛满 %1 次就有超过 99% 的机会显得“少见”；").arg(JudgedFrom)
                                     : Words::tr("像这样的骰子，抛满 %1 次就有约 %2% 的机会显得“少见”；")
                                           .arg(JudgedFrom)
                                           .arg(std::floor(throws->chance * 100)))
            + thisRun;
    // Simulated throws (weights of the teacher's own) rounded up, so that as
    // many as said are enough; exact ones to the nearest.
    const double found = double(throws->throws);
    return told
        + Words::tr("像这样的骰子，约抛 %1 次就有 %2% 的机会显得“少见”；")
              .arg(Loading::OddFace(die) ? Rounded(found) : RoundedUp(found))
              .arg(Power * 100)
        + thisRun;
}

QString LoadedDieText(const Loading::Die &die, const Fairness &f)
{
    return LoadedDieText(die, f, RevealThrows(die));
}

QString RunningText()
{
    return Words::tr("抛掷还在进行：各点数目前的次数见上图。等这一轮抛完，再判断骰子是否公平。");
}

QString RunningSumsText()
{
    return Words::tr("抛掷还在进行：点数之和目前的次数见上图。等这一轮抛完，再判断点数之和是否符合理论概率。");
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
