// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The numbers behind the pictures of a run, apart from any drawing: the
// exact distribution of the sum of fair dice, the band where a fair die's
// share of a face falls in 95% of runs, the chi-square reading of a die's
// counts, and the scales of the axes. No widgets here: the fairness checker
// (make fairness) uses the same chi-square.

#include "core/loading.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ChartMath {

inline constexpr double FairShare = 1.0 / 6.0;

// 6 to the power dice: the outcomes of one throw of that many dice.
std::uint64_t Outcomes(int dice);

// In how many of the Outcomes(dice) ways each total comes up: element k is
// the total dice + k, up to 6 x dice. Exact, in integers.
std::vector<std::uint64_t> SumWays(int dice);

// The share of runs of a fair die that its band holds, and that share as the
// captions write it ("95%").
inline constexpr double FairBandLevel = 0.95;
QString FairBandLevelText();

// The band of the frequency view: the counts between which all six faces of
// a fair die lie together in at least FairBandLevel of runs of n throws. Each
// face's range holds its count with the chance FairBandLevel^(1/6) (about
// 99.15%), from the exact binomial distribution of n throws and 1/6, widened
// to whole counts. low = high = 0 for n < 1.
struct CountRange {
    std::int64_t low = 0;
    std::int64_t high = 0;
};
CountRange FairBand(std::int64_t n);
// One face's range alone: its count of n throws of a fair die lies in it
// with at least the chance level.
CountRange FaceBand(std::int64_t n, double level);
// Its ends alone, each half the work of both.
std::int64_t FaceBandLow(std::int64_t n, double level);
std::int64_t FaceBandHigh(std::int64_t n, double level);
// The chance that a face's count of n throws of a fair die lies in
// FaceBand(n, FairBandLevel), exactly (at least FairBandLevel).
double FaceBandHolds(std::int64_t n);
// The chance that it lies from low to high (whole counts), exactly.
double FaceCountHolds(std::int64_t n, std::int64_t low, std::int64_t high);
// The largest deviation of a fair die's six shares from 1/6 in n throws
// that FairBand allows: at most this in at least FairBandLevel of runs.
double FairLargestDeviation(std::int64_t n);

// The funnel of the convergence view, drawn from throw FunnelStart to a
// run's length: all six share lines of a fair die stay inside it together,
// throw after throw, in about FairBandLevel of runs. Its half width at n
// throws is FunnelHalfWidth(n, FunnelZ(length)) = z x sqrt((1/6)(5/6) / n), FunnelZ from the chance
// that a line's standardised path crosses a level on the way (a stationary
// Gaussian process in the logarithm of the throws), the six lines taken
// together at the level FairBandLevel^(1/6).
inline constexpr std::int64_t FunnelStart = 30;
// Up to this length the funnels' z is worked out exactly for one line
// (throw by throw), beyond from the path's approximation.
inline constexpr std::int64_t ExactFunnelUpTo = 150;
double FunnelZ(std::int64_t length);
double FunnelHalfWidth(double n, double z);

// The same funnel for the running mean of the faces, which settles towards
// FairMean: its one line stays inside from throw FunnelStart to length in
// about FairBandLevel of runs; half width MeanHalfWidth(n, MeanFunnelZ(length))
// = z x sqrt(35/12 / n) (35/12 is the variance of one fair face).
inline constexpr double FairMean = 3.5;
inline constexpr double FaceVariance = 35.0 / 12.0;
double MeanFunnelZ(std::int64_t length);
double MeanHalfWidth(double n, double z);

// The chi-square goodness-of-fit reading of six face counts against a fair
// die: the statistic, its degrees of freedom (5) and the chance p that a fair
// die deviates at least this much. A run is long enough to judge when every
// face is expected at least LeastExpected times (the sums' totals are pooled
// until each pool is).
inline constexpr double LeastExpected = 5;
struct Fairness {
    std::int64_t throws = 0;
    double statistic = 0;
    int degreesOfFreedom = 5;
    double p = 1;
    bool judged = false;
    bool exact = false;   // p summed over every outcome (ExactChiSquareTail)
};
Fairness FairnessOf(const std::array<std::int64_t, 6> &counts);

// The exact chance that n throws into cells of the given chances (adding up
// to 1) give a chi-square statistic of at least statistic, summed over every
// way the throws can fall; cells of equal chance are taken together, so six
// faces of 100 throws are 130,000 ways, not 96 million. nullopt where that
// is more than ExactTailWays ways (the chi-square distribution is then near
// enough: at 30 throws it is off by up to 5 in 100, at 100 by 2, at 200 by 1).
// The readings take this p where there is one.
inline constexpr double ExactTailWays = 150000;
std::optional<double> ExactChiSquareTail(std::int64_t n, std::span<const double> chances, double statistic);

// The p-value of a chi-square statistic with df degrees of freedom (the
// upper tail), from Boost.Math.
double ChiSquareUpperTail(double statistic, int degreesOfFreedom);

// The chi-square statistic of counts against equal expected shares (0 for
// no counts at all).
double ChiSquare(std::span<const std::int64_t> counts);

// The reading in words, for a class: first a plain sentence of what the
// counts mean ("公平的骰子每抛 600 次算一组，100 组里大约有 48 组……"), in
// the words of its Evidence; then the statistics themselves, for the smaller
// type under it. dice is the number of dice of the run when one of them is
// shown alone: among several fair dice one that looks lopsided is common,
// and the reading says how common, beside how often one deviates this far.
struct Reading {
    QString plain;
    QString details;
    QString Whole() const { return details.isEmpty() ? plain : plain + QLatin1Char(' ') + details; }
};
// pool: the counts are runs added up (many dice, of many runs), said as
// such: "这些轮合在一起…", never "这一轮" or "这枚骰子".
Reading FairnessText(const Fairness &fairness, int dice = 1, bool pool = false);

// The same reading of the sums of a run's dice against their exact chances:
// counts[k] is how often the total dice + k came up. The totals are pooled
// in order from the lowest, each with those after it until the
// pool is expected at least LeastExpected times (what is left at the top
// joins the last pool); the degrees of freedom are the pools less one.
Fairness SumFairnessOf(std::span<const std::int64_t> counts, int dice);
Reading SumFairnessText(const Fairness &fairness);

// How strong the evidence against a fair die is, in steps a pupil can
// follow, from the p shown (ShownP): at or above RareP a deviation that
// fair dice often show (很平常), under it rare (少见), under VeryRareP so
// rare that a fair die almost never shows it (非常少见). The reading says
// the chance in whole groups of 100 throws' worth (from RareP up) or of 1000
// (under it), so that the number said never crosses a step's edge.
inline constexpr double RareP = 0.05;
inline constexpr double VeryRareP = 0.001;
// Past VeryRareP the words go on in larger groups: under 1 in 10,000 ("1 万组
// 里也不到 1 组") and under 1 in a million (then all but certain).
inline constexpr double TenThousandthP = 1e-4;
inline constexpr double MillionthP = 1e-6;
// The p under which the reading says 少见: RareP less the half of the third
// place that rounds up to it (0.0496 is shown as 0.050, and is 很平常).
inline constexpr double SaidRareBelow = RareP - 0.0005;
enum class Evidence { Common, Rare, VeryRare };
double ShownP(double p);   // to three places; under 0.001 as it is
Evidence EvidenceOf(double p);

// The chance that at least one of dice fair dice reads under RareP,
// 1 - 0.95^dice, and that at least one deviates as far as a p of p says,
// 1 - (1 - p)^dice.
double AnyDieRareChance(int dice);
double AnyDieAsFarChance(double p, int dice);

// The throws from which a reading judges: each face expected LeastExpected
// times.
inline constexpr std::int64_t JudgedFrom = 30;
static_assert(double(JudgedFrom) / 6 >= LeastExpected && double(JudgedFrom - 1) / 6 < LeastExpected);

// How many throws it takes to catch a loaded die: the fewest throws, from
// JudgedFrom (fewer are never judged), at which the reading calls it rare
// with the chance Power, and the chance there (more than Power where
// JudgedFrom throws already catch it more often); throws 0 where that takes
// more than MostThrowsToReveal (a die that near fair no class can catch; the
// search stays within those throws and so within a bounded time).
//
// ChanceToReveal: the chance that n throws of a die whose one face comes up
// with faceChance (the other five sharing the rest alike) read under level
// (SaidRareBelow: what the chart calls 少见), exactly, from the binomial
// distribution of that face and the chi-square of the other five
// (Boost.Math). The loadings the
// reading lists are Loading::Factors, each face that many times as likely
// as each other face, as the dice settings make them; RevealText() says it
// for a class.
inline constexpr double Power = 0.8;
inline constexpr std::int64_t MostThrowsToReveal = 1'000'000;
struct Reveal {
    std::int64_t throws = 0;
    double chance = 0;
};
double ChanceToReveal(double faceChance, std::int64_t n, double level = SaidRareBelow);
Reveal ThrowsToReveal(double faceChance);
QString RevealText();

// The same for a die with any chances (faces 1 to 6, adding up to 1): the
// chance that n throws read under RareP, estimated from runs simulated
// runs (the counts drawn from binomial distributions, always from the same
// seed), and the throws at which it reaches Power, to within about 1%.
double ChanceToRevealChances(const std::array<double, 6> &chances, std::int64_t n, int runs = 12000);
Reveal ThrowsToRevealChances(const std::array<double, 6> &chances);

// The throws that catch a loaded die with the chance Power: the exact figure
// for one face loaded against five alike (ThrowsToReveal), the simulated one
// for weights of the teacher's own (ThrowsToRevealChances). It can take half
// a second, so the chart asks for it off its thread; safe on any thread.
Reveal RevealThrows(const Loading::Die &die);

// What the reading adds for a die the teacher loaded and shows: its true
// chances, the throws that reveal it with the chance Power (as RevealThrows
// gives them; none yet: a word that they are being worked out), and whether
// this run's reading did ("少见"), or was too short to judge. Without
// throws, they are worked out here.
QString LoadedDieText(const Loading::Die &die, const Fairness &fairness, std::optional<Reveal> throws);
QString LoadedDieText(const Loading::Die &die, const Fairness &fairness);

// The reading while a run is still going on, of the faces and of the sums:
// that the judgement comes once the run has ended (a reading rewritten during
// the run would judge a fair die unfair now and then). It names no count:
// the picture above it shows them, all from one throw, and a text drawn
// apart from it would show another.
QString RunningText();
QString RunningSumsText();

// An axis from 0 to a round maximum at or above value, with a round step
// between its ticks (1, 2 or 5 times a power of ten) and about ticks of them.
struct Axis {
    double maximum = 1;
    double step = 1;
};
Axis NiceAxis(double value, int ticks = 5);

// A percentage for an axis label: 16.7% of 1/6, "0%", "25%".
QString AxisPercent(double share);

} // namespace ChartMath
