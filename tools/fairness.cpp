// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Are the dice fair? Draws faces with DrawFace as the program does, through
// its public seams only, and measures what a sceptic would ask about:
//   1. each face's share over many draws, and the spread of many shorter runs;
//   2. the dice of one throw, drawn as a tick draws them (one after another,
//      with events processed between them): each die's own faces, equal
//      neighbours, all six equal, every pair of dice independent, each die's
//      throw independent of its throw before, the sum of the throw and of
//      the throw before, serial correlation;
//   3. the worst clocks: frozen, coarse (1 ms, 15.625 ms), jumping back;
//   4. the exact mapping of every possible value of r to a face;
//   5. whether the stream of r ever repeats itself;
//   6. loaded dice against their own weights;
//   7. dieharder on the raw stream of r values.
// Writes a Markdown report and exits 1 when any p-value falls below 1e-6, an
// exact figure is off or a dieharder test fails or gives no result.
// --generator checks a faulty generator instead, to show what the checks
// can see; --planted runs every faulty one briefly and tells which checks
// caught it.
//   vorlat-fairness [--out FILE] [--draws N] [--runs N] [--run-draws N]
//                   [--throws N] [--dieharder TESTS|none] [--generator NAME]
//                   [--seed N] [--planted]

#include "core/chartmath.h"
#include "core/loading.h"
#include "core/module1.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTextStream>
#include <QThread>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/kolmogorov_smirnov.hpp>
#include <boost/math/distributions/non_central_chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <vector>

using namespace Module1;

namespace {

constexpr double Threshold = 1e-6;   // a p-value below this fails the check

struct Row {
    enum Kind { Tested, Exact, Figure };
    QString section;
    QString what;
    QString measured;
    QString expected;
    Kind kind = Tested;
    double p = 1;         // Tested: its p-value
    bool exactOk = true;  // Exact: whether it is as it must be

    bool Fails() const { return kind == Tested ? p < Threshold : kind == Exact && !exactOk; }
};

std::vector<Row> rows;
bool quiet = false;

void Print(const Row &row)
{
    if (quiet)
        return;
    const QString verdict = row.kind == Row::Tested ? QStringLiteral("p = %1").arg(row.p, 0, 'g', 3)
        : row.kind == Row::Exact                    ? (row.exactOk ? QStringLiteral("exact") : QStringLiteral("OFF"))
                                                    : QString();
    std::printf("%-12s %-62s %-24s %s\n", qPrintable(row.section), qPrintable(row.what), qPrintable(row.measured),
                qPrintable(verdict));
    std::fflush(stdout);
}

void Add(const QString &section, const QString &what, const QString &measured, const QString &expected, double p)
{
    rows.push_back({section, what, measured, expected, Row::Tested, p, true});
    Print(rows.back());
}

void AddExact(const QString &section, const QString &what, const QString &measured, const QString &expected,
              bool ok)
{
    rows.push_back({section, what, measured, expected, Row::Exact, 1, ok});
    Print(rows.back());
}

// A figure shown for what it tells, with no test of its own.
void AddFigure(const QString &section, const QString &what, const QString &measured, const QString &expected)
{
    rows.push_back({section, what, measured, expected, Row::Figure, 1, true});
    Print(rows.back());
}

// The chart's own chi-square: the reading a class sees and this check agree.
double ChiSquareP(double statistic, int df)
{
    return ChartMath::ChiSquareUpperTail(statistic, df);
}

double ChiSquare(const std::vector<std::int64_t> &counts)
{
    return ChartMath::ChiSquare(counts);
}

// Two-sided p of an observed count against a binomial with n trials and
// chance p, by its normal approximation (n p is in the hundreds at least).
double BinomialP(double observed, double n, double p)
{
    const double z = (observed - n * p) / std::sqrt(n * p * (1 - p));
    return 2 * boost::math::cdf(boost::math::complement(boost::math::normal(), std::abs(z)));
}

QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

// The clock of the simulated runs (the worst clocks, and the faulty
// generator that is reseeded from it alone): six draws a few microseconds
// apart, then the next tick 100 ms later. It starts at the seed, from the
// real clock unless --seed gives one, so that every run is fresh evidence and
// any run can be repeated.
struct SimulatedClock {
    std::uint64_t start = 0;
    std::uint64_t now = 0;
    std::uint64_t resolution = 1;   // ns
    bool frozen = false;
    std::int64_t jumpAt = -1;       // draw number of the jump back
    std::int64_t draws = 0;

    explicit SimulatedClock(std::uint64_t seed) : start(seed), now(seed) {}

    std::uint64_t Read()
    {
        ++draws;
        if (draws == jumpAt)
            now -= 3600ULL * 1'000'000'000ULL;
        const std::uint64_t value = frozen ? start : now;
        now += 3'000;   // about 3 us to the next draw of the tick
        return value / resolution * resolution;
    }
    void NextTick() { now += 100'000'000; }
};

// The generator under test: the uniform source each draw goes through, the
// program's own unless a faulty one is chosen. Every r it gives is kept as
// the last one, for the recurrence check and for dieharder.
using Uniform = std::function<float(std::uint64_t seed)>;
Uniform underTest;
std::uint32_t lastR = 0;   // the last r, times 2^24

void UseGenerator(const Uniform &uniform)
{
    underTest = uniform ? uniform : Uniform(Seams::MixedUniform);
    Seams::SetClock({});
    Seams::SetUniform([](std::uint64_t seed) {
        const float r = underTest(seed);
        lastR = std::uint32_t(r * 0x1.0p24f);
        return r;
    });
}

void UseRealGenerator()
{
    UseGenerator({});
}

// The faulty generators, each with what it gets wrong.
const std::map<QString, QString> &FaultyNames()
{
    static const std::map<QString, QString> names{
        {QStringLiteral("clock-only"), QStringLiteral("reseeded from a 1 ms clock before every draw, nothing else")},
        {QStringLiteral("seven-bits"), QStringLiteral("r of 7 bits")},
        {QStringLiteral("period-24"), QStringLiteral("a stream that repeats itself every 2^24 draws")},
        {QStringLiteral("pairs-two-apart"),
         QStringLiteral("in a throw, a die takes the face of the die two before it, or 7 less that face, "
                        "each in 1 of 10 throws: dependent, with no linear correlation")},
        {QStringLiteral("triple"),
         QStringLiteral("in a throw, die 3 takes (die 1 + die 2) mod 6 + 1 in 1 of 10 throws: every pair of dice "
                        "independent, the three together not")},
        {QStringLiteral("sticky"),
         QStringLiteral("each die repeats its face of the throw before in 1 of 25 throws more "
                        "(the same face twice running 20.0% instead of 16.7%), every face still 1/6")},
        {QStringLiteral("cancelling"),
         QStringLiteral("die 1 turns 3 of 100 of its 1s into 6s, die 2 3 of 100 of its 6s into 1s: "
                        "each die biased, all dice together even")},
    };
    return names;
}

Uniform Faulty(const QString &name, SimulatedClock &clock)
{
    if (name == QLatin1String("clock-only")) {
        clock.resolution = 1'000'000;
        return [&clock](std::uint64_t) { return Seams::MixedUniform(clock.Read()); };
    }
    if (name == QLatin1String("seven-bits"))
        return [](std::uint64_t seed) { return std::floor(Seams::MixedUniform(seed) * 128.0f) / 128.0f; };
    if (name == QLatin1String("period-24")) {
        return [counter = std::uint64_t(0), offset = clock.start](std::uint64_t) mutable {
            return Seams::MixedUniform(offset + (counter++ & 0xFFFFFF));
        };
    }
    // Draws come six to a throw: the die of a draw is its place among them.
    const auto faceOf = [](float r) { return int(double(r) * 6.0 + 1.0); };
    const auto rOf = [](int face, float fresh) { return (float(face - 1) + std::floor(fresh * 1024) / 1024) / 6.0f; };
    if (name == QLatin1String("sticky")) {
        return [=, position = 0, last = std::array<int, 6>{}](std::uint64_t seed) mutable {
            const float fresh = Seams::MixedUniform(seed);
            const std::uint64_t choice = (seed * 0xD1B54A32D192ED03ULL) >> 54;   // 0 to 1023
            float r = fresh;
            if (last[std::size_t(position)] != 0 && choice < 41)   // 1 in 25
                r = rOf(last[std::size_t(position)], fresh);
            last[std::size_t(position)] = faceOf(r);
            position = (position + 1) % 6;
            return r;
        };
    }
    if (name == QLatin1String("cancelling")) {
        return [=, position = 0](std::uint64_t seed) mutable {
            const float fresh = Seams::MixedUniform(seed);
            const std::uint64_t choice = (seed * 0xD1B54A32D192ED03ULL) >> 54;
            float r = fresh;
            if (choice < 31 && position == 0 && faceOf(fresh) == 1)
                r = rOf(6, fresh);
            else if (choice < 31 && position == 1 && faceOf(fresh) == 6)
                r = rOf(1, fresh);
            position = (position + 1) % 6;
            return r;
        };
    }
    if (name == QLatin1String("triple")) {
        return [=, position = 0, faces = std::array<int, 6>{}](std::uint64_t seed) mutable {
            const float fresh = Seams::MixedUniform(seed);
            const std::uint64_t choice = (seed * 0xD1B54A32D192ED03ULL) >> 54;
            float r = fresh;
            if (position == 2 && choice < 102)
                r = rOf((faces[0] + faces[1]) % 6 + 1, fresh);
            faces[std::size_t(position)] = faceOf(r);
            position = (position + 1) % 6;
            return r;
        };
    }
    // pairs-two-apart: draws come six to a throw; the die at s + 2 follows
    // the die at s. The same face in one tenth of throws and 7 less it in
    // another tenth: their covariances cancel, and each face stays 1/6.
    return [position = 0, faces = std::array<int, 6>{}](std::uint64_t seed) mutable {
        const float fresh = Seams::MixedUniform(seed);
        const std::uint64_t choice = (seed * 0xD1B54A32D192ED03ULL) >> 54;   // 0 to 1023
        float r = fresh;
        if (position >= 2 && choice < 205) {
            const int before = faces[std::size_t(position - 2)];
            const int face = choice < 102 ? before : 7 - before;
            r = (float(face - 1) + std::floor(fresh * 1024) / 1024) / 6.0f;
        }
        faces[std::size_t(position)] = int(double(r) * 6.0 + 1.0);
        position = (position + 1) % 6;
        return r;
    };
}

// The stream's recurrence: windows of four consecutive r (96 bits), one in
// 32 kept by its hash. A stream that repeats itself after P draws repeats
// every window, the kept ones too, once it has run past P; a good stream
// repeats none (the chance of a chance repeat among 10^8 draws is below
// 10^-13).
struct Recurrence {
    std::array<std::uint32_t, 4> window{};
    std::int64_t seen = 0;
    std::vector<std::uint64_t> kept;

    static std::uint64_t Mix(std::uint64_t x)
    {
        x ^= x >> 30;
        x *= 0xBF58476D1CE4E5B9ULL;
        x ^= x >> 27;
        x *= 0x94D049BB133111EBULL;
        return x ^ (x >> 31);
    }
    void Note(std::uint32_t r)
    {
        window[std::size_t(seen % 4)] = r;
        if (++seen < 4)
            return;
        std::uint64_t h = 0;
        for (int i = 0; i < 4; ++i)
            h = Mix(h ^ window[std::size_t((seen - 4 + i) % 4)]);
        if ((h & 31) == 0)
            kept.push_back(h);
    }
    std::int64_t Repeats()
    {
        std::sort(kept.begin(), kept.end());
        std::int64_t repeats = 0;
        for (std::size_t i = 1; i < kept.size(); ++i)
            repeats += kept[i] == kept[i - 1];
        return repeats;
    }
};

// The median of the largest relative deviation of six fair faces' shares
// from 1/6 in draws draws: the shares' deviations are, near enough,
// sqrt(6 / draws) times six standard normals less their mean; the median of
// the largest of them from 100001 of those, always the same.
double TypicalLargestDeviation(std::int64_t draws)
{
    std::mt19937_64 random(0xFA1F);
    std::normal_distribution<double> normal;
    std::vector<double> largest(100001);
    for (double &value : largest) {
        std::array<double, 6> z{};
        double mean = 0;
        for (double &one : z)
            mean += (one = normal(random)) / 6;
        value = 0;
        for (const double one : z)
            value = std::max(value, std::abs(one - mean));
    }
    std::nth_element(largest.begin(), largest.begin() + 50000, largest.end());
    return largest[50000] * std::sqrt(6.0 / double(draws));
}

// The chi-square of independence of a table of counts (rows x columns)
// against the product of its margins, and its degrees of freedom.
std::pair<double, int> Independence(const std::vector<std::int64_t> &table, int rowsOf, int columns)
{
    std::vector<double> rowSums(std::size_t(rowsOf), 0), columnSums(std::size_t(columns), 0);
    double total = 0;
    for (int x = 0; x < rowsOf; ++x)
        for (int y = 0; y < columns; ++y) {
            const double o = double(table[std::size_t(x * columns + y)]);
            rowSums[std::size_t(x)] += o;
            columnSums[std::size_t(y)] += o;
            total += o;
        }
    double statistic = 0;
    for (int x = 0; x < rowsOf; ++x)
        for (int y = 0; y < columns; ++y) {
            const double expected = rowSums[std::size_t(x)] * columnSums[std::size_t(y)] / total;
            const double o = double(table[std::size_t(x * columns + y)]);
            statistic += expected > 0 ? (o - expected) * (o - expected) / expected : 0;
        }
    return {statistic, (rowsOf - 1) * (columns - 1)};
}

// The worst of several checks of one kind (the p for the smallest of k) and
// all of them together.
void AddWorstAndAll(const QString &section, const QString &what, const QString &each,
                    const std::vector<std::pair<double, int>> &statistics, const QStringList &names = {})
{
    double worstP = 1, total = 0;
    int worst = 0, degrees = 0;
    for (std::size_t k = 0; k < statistics.size(); ++k) {
        const double p = ChiSquareP(statistics[k].first, statistics[k].second);
        if (p < worstP || k == 0) {
            worstP = p;
            worst = int(k);
        }
        total += statistics[k].first;
        degrees += statistics[k].second;
    }
    const int k = int(statistics.size());
    Add(section, QStringLiteral("%1: the worst of the %2 (df %3)").arg(what).arg(k).arg(statistics[0].second),
        QStringLiteral("%1 %2: %3")
            .arg(each, names.isEmpty() ? QString::number(worst + 1) : names[worst])
            .arg(Fixed(statistics[std::size_t(worst)].first, 1)),
        QStringLiteral("%1 on average").arg(statistics[0].second), 1 - std::pow(1 - worstP, k));
    Add(section, QStringLiteral("%1: all %2 together (df %3)").arg(what).arg(k).arg(degrees), Fixed(total, 1),
        QStringLiteral("%1 on average").arg(degrees), ChiSquareP(total, degrees));
}

// Every three dice of a throw together: the 6 x 6 x 6 table of their faces
// against the product of its three margins (df 216 - 1 - 15). Three dice
// whose every pair is independent may still depend as three, die 3 following
// the sum of dice 1 and 2 say, which only this table shows.
struct Triples {
    std::vector<std::array<int, 3>> dice;
    std::vector<std::array<std::int64_t, 216>> tables;

    Triples()
    {
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b)
                for (int c = b + 1; c < 6; ++c)
                    dice.push_back({a, b, c});
        tables.resize(dice.size());
    }
    void Note(const std::array<int, 6> &faces)
    {
        for (std::size_t k = 0; k < dice.size(); ++k) {
            const auto [a, b, c] = dice[k];
            ++tables[k][std::size_t((faces[std::size_t(a)] - 1) * 36 + (faces[std::size_t(b)] - 1) * 6
                                    + faces[std::size_t(c)] - 1)];
        }
    }
    void Add(const QString &section) const
    {
        std::vector<std::pair<double, int>> statistics;
        QStringList names;
        for (std::size_t k = 0; k < dice.size(); ++k) {
            const auto &table = tables[k];
            std::array<std::array<double, 6>, 3> margins{};
            double total = 0;
            for (int cell = 0; cell < 216; ++cell) {
                const double o = double(table[std::size_t(cell)]);
                margins[0][std::size_t(cell / 36)] += o;
                margins[1][std::size_t(cell / 6 % 6)] += o;
                margins[2][std::size_t(cell % 6)] += o;
                total += o;
            }
            double statistic = 0;
            for (int cell = 0; cell < 216; ++cell) {
                const double expected = margins[0][std::size_t(cell / 36)] * margins[1][std::size_t(cell / 6 % 6)]
                    * margins[2][std::size_t(cell % 6)] / (total * total);
                const double o = double(table[std::size_t(cell)]);
                statistic += expected > 0 ? (o - expected) * (o - expected) / expected : 0;
            }
            statistics.emplace_back(statistic, 200);
            names << QStringLiteral("%1, %2 and %3").arg(dice[k][0] + 1).arg(dice[k][1] + 1).arg(dice[k][2] + 1);
        }
        AddWorstAndAll(section, QStringLiteral("independence of each three dice of a throw"), QStringLiteral("dice"),
                       statistics, names);
    }
};

void FaceShares(std::int64_t draws, int runs, std::int64_t runDraws, std::int64_t &recurrenceRepeats)
{
    const QString section = QStringLiteral("1 faces");
    std::vector<std::int64_t> counts(6, 0);
    Recurrence recurrence;
    recurrence.kept.reserve(std::size_t(draws / 30));
    for (std::int64_t i = 0; i < draws; ++i) {
        ++counts[std::size_t(DrawFace() - 1)];
        recurrence.Note(lastR);
    }
    const double statistic = ChiSquare(counts);
    Add(section, QStringLiteral("chi-square of the six faces over %1 draws (df 5)").arg(draws), Fixed(statistic, 2),
        QStringLiteral("5 on average"), ChiSquareP(statistic, 5));
    double worstShare = 0;
    for (auto c : counts)
        worstShare = std::max(worstShare, std::abs(double(c) / double(draws) * 6 - 1));
    AddFigure(section, QStringLiteral("largest relative deviation of a face's share from 1/6"),
              QString::number(worstShare, 'e', 2),
              QStringLiteral("typically %1, the median of the largest of six (tested by the chi-square above)")
                  .arg(QString::number(TypicalLargestDeviation(draws), 'e', 1)));
    recurrenceRepeats = recurrence.Repeats();

    std::vector<double> ps;
    double meanStatistic = 0;
    for (int run = 0; run < runs; ++run) {
        std::vector<std::int64_t> c(6, 0);
        for (std::int64_t i = 0; i < runDraws; ++i)
            ++c[std::size_t(DrawFace() - 1)];
        const double s = ChiSquare(c);
        meanStatistic += s / runs;
        ps.push_back(ChiSquareP(s, 5));
    }
    // The mean of runs chi-squares is a chi-square of 5 runs degrees of
    // freedom, divided by runs.
    const double upper = ChiSquareP(meanStatistic * runs, 5 * runs);
    Add(section, QStringLiteral("mean chi-square of %1 runs of %2 draws").arg(runs).arg(runDraws),
        Fixed(meanStatistic, 3), QStringLiteral("5"), 2 * std::min(upper, 1 - upper));
    std::sort(ps.begin(), ps.end());
    double d = 0;
    for (std::size_t i = 0; i < ps.size(); ++i)
        d = std::max({d, double(i + 1) / double(ps.size()) - ps[i], ps[i] - double(i) / double(ps.size())});
    // Boost's distribution of D is the limit for many runs; for a few hundred
    // its p is a little too large (the check a little lenient).
    const double ksP = boost::math::cdf(
        boost::math::complement(boost::math::kolmogorov_smirnov_distribution<double>(double(ps.size())), d));
    Add(section, QStringLiteral("Kolmogorov-Smirnov: the %1 runs' p-values uniform (asymptotic p)").arg(runs),
        QStringLiteral("D = %1").arg(Fixed(d, 4)), QStringLiteral("small"), ksP);
}

// throws of six dice, drawn as a tick draws them; with serial correlation
// when full.
using JointTables = std::array<std::array<std::array<std::int64_t, 36>, 6>, 6>;

// joint[a][b]: the 6 x 6 table of the faces of dice a < b, of throws throws.
void AddPairs(const QString &section, const JointTables &joint, std::int64_t throws)
{
    // Every pair of dice of a throw independent: the chi-square of its 6 x 6
    // table against the product of its margins, 25 degrees of freedom; the
    // worst of the 15 pairs (its p for the smallest of 15), and all together.
    double worstP = 1, total = 0;
    QString worstPair;
    for (int a = 0; a < 6; ++a) {
        for (int b = a + 1; b < 6; ++b) {
            const auto &table = joint[std::size_t(a)][std::size_t(b)];
            std::array<double, 6> rowsOf{}, columnsOf{};
            for (int x = 0; x < 6; ++x)
                for (int y = 0; y < 6; ++y) {
                    rowsOf[std::size_t(x)] += double(table[std::size_t(x * 6 + y)]);
                    columnsOf[std::size_t(y)] += double(table[std::size_t(x * 6 + y)]);
                }
            double statistic = 0;
            for (int x = 0; x < 6; ++x)
                for (int y = 0; y < 6; ++y) {
                    const double expected = rowsOf[std::size_t(x)] * columnsOf[std::size_t(y)] / double(throws);
                    const double o = double(table[std::size_t(x * 6 + y)]);
                    statistic += expected > 0 ? (o - expected) * (o - expected) / expected : 0;
                }
            total += statistic;
            const double p = ChiSquareP(statistic, 25);
            if (p < worstP || worstPair.isEmpty()) {
                worstP = p;
                worstPair = QStringLiteral("dice %1 and %2: %3").arg(a + 1).arg(b + 1).arg(Fixed(statistic, 1));
            }
        }
    }
    Add(section, QStringLiteral("independence of the least independent of the 15 pairs of dice (df 25)"), worstPair,
        QStringLiteral("25 on average"), 1 - std::pow(1 - worstP, 15));
    Add(section, QStringLiteral("independence of all 15 pairs of dice together (df 375)"), Fixed(total, 1),
        QStringLiteral("375 on average"), ChiSquareP(total, 375));
}

// The serial correlation of the stream of faces, one draw after another, at
// lags 1 to 6.
void AddSerialCorrelation(const QString &section, const std::vector<int> &stream)
{
    double mean = 0;
    for (int f : stream)
        mean += f;
    mean /= double(stream.size());
    double variance = 0;
    for (int f : stream)
        variance += (f - mean) * (f - mean);
    for (std::size_t lag = 1; lag <= 6; ++lag) {
        double sumOf = 0;
        for (std::size_t i = 0; i + lag < stream.size(); ++i)
            sumOf += (stream[i] - mean) * (stream[i + lag] - mean);
        const double r = sumOf / variance;
        const double z = r * std::sqrt(double(stream.size()));
        Add(section, QStringLiteral("serial correlation of the faces at lag %1").arg(lag), QString::number(r, 'e', 2),
            QStringLiteral("0 (within about %1)").arg(QString::number(2 / std::sqrt(double(stream.size())), 'e', 0)),
            2 * boost::math::cdf(boost::math::complement(boost::math::normal(), std::abs(z))));
    }
}

// Each die alone, from one throw to the next: its own faces (a bias of one
// die that others cancel shows there only), its face against its face the
// throw before, and the throw's sum against the throw before's.
void AddEachDie(const QString &section, const std::vector<std::vector<std::int64_t>> &ownFaces,
                const std::vector<std::vector<std::int64_t>> &afterOwn, const std::vector<std::int64_t> &afterSum)
{
    std::vector<std::pair<double, int>> perDie;
    for (const auto &counts : ownFaces)
        perDie.emplace_back(ChiSquare(counts), 5);
    AddWorstAndAll(section, QStringLiteral("each die's own faces"), QStringLiteral("die"), perDie);
    std::vector<std::pair<double, int>> consecutive;
    for (const auto &table : afterOwn)
        consecutive.push_back(Independence(table, 6, 6));
    AddWorstAndAll(section, QStringLiteral("each die's face independent of its face the throw before"),
                   QStringLiteral("die"), consecutive);
    const auto [sumStatistic, sumDegrees] = Independence(afterSum, 6, 6);
    Add(section, QStringLiteral("the throw's sum independent of the throw before's (six groups, df %1)").arg(sumDegrees),
        Fixed(sumStatistic, 1), QStringLiteral("%1 on average").arg(sumDegrees), ChiSquareP(sumStatistic, sumDegrees));
}

void WithinThrows(const QString &section, std::int64_t throws, const std::function<void()> &betweenDraws,
                  const std::function<void()> &nextTick, bool full)
{
    std::int64_t equalNeighbours = 0, allSix = 0;
    std::vector<std::int64_t> faces(6, 0);
    std::vector<std::int64_t> sums(31, 0);   // totals 6 to 36
    // joint[a][b]: the 6 x 6 table of the faces of dice a < b of a throw.
    JointTables joint{};
    // Each die's own faces; each die's face against its face the throw
    // before (6 x 6); the sum of a throw against the sum of the throw before,
    // each in six groups of about equal chance.
    std::vector<std::vector<std::int64_t>> ownFaces(6, std::vector<std::int64_t>(6, 0));
    std::vector<std::vector<std::int64_t>> afterOwn(6, std::vector<std::int64_t>(36, 0));
    std::vector<std::int64_t> afterSum(36, 0);
    Triples triples;
    const auto sumGroup = [](int total) { return total <= 16 ? 0 : total <= 19 ? 1 : total <= 21 ? 2 : total <= 23 ? 3 : total <= 26 ? 4 : 5; };
    std::array<int, 6> before{};
    int sumBefore = 0;
    std::vector<int> stream;
    if (full)
        stream.reserve(std::size_t(throws * 6));
    for (std::int64_t t = 0; t < throws; ++t) {
        std::array<int, 6> f{};
        for (int s = 0; s < 6; ++s) {
            f[std::size_t(s)] = DrawFace();
            betweenDraws();
        }
        nextTick();
        triples.Note(f);
        int thisSum = 0;
        for (int s = 0; s < 6; ++s) {
            ++ownFaces[std::size_t(s)][std::size_t(f[std::size_t(s)] - 1)];
            if (t > 0)
                ++afterOwn[std::size_t(s)][std::size_t((before[std::size_t(s)] - 1) * 6 + f[std::size_t(s)] - 1)];
            thisSum += f[std::size_t(s)];
        }
        if (t > 0)
            ++afterSum[std::size_t(sumGroup(sumBefore) * 6 + sumGroup(thisSum))];
        before = f;
        sumBefore = thisSum;
        bool same = true;
        int total = 0;
        for (int s = 0; s < 6; ++s) {
            ++faces[std::size_t(f[std::size_t(s)] - 1)];
            total += f[std::size_t(s)];
            if (full)
                stream.push_back(f[std::size_t(s)]);
            for (int a = 0; a < s; ++a)
                ++joint[std::size_t(a)][std::size_t(s)][std::size_t((f[std::size_t(a)] - 1) * 6 + f[std::size_t(s)] - 1)];
            if (s > 0) {
                equalNeighbours += f[std::size_t(s)] == f[std::size_t(s - 1)];
                same = same && f[std::size_t(s)] == f[0];
            }
        }
        ++sums[std::size_t(total - 6)];
        allSix += same;
    }
    const double pairs = double(throws) * 5;
    Add(section, QStringLiteral("chi-square of the faces (df 5)"), Fixed(ChiSquare(faces), 2),
        QStringLiteral("5 on average"), ChiSquareP(ChiSquare(faces), 5));
    AddEachDie(section, ownFaces, afterOwn, afterSum);
    Add(section, QStringLiteral("neighbours in a throw equal"), Fixed(double(equalNeighbours) / pairs, 5),
        QStringLiteral("1/6 = 0.16667"), BinomialP(double(equalNeighbours), pairs, 1.0 / 6));
    Add(section, QStringLiteral("all six dice equal"), QStringLiteral("%1 of %2").arg(allSix).arg(throws),
        QStringLiteral("%1 (1/7776)").arg(Fixed(double(throws) / 7776, 1)),
        BinomialP(double(allSix), double(throws), 1.0 / 7776));

    AddPairs(section, joint, throws);
    triples.Add(section);
    const ChartMath::Fairness sum = ChartMath::SumFairnessOf(sums, 6);
    Add(section, QStringLiteral("chi-square of the throw's sum against its exact chances (df %1)").arg(sum.degreesOfFreedom),
        Fixed(sum.statistic, 2), QStringLiteral("%1 on average").arg(sum.degreesOfFreedom), sum.p);
    if (full)
        AddSerialCorrelation(section, stream);
}

double largestMappingBias = 0;   // of ExactMapping, for the report

void ExactMapping()
{
    const QString section = QStringLiteral("4 mapping");
    constexpr std::uint32_t Values = 1u << 24;
    std::uint32_t k = 0;
    Seams::SetUniform([&k](std::uint64_t) { return float(k) * 0x1.0p-24f; });
    std::array<std::int64_t, 6> counts{};
    bool inRange = true;
    for (k = 0; k < Values; ++k) {
        const int face = DrawFace();
        if (face < 1 || face > 6) {
            inRange = false;
            continue;
        }
        ++counts[std::size_t(face - 1)];
    }
    UseRealGenerator();
    AddExact(section, QStringLiteral("every r = k / 2^24 gives a face 1 to 6"),
             inRange ? QStringLiteral("yes") : QStringLiteral("no"), QStringLiteral("yes"), inRange);
    // Face f is r in [(f-1)/6, f/6): the k from ceil((f-1) 2^24 / 6) up.
    for (int f = 1; f <= 6; ++f) {
        const std::int64_t from = (std::int64_t(f - 1) * Values + 5) / 6;
        const std::int64_t to = (std::int64_t(f) * Values + 5) / 6;
        const std::int64_t expected = to - from;
        const double bias = double(counts[std::size_t(f - 1)]) / (double(Values) / 6) - 1;
        largestMappingBias = std::max(largestMappingBias, std::abs(bias));
        AddExact(section, QStringLiteral("face %1: values of r, relative bias").arg(f),
                 QStringLiteral("%1, %2").arg(counts[std::size_t(f - 1)]).arg(QString::number(bias, 'e', 2)),
                 QString::number(expected), counts[std::size_t(f - 1)] == expected);
    }
}

// The dieharder tests and what it says of each: passed, weak, failed; a test
// that does not start or gives no result line is a failure of its own.
struct Dieharder {
    int passed = 0, weak = 0, failed = 0;
    QStringList lines;
    QStringList problems;
    bool skipped = false;
};

Dieharder RunDieharder(const QStringList &tests)
{
    Dieharder result;
    for (const QString &test : tests) {
        QProcess process;
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QStringLiteral("dieharder"),
                      {QStringLiteral("-g"), QStringLiteral("200"), QStringLiteral("-d"), test});
        if (!process.waitForStarted(5000)) {
            result.problems << QStringLiteral("dieharder did not start (scripts/install-deps fairness installs it)");
            std::fprintf(stderr, "vorlat-fairness: %s\n", qPrintable(result.problems.back()));
            return result;
        }
        // The raw stream of r of the generator under test: every value's 24
        // bits, three bytes each.
        std::vector<char> buffer(3 * 65536);
        while (process.state() == QProcess::Running) {
            for (std::size_t i = 0; i < buffer.size(); i += 3) {
                (void)DrawFace();
                buffer[i] = char(lastR >> 16);
                buffer[i + 1] = char(lastR >> 8);
                buffer[i + 2] = char(lastR);
            }
            if (process.write(buffer.data(), qint64(buffer.size())) < 0)
                break;
            while (process.bytesToWrite() > qint64(4 * buffer.size()) && process.state() == QProcess::Running)
                process.waitForBytesWritten(100);
        }
        process.waitForFinished(-1);
        const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
        int results = 0;
        for (const QString &line : out.split(QLatin1Char('\n'))) {
            if (!line.contains(QLatin1Char('|')) || line.contains(QLatin1String("test_name")))
                continue;
            if (line.contains(QLatin1String("PASSED")))
                ++result.passed;
            else if (line.contains(QLatin1String("WEAK")))
                ++result.weak;
            else if (line.contains(QLatin1String("FAILED")))
                ++result.failed;
            else
                continue;
            ++results;
            result.lines << line.simplified();
            if (!quiet)
                std::printf("dieharder: %s\n", qPrintable(line.simplified()));
            std::fflush(stdout);
        }
        if (results == 0) {
            result.problems << QStringLiteral("dieharder -d %1 gave no result (exit status %2)")
                                   .arg(test)
                                   .arg(process.exitCode());
            std::fprintf(stderr, "vorlat-fairness: %s\n", qPrintable(result.problems.back()));
        }
    }
    return result;
}

// What the checks would see: the loading of one face that the chi-square of
// draws draws finds (below the threshold) half the time.
// How long a class would throw to see the mapping's largest bias (a face
// bias x as likely as 1/6 of the time, the others alike): the draws at which
// the reading calls it 少见 half the time (the noncentral chi-square of 5
// degrees of freedom, its noncentrality draws x bias^2 / 5), and the years or
// days that takes at each speed of 6 dice; 立即完成 at the generator's own
// pace (a run draws slower, so at least that).
struct MappingTime {
    double draws = 0;
    double standardYears = 0, fastYears = 0, instantDays = 0, drawsPerSecond = 0;
};

// A large figure to two significant digits, in digits: "330000".
QString TwoDigits(double value)
{
    if (!(value > 0))
        return QStringLiteral("0");
    const double unit = std::pow(10.0, std::floor(std::log10(value)) - 1);
    return QString::number(qint64(std::llround(std::round(value / unit) * unit)));
}

MappingTime TimeToSeeMapping(double bias)
{
    MappingTime time;
    if (!(bias > 0))
        return time;
    const double critical = boost::math::quantile(boost::math::complement(boost::math::chi_squared(5), ChartMath::SaidRareBelow));
    double low = 0, high = 100;   // the noncentrality seen half the time
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2;
        (boost::math::cdf(boost::math::complement(boost::math::non_central_chi_squared(5, middle), critical)) < 0.5 ? low : high) = middle;
    }
    time.draws = 5 * high / (bias * bias);
    constexpr double Year = 365.25 * 24 * 3600;
    const auto drawsPerSecond = [](Module1::Speed speed) { return 6 * 1000.0 / Module1::TickMilliseconds(speed); };
    time.standardYears = time.draws / drawsPerSecond(Module1::Speed::Standard) / Year;
    time.fastYears = time.draws / drawsPerSecond(Module1::Speed::Fast) / Year;
    UseRealGenerator();
    constexpr int Draws = 20'000'000;
    const auto start = std::chrono::steady_clock::now();
    int sink = 0;
    for (int i = 0; i < Draws; ++i)
        sink += Module1::DrawFace();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    time.drawsPerSecond = sink > 0 && seconds > 0 ? Draws / seconds : 0;
    time.instantDays = time.drawsPerSecond > 0 ? time.draws / time.drawsPerSecond / 86400 : 0;
    return time;
}

double SmallestSeenLoading(std::int64_t draws)
{
    double low = 1, high = 2;
    for (int i = 0; i < 40; ++i) {
        const double middle = (low + high) / 2;
        (ChartMath::ChanceToReveal(middle * ChartMath::FairShare, draws, Threshold) < 0.5 ? low : high) = middle;
    }
    return high;
}

QString Machine()
{
    QString cpu;
    QFile info(QStringLiteral("/proc/cpuinfo"));
    if (info.open(QIODevice::ReadOnly))
        for (const QByteArray &line : info.readAll().split('\n'))
            if (line.startsWith("model name")) {
                cpu = QString::fromLatin1(line.mid(line.indexOf(':') + 1).trimmed());
                break;
            }
    return QStringLiteral("%1 cores, %2%3, %4")
        .arg(QThread::idealThreadCount())
        .arg(QSysInfo::currentCpuArchitecture(),
             cpu.isEmpty() ? QString() : QStringLiteral(" (") + cpu + QStringLiteral(")"),
             QSysInfo::prettyProductName());
}

// The command as it was given, the program by its name only.
QString Command()
{
    QStringList args = QCoreApplication::arguments();
    args[0] = QFileInfo(args[0]).fileName();
    return args.join(QLatin1Char(' '));
}

// A count given on the command line: a whole number from minimum up, or a
// clear word and exit status 2.
std::optional<std::int64_t> Count(const QCommandLineParser &parser, const QCommandLineOption &option,
                                  std::int64_t minimum, std::int64_t maximum)
{
    bool ok = false;
    const QString text = parser.value(option);
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < minimum || value > maximum) {
        std::fprintf(stderr, "vorlat-fairness: --%s must be a whole number from %lld to %lld, not \"%s\"\n",
                     qPrintable(option.names().constFirst()), static_cast<long long>(minimum),
                     static_cast<long long>(maximum), qPrintable(text));
        return std::nullopt;
    }
    return value;
}

struct Settings {
    std::int64_t draws = 0, runs = 0, runDraws = 0, throws = 0;
    QStringList dieharder;   // empty: skipped
    std::uint64_t seed = 0;
};

struct Outcome {
    bool pass = true;
    Dieharder dieharder;
    std::int64_t repeats = 0;
};

// Every check of the generator named (empty: the program's own).
// Dice loaded as 骰子设置 loads them, each drawn draws times: chi-square
// against its own weights.
void AddLoadedDice(std::int64_t draws)
{
    Loading::Die own;
    own.weights = {1, 1, 1, 1, 1.5, 0.5};
    for (const auto &[name, die] : std::initializer_list<std::pair<QString, Loading::Die>>{
             {QStringLiteral("face 6 twice as likely"), Loading::OneFace(6, 2)},
             {QStringLiteral("face 1 at 1.1"), Loading::OneFace(1, 1.1)},
             {QStringLiteral("weights 1,1,1,1,1.5,0.5"), own}}) {
        const auto bounds = Loading::Bounds(die);
        std::array<std::int64_t, 6> counts{};
        for (std::int64_t i = 0; i < draws; ++i)
            ++counts[std::size_t(Loading::Draw(bounds) - 1)];
        double statistic = 0;
        for (int f = 1; f <= 6; ++f) {
            const double expected = double(draws) * die.Chance(f);
            statistic += (double(counts[std::size_t(f - 1)]) - expected) * (double(counts[std::size_t(f - 1)]) - expected)
                / expected;
        }
        Add(QStringLiteral("6 loaded"),
            QStringLiteral("%1: chi-square of %2 draws against its weights (df 5)").arg(name).arg(draws),
            Fixed(statistic, 2), QStringLiteral("5 on average"), ChiSquareP(statistic, 5));
    }
}

Outcome CheckGenerator(const QString &faulty, const Settings &settings)
{
    rows.clear();
    SimulatedClock clock(settings.seed);
    UseGenerator(faulty.isEmpty() ? Uniform() : Faulty(faulty, clock));
    Outcome outcome;
    FaceShares(settings.draws, int(settings.runs), settings.runDraws, outcome.repeats);
    // The throws begin with a fresh generator: a faulty one that works on a
    // die by its place in a throw counts its places from the first.
    if (!faulty.isEmpty())
        UseGenerator(Faulty(faulty, clock));
    WithinThrows(QStringLiteral("2 throws"), settings.throws, [] { QCoreApplication::processEvents(); },
                 [&clock] { clock.NextTick(); }, true);

    // 3: the program's generator under the worst clocks.
    if (faulty.isEmpty()) {
        const std::int64_t throws = settings.throws / 4;
        struct Case {
            const char *name;
            std::uint64_t resolution;
            bool frozen;
            bool jump;
        };
        for (const Case &c : {Case{"frozen clock", 1, true, false}, Case{"1 ms clock", 1'000'000, false, false},
                              Case{"15.625 ms clock", 15'625'000, false, false},
                              Case{"clock jumps back an hour", 1, false, true}}) {
            SimulatedClock worst(settings.seed + 0x9E3779B97F4A7C15ULL * (c.resolution + c.frozen + 2 * c.jump));
            worst.resolution = c.resolution;
            worst.frozen = c.frozen;
            worst.jumpAt = c.jump ? throws * 3 : -1;
            Seams::SetClock([&worst] { return worst.Read(); });
            WithinThrows(QStringLiteral("3 ") + QLatin1String(c.name), throws, [] {},
                         [&worst] { worst.NextTick(); }, false);
        }
        UseRealGenerator();
        ExactMapping();
    }

    // 5: recurrence, from the long run of section 1.
    AddExact(QStringLiteral("5 recurrence"),
             QStringLiteral("windows of 4 values of r seen twice in %1 draws (1 in 32 kept)").arg(settings.draws),
             QString::number(outcome.repeats), QStringLiteral("0"), outcome.repeats == 0);

    // 6: loaded dice, as 骰子设置 makes them, against their own weights.
    if (faulty.isEmpty())
        AddLoadedDice(std::max<std::int64_t>(settings.draws / 10, 1000));

    // 7: dieharder on the raw stream of the generator under test.
    if (settings.dieharder.isEmpty()) {
        outcome.dieharder.skipped = true;
    } else {
        SimulatedClock again(settings.seed + 1);
        UseGenerator(faulty.isEmpty() ? Uniform() : Faulty(faulty, again));
        outcome.dieharder = RunDieharder(settings.dieharder);
    }
    UseRealGenerator();

    for (const Row &row : rows)
        outcome.pass = outcome.pass && !row.Fails();
    if (outcome.dieharder.failed > 0 || !outcome.dieharder.problems.isEmpty())
        outcome.pass = false;
    return outcome;
}

// The dieharder tests of --dieharder: numbers, or none (an empty list).
std::optional<QStringList> DieharderTests(const QString &tests)
{
    QStringList list;
    if (tests == QLatin1String("none"))
        return list;
    for (const QString &test : tests.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        test.toUInt(&ok);
        if (!ok) {
            std::fprintf(stderr, "vorlat-fairness: --dieharder takes test numbers such as 0,1,2 or none, not \"%s\"\n",
                         qPrintable(tests));
            return std::nullopt;
        }
        list << test;
    }
    if (list.isEmpty()) {
        std::fprintf(stderr, "vorlat-fairness: --dieharder names no test; to skip it, say --dieharder none\n");
        return std::nullopt;
    }
    return list;
}

std::optional<std::uint64_t> Seed(const QString &value)
{
    bool ok = false;
    const std::uint64_t seed = value.toULongLong(&ok);
    if (!ok) {
        std::fprintf(stderr, "vorlat-fairness: --seed must be a whole number from 0 up, not \"%s\"\n",
                     qPrintable(value));
        return std::nullopt;
    }
    return seed;
}

struct Caught {
    QString name;
    QStringList checks;
    Dieharder dieharder;
};

// Each faulty generator at a fifth of the draws and throws (at least past
// 2^24 draws, for the recurrence), with a few dieharder tests: which checks
// catch it.
std::vector<Caught> CheckPlanted(const Settings &settings)
{
    std::vector<Caught> planted;
    Settings brief = settings;
    brief.draws = std::max<std::int64_t>(settings.draws / 5, (std::int64_t(1) << 24) + 1'000'000);
    brief.runs = std::min<std::int64_t>(settings.runs, 50);
    brief.throws = std::max<std::int64_t>(settings.throws / 5, 1000);
    if (!brief.dieharder.isEmpty())
        brief.dieharder = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("15")};
    quiet = true;
    for (const auto &[name, what] : FaultyNames()) {
        std::printf("checking the planted generator %s...\n", qPrintable(name));
        std::fflush(stdout);
        const Outcome caught = CheckGenerator(name, brief);
        Caught c{name, {}, caught.dieharder};
        for (const Row &row : rows)
            if (row.Fails())
                c.checks << row.section + QStringLiteral(": ") + row.what;
        std::printf("  caught by %lld checks and %d dieharder tests\n", static_cast<long long>(c.checks.size()),
                    caught.dieharder.failed);
        planted.push_back(c);
    }
    quiet = false;
    return planted;
}

// What docs/fairness.md is written from.
struct Report {
    const Settings &settings;
    QString faulty;
    double seconds;
    const std::vector<Row> &checked;
    double seenLoading;
    const Outcome &outcome;
    const std::vector<Caught> &planted;
};

// The report's header, the table of checks, and what the checks can and
// cannot see.
void WriteChecks(QTextStream &md, const Report &r)
{
    md << "# Are the dice fair?\n\n"
       << "Written by `make fairness` on "
       << QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm")) << " UTC, on "
       << Machine() << ", in " << Fixed(r.seconds / 60, 1) << " minutes.\n\n"
       << "The command: `" << Command() << "`; the simulated clock started at " << r.settings.seed
       << " (the same checks again: `--seed " << r.settings.seed << "`). "
       << (r.faulty.isEmpty() ? QStringLiteral("Every face is drawn by the program's own `DrawFace`, reseeded "
                                             "from the clock before each draw")
                            : QStringLiteral("The generator is the faulty `") + r.faulty + QStringLiteral("` (") +
                                  FaultyNames().at(r.faulty) + QStringLiteral("), through `DrawFace`"))
       << "; the within-throw checks draw six in a row with the event processing of a tick between them. "
          "A p-value is the chance that fair dice deviate at least this much; the check fails below "
       << QString::number(Threshold, 'g', 2) << ".\n\n"
       << "| Check | Figure | Measured | Expected | p-value |\n|---|---|---|---|---|\n";
    for (const Row &row : r.checked)
        md << "| " << row.section << " | " << row.what << " | " << row.measured << " | " << row.expected << " | "
           << (row.kind == Row::Tested ? QString::number(row.p, 'g', 3)
               : row.kind == Row::Exact ? (row.exactOk ? QStringLiteral("exact") : QStringLiteral("**off**"))
                                        : QStringLiteral("(a figure)"))
           << " |\n";
    md << "\nWhat the checks can see: a face loaded by " << QString::number(r.seenLoading, 'f', 5)
       << " times its fair chance is found half the time by the chi-square of the " << r.settings.draws
       << " draws (a p under " << QString::number(Threshold, 'g', 2)
       << "), from the binomial distribution of that face and the chi-square of the other five. "
          "What they cannot see: a fault that begins after the draws checked here (a generator that goes "
          "wrong only after its first hundred million draws, say), nor a dependence among four or more dice "
          "of a throw whose every three are independent.\n"
          "\nThe mapping of r to a face is as even as a 24-bit r allows: each face gets "
          "2796202 or 2796203 of the 16777216 values, a bias of at most about 1 in "
       << (largestMappingBias > 0 ? Fixed(1 / largestMappingBias / 1e6, 1) : QStringLiteral("4.2"))
       << " million (the faces of 2796202 values; half that for the others). ";
    const MappingTime mapping = TimeToSeeMapping(largestMappingBias);
    if (mapping.draws > 0)
        md << "The reading would call a difference that small 少见 half the time after about "
       << QString::number(mapping.draws, 'g', 2) << " draws: with 6 dice at the standard speed (60 draws a second) about "
       << TwoDigits(mapping.standardYears) << " years of throwing, at 快 (600 a second) about "
       << TwoDigits(mapping.fastYears) << " years; at 立即完成, whose runs draw as fast as the machine "
          "can (the generator alone drew "
       << QString::number(mapping.drawsPerSecond / 1e6, 'f', 0) << " million a second here, a run less), at least "
       << QString::number(mapping.instantDays, 'f', 0)
       << " days of runs back to back, without a pause. Far below the ordinary luck of any run a class makes.";
    md << "\n";
}

// The report's dieharder section, the planted generators and the verdict.
void WriteDieharderAndPlanted(QTextStream &md, const Report &r)
{
    md << "\n## dieharder\n\n";
    if (r.outcome.dieharder.skipped) {
        md << "Skipped (`--dieharder none`).\n";
    } else {
        md << "`dieharder -g 200 -d TEST` on the raw stream of r (24 bits a value), tests "
           << r.settings.dieharder.join(QLatin1Char(',')) << ": " << r.outcome.dieharder.passed << " passed, "
           << r.outcome.dieharder.weak << " weak, " << r.outcome.dieharder.failed
           << " failed. (A weak result is expected now and then of any good generator: dieharder calls a "
              "p-value weak below 0.005.)\n\n";
        for (const QString &problem : r.outcome.dieharder.problems)
            md << "**" << problem << ".**\n\n";
        md << "```\n";
        for (const QString &line : r.outcome.dieharder.lines)
            md << line << "\n";
        md << "```\n";
    }
    if (!r.planted.empty()) {
        md << "\n## Faulty generators: what catches each\n\nEach planted through the same seams, checked "
              "with a fifth of the draws and throws above and dieharder tests 0, 1, 2 and 15; every one "
              "must fail.\n\n| Generator | What is wrong | Checks that fail it | dieharder |\n|---|---|---|---|\n";
        for (const Caught &c : r.planted)
            md << "| `" << c.name << "` | " << FaultyNames().at(c.name) << " | "
               << (c.checks.isEmpty() ? QStringLiteral("**none**") : c.checks.join(QStringLiteral("; ")))
               << " | "
               << (c.dieharder.skipped ? QStringLiteral("skipped")
                                       : QStringLiteral("%1 of %2 failed")
                                             .arg(c.dieharder.failed)
                                             .arg(c.dieharder.passed + c.dieharder.weak + c.dieharder.failed))
               << " |\n";
    }
    md << "\nVerdict: " << (r.outcome.pass ? "**fair** by every check." : "**a check failed.**") << "\n";
}

// The generators --generator takes, for --help.
QString GeneratorHelp()
{
    QStringList generators;
    for (const auto &[name, what] : FaultyNames())
        generators << name + QStringLiteral(" (") + what + QLatin1Char(')');
    return QStringLiteral("check a faulty generator instead: ") + generators.join(QStringLiteral(", "));
}

// The command line's options.
struct Options {
    QCommandLineOption out{QStringLiteral("out"), QStringLiteral("the report (Markdown)"), QStringLiteral("FILE")};
    QCommandLineOption draws{QStringLiteral("draws"), QStringLiteral("draws of the long run"), QStringLiteral("N"),
                             QStringLiteral("100000000")};
    QCommandLineOption runs{QStringLiteral("runs"), QStringLiteral("shorter runs"), QStringLiteral("N"),
                            QStringLiteral("200")};
    QCommandLineOption runDraws{QStringLiteral("run-draws"), QStringLiteral("draws of each"), QStringLiteral("N"),
                                QStringLiteral("1000000")};
    QCommandLineOption throws{QStringLiteral("throws"),
                              QStringLiteral("throws of six dice for the within-throw checks"), QStringLiteral("N"),
                              QStringLiteral("1000000")};
    QCommandLineOption dieharder{QStringLiteral("dieharder"),
                                 QStringLiteral("dieharder tests (comma-separated numbers) or none"),
                                 QStringLiteral("TESTS"),
                                 QStringLiteral("0,1,2,3,8,9,10,11,12,13,15,16,17,100,101,102,202")};
    QCommandLineOption generator{QStringLiteral("generator"), GeneratorHelp(), QStringLiteral("NAME")};
    QCommandLineOption seed{QStringLiteral("seed"),
                            QStringLiteral("start of the simulated clock (default: the real clock)"),
                            QStringLiteral("N")};
    QCommandLineOption planted{QStringLiteral("planted"),
                               QStringLiteral("also check every faulty generator briefly, and report which checks caught each")};
};

} // namespace


int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Checks that the program's dice are fair."));
    parser.addHelpOption();
    const Options options;
    parser.addOptions({options.out, options.draws, options.runs, options.runDraws, options.throws, options.dieharder,
                       options.generator, options.seed, options.planted});
    parser.process(app);

    const QString faulty = parser.value(options.generator);
    if (!faulty.isEmpty() && !FaultyNames().count(faulty)) {
        std::fprintf(stderr, "vorlat-fairness: no generator %s; there are:\n", qPrintable(faulty));
        for (const auto &[name, what] : FaultyNames())
            std::fprintf(stderr, "  %s: %s\n", qPrintable(name), qPrintable(what));
        return 2;
    }
    Settings settings;
    const auto draws = Count(parser, options.draws, 1000, std::int64_t(1) << 40);
    const auto runs = Count(parser, options.runs, 10, 100000);
    const auto runDraws = Count(parser, options.runDraws, 100, std::int64_t(1) << 40);
    const auto throws = Count(parser, options.throws, 1000, std::int64_t(1) << 36);
    if (!draws || !runs || !runDraws || !throws)
        return 2;
    settings.draws = *draws;
    settings.runs = *runs;
    settings.runDraws = *runDraws;
    settings.throws = *throws;
    const std::optional<QStringList> dieharder = DieharderTests(parser.value(options.dieharder));
    const std::optional<std::uint64_t> seed =
        parser.isSet(options.seed) ? Seed(parser.value(options.seed)) : std::optional(Seams::SystemClock());
    if (!dieharder || !seed)
        return 2;
    settings.dieharder = *dieharder;
    settings.seed = *seed;
    std::printf("seed %llu (repeat this run with --seed %llu)\n", static_cast<unsigned long long>(settings.seed),
                static_cast<unsigned long long>(settings.seed));
    const auto started = std::chrono::steady_clock::now();

    const Outcome outcome = CheckGenerator(faulty, settings);
    const std::vector<Row> checked = rows;
    const double seenLoading = SmallestSeenLoading(settings.draws);
    std::printf("a face loaded by %.5gx is found half the time by the chi-square of %lld draws\n", seenLoading,
                static_cast<long long>(settings.draws));

    const std::vector<Caught> planted = parser.isSet(options.planted) ? CheckPlanted(settings) : std::vector<Caught>();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const QString out = parser.value(options.out);
    if (!out.isEmpty()) {
        QFile file(out);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "vorlat-fairness: cannot write %s\n", qPrintable(out));
            return 2;
        }
        QTextStream md(&file);
        const Report report{settings, faulty, seconds, checked, seenLoading, outcome, planted};
        WriteChecks(md, report);
        WriteDieharderAndPlanted(md, report);
    }
    bool plantedMissed = false;
    for (const Caught &c : planted)
        if (c.checks.isEmpty() && c.dieharder.failed == 0) {
            std::printf("THE PLANTED GENERATOR %s WAS NOT CAUGHT\n", qPrintable(c.name));
            plantedMissed = true;
        }
    std::printf("%s in %.0f s\n", outcome.pass ? "fair by every check" : "A CHECK FAILED", seconds);
    return outcome.pass && !plantedMissed ? 0 : 1;
}
