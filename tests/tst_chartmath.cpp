// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The numbers behind the chart's pictures and readings, with no window: the
// exact sum distribution, chi-square p-values and the words the reading gives
// them, the fair band and funnels, the axes, the run's history, and how many
// throws catch a loaded die, each claim checked on simulated runs of the
// program's own draws.

#include "core/chartmath.h"
#include "core/loading.h"
#include "core/module1.h"
#include "core/runhistory.h"
#include "tests/support/qtest.h"
#include "tests/support/state.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

using namespace Module1;

namespace {

// Runs of n throws each of the program's own loaded draw for die: the share
// of them that the reading calls rare ("少见"). each, if given, sees every
// run's reading and whether it was rare.
double RareShare(const Loading::Die &die, std::int64_t n, int runs,
                 const std::function<void(const ChartMath::Fairness &, bool)> &each = {})
{
    const auto bounds = Loading::Bounds(die);
    int caught = 0;
    for (int r = 0; r < runs; ++r) {
        std::array<std::int64_t, 6> counts{};
        for (std::int64_t t = 0; t < n; ++t)
            ++counts[std::size_t(Loading::Draw(bounds) - 1)];
        const ChartMath::Fairness f = ChartMath::FairnessOf(counts);
        const QString plain = ChartMath::FairnessText(f).plain;
        const bool rare = plain.contains(QStringLiteral("少见")) && !plain.contains(QStringLiteral("很平常"));
        caught += rare;
        if (each)
            each(f, rare);
    }
    return double(caught) / runs;
}

} // namespace

class TestChartMath : public QObject {
    Q_OBJECT

private slots:
    void init() { RunFixture::RepeatableDraws(); }
    void cleanup() { RunFixture::StartState(); }

    void sumWaysMatchEnumeration_data();
    void sumWaysMatchEnumeration();
    void chiSquareMatchesTables_data();
    void chiSquareMatchesTables();
    void fairnessReading_data();
    void fairnessReading();
    void readingFollowsTheShownP_data();
    void readingFollowsTheShownP();
    void oneOfSeveralFairDiceLooksLopsided();
    void fairRunsReadEachStepAsOftenAsSaid();
    void decisiveWordsHoldForFairDice();
    void readingInRunsOfAHundred_data();
    void readingInRunsOfAHundred();
    void wordsAndNumbersAgree();
    void throwsToRevealALoadedDie_data();
    void throwsToRevealALoadedDie();
    void sumsJudgedAgainstExactChances();
    void exactTailAgainstEveryOutcome();
    void shortRunsSayTheirTrueChance_data();
    void shortRunsSayTheirTrueChance();
    void fairBand();
    void fairBandHoldsAllSixBars_data();
    void fairBandHoldsAllSixBars();
    void funnelHoldsAllSixLines_data();
    void funnelHoldsAllSixLines();
    void meanFunnelHolds_data();
    void meanFunnelHolds();
    void niceAxis_data();
    void niceAxis();
    void historyIsBoundedAndExact();
    void historyRefusesBadThrows();
    void throwsToCatchTheLoadedDie();
    void throwsToCatchADieOfOwnWeights_data();
    void throwsToCatchADieOfOwnWeights();
    void simulatedChanceAgreesWithExact();
    void revealNeverBelowTheJudgingRule_data();
    void revealNeverBelowTheJudgingRule();
    void nearFairDiceAreToldAtOnce_data();
    void nearFairDiceAreToldAtOnce();
};

void TestChartMath::sumWaysMatchEnumeration_data()
{
    QTest::addColumn<int>("dice");
    for (int dice = 1; dice <= 6; ++dice)
        QTest::addRow("%d dice", dice) << dice;
}

// Every one of the 6^n outcomes, counted by its total.
void TestChartMath::sumWaysMatchEnumeration()
{
    QFETCH(int, dice);
    std::map<int, std::uint64_t> counted;
    std::uint64_t outcomes = 0;
    std::vector<int> faces(std::size_t(dice), 1);
    for (;;) {
        int total = 0;
        for (int f : faces)
            total += f;
        ++counted[total];
        ++outcomes;
        int d = 0;
        while (d < dice && faces[std::size_t(d)] == 6)
            faces[std::size_t(d++)] = 1;
        if (d == dice)
            break;
        ++faces[std::size_t(d)];
    }
    QCOMPARE(ChartMath::Outcomes(dice), outcomes);
    const std::vector<std::uint64_t> ways = ChartMath::SumWays(dice);
    QCOMPARE(int(ways.size()), 5 * dice + 1);
    std::uint64_t sum = 0;
    for (int total = dice; total <= 6 * dice; ++total) {
        QCOMPARE(ways[std::size_t(total - dice)], counted[total]);
        sum += ways[std::size_t(total - dice)];
    }
    QCOMPARE(sum, outcomes);
}

void TestChartMath::chiSquareMatchesTables_data()
{
    // The critical values of the published chi-square tables.
    QTest::addColumn<double>("statistic");
    QTest::addColumn<int>("df");
    QTest::addColumn<double>("p");
    QTest::newRow("5 df, 5%") << 11.0705 << 5 << 0.05;
    QTest::newRow("5 df, 1%") << 15.0863 << 5 << 0.01;
    QTest::newRow("5 df, 10%") << 9.2364 << 5 << 0.10;
    QTest::newRow("5 df, 95%") << 1.1455 << 5 << 0.95;
    QTest::newRow("1 df, 5%") << 3.8415 << 1 << 0.05;
    QTest::newRow("nothing off") << 0.0 << 5 << 1.0;
}

void TestChartMath::chiSquareMatchesTables()
{
    QFETCH(double, statistic);
    QFETCH(int, df);
    QFETCH(double, p);
    QVERIFY2(std::abs(ChartMath::ChiSquareUpperTail(statistic, df) - p) < 1e-4,
             qPrintable(QString::number(ChartMath::ChiSquareUpperTail(statistic, df), 'g', 8)));
}

void TestChartMath::fairnessReading_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<double>("statistic");
    QTest::addColumn<bool>("judged");
    QTest::addColumn<QString>("says");
    QTest::newRow("even") << QList<int>{10, 10, 10, 10, 10, 10} << 0.0 << true << QStringLiteral("很平常");
    // 29 throws: under 5 expected per face.
    QTest::newRow("too short") << QList<int>{5, 5, 5, 5, 5, 4} << 0.172414 << false
                               << QStringLiteral("太少");
    QTest::newRow("30 throws, judged") << QList<int>{5, 5, 5, 5, 5, 5} << 0.0 << true
                                       << QStringLiteral("很平常");
    // 60 throws, 10 expected of each: chi-square 10.4, p = 0.065, just over
    // the line; 13.0, p = 0.023, under it but not under 1%.
    QTest::newRow("p just over 0.05") << QList<int>{4, 6, 10, 10, 14, 16} << 10.4 << true
                                      << QStringLiteral("很平常");
    QTest::newRow("p between 0.01 and 0.05") << QList<int>{3, 6, 10, 10, 14, 17} << 13.0 << true
                                             << QStringLiteral("公平的骰子每抛 60 次算一组，1000 组里只有大约 23 组");
    // 60 throws, all sixes: 5 x 10^2 / 10 + 50^2 / 10.
    QTest::newRow("lopsided") << QList<int>{0, 0, 0, 0, 0, 60} << 300.0 << true
                              << QStringLiteral("公平的骰子每抛 60 次算一组，100 万组里也不到 1 组");
}

void TestChartMath::fairnessReading()
{
    QFETCH(QList<int>, counts);
    QFETCH(double, statistic);
    QFETCH(bool, judged);
    QFETCH(QString, says);
    std::array<std::int64_t, 6> c{};
    for (int f = 0; f < 6; ++f)
        c[std::size_t(f)] = counts[f];
    const ChartMath::Fairness fairness = ChartMath::FairnessOf(c);
    QVERIFY2(std::abs(fairness.statistic - statistic) < 1e-4, qPrintable(QString::number(fairness.statistic)));
    QCOMPARE(fairness.degreesOfFreedom, 5);
    QCOMPARE(fairness.judged, judged);
    const QString text = ChartMath::FairnessText(fairness).plain;
    QVERIFY2(text.contains(says), qPrintable(text));
}

void TestChartMath::readingFollowsTheShownP_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("ordinary");
    QTest::newRow("0.0494") << 0.0494 << "p = 0.049" << false;
    QTest::newRow("0.0496, shown as 0.050") << 0.0496 << "p = 0.050" << true;
    QTest::newRow("0.0499, shown as 0.050") << 0.0499 << "p = 0.050" << true;
    QTest::newRow("0.0504") << 0.0504 << "p = 0.050" << true;
    QTest::newRow("0.0009") << 0.0009 << "p < 0.001" << false;
}

// Near the 5% line the sentence goes with the p the reading shows.
void TestChartMath::readingFollowsTheShownP()
{
    QFETCH(double, p);
    QFETCH(QString, shown);
    QFETCH(bool, ordinary);
    ChartMath::Fairness fairness;
    fairness.throws = 600;
    fairness.statistic = 11.07;
    fairness.p = p;
    fairness.judged = true;
    const ChartMath::Reading reading = ChartMath::FairnessText(fairness);
    QVERIFY2(reading.details.contains(shown), qPrintable(reading.details));
    QCOMPARE(reading.plain.contains(QStringLiteral("很平常")), ordinary);
}

// What the reading says of a run of several dice, checked on fair runs of
// the program's own dice: in about 1 - 0.95^6 = 26% of runs of 6 dice, at
// least one die reads under 5%. 2000 runs of 300 throws, 3 standard errors.
void TestChartMath::oneOfSeveralFairDiceLooksLopsided()
{
    constexpr int runs = 2000;
    constexpr double asFar = 0.01;   // a die as far off as p = 0.01 says
    int some = 0, someAsFar = 0;
    for (int r = 0; r < runs; ++r) {
        std::array<std::array<std::int64_t, 6>, 6> counts{};
        for (int t = 0; t < 300; ++t)
            for (auto &die : counts)
                ++die[std::size_t(DrawFace() - 1)];
        some += std::any_of(counts.begin(), counts.end(), [](const auto &die) {
            return !ChartMath::FairnessText(ChartMath::FairnessOf(die)).plain.contains(QStringLiteral("很平常"));
        });
        someAsFar += std::any_of(counts.begin(), counts.end(),
                                 [](const auto &die) { return ChartMath::FairnessOf(die).p <= asFar; });
    }
    for (const auto &[seenRuns, expected] : {std::pair{some, ChartMath::AnyDieRareChance(6)},
                                             std::pair{someAsFar, ChartMath::AnyDieAsFarChance(asFar, 6)}}) {
        // 3 standard errors, and a point for the chi-square's whole counts
        // (a fair die of 300 throws reads under 5% a little less often).
        const double seen = double(seenRuns) / runs;
        QVERIFY2(std::abs(seen - expected) < 3 * std::sqrt(expected * (1 - expected) / runs) + 0.01,
                 qPrintable(QStringLiteral("%1 against %2").arg(seen).arg(expected)));
    }

    // Said from this die's own p, beside the chance that any of them reads
    // rare; only where this die reads rare.
    ChartMath::Fairness rare;
    rare.throws = 300;
    rare.statistic = 12;
    rare.p = 0.035;
    rare.judged = true;
    QVERIFY2(ChartMath::FairnessText(rare, 6).plain.endsWith(
                 QStringLiteral("这一轮有 6 枚骰子：即使都是公平的，其中至少一枚偏得这么远的机会也有约 19%"
                                "（至少一枚显得“少见”的机会约 26%）。")),
             qPrintable(ChartMath::FairnessText(rare, 6).plain));
    // A small chance in the words of a small one: "只有", "还不到".
    rare.p = 0.0009;
    QVERIFY2(ChartMath::FairnessText(rare, 6).plain.contains(QStringLiteral("偏得这么远的机会只有约 0.5%")),
             qPrintable(ChartMath::FairnessText(rare, 6).plain));
    rare.p = 1e-6;
    QVERIFY2(ChartMath::FairnessText(rare, 6).plain.contains(QStringLiteral("偏得这么远的机会还不到 0.1%（")),
             qPrintable(ChartMath::FairnessText(rare, 6).plain));
    QVERIFY(!ChartMath::FairnessText(rare, 1).plain.contains(QStringLiteral("枚骰子：")));
    rare.p = 0.5;
    QVERIFY(!ChartMath::FairnessText(rare, 6).plain.contains(QStringLiteral("枚骰子：")));
}

// The steps' words promise how often fair dice get them: 很平常 in 95% of
// runs, 少见 in 4.9% (from 1 in 1000 to 5 in 100), 非常少见 in 0.1%. On 20000
// fair runs of 120 throws of the program's own dice (3 standard errors and
// a tenth of a point for the chi-square's whole counts).
void TestChartMath::fairRunsReadEachStepAsOftenAsSaid()
{
    constexpr int runs = 20000;
    std::array<int, 3> steps{};
    for (int r = 0; r < runs; ++r) {
        std::array<std::int64_t, 6> counts{};
        for (int t = 0; t < 120; ++t)
            ++counts[std::size_t(DrawFace() - 1)];
        const QString plain = ChartMath::FairnessText(ChartMath::FairnessOf(counts)).plain;
        ++steps[plain.contains(QStringLiteral("这很平常")) ? 0 : plain.contains(QStringLiteral("非常少见")) ? 2 : 1];
    }
    const std::array<double, 3> said{1 - ChartMath::RareP, ChartMath::RareP - ChartMath::VeryRareP, ChartMath::VeryRareP};
    for (std::size_t k = 0; k < 3; ++k) {
        const double seen = double(steps[k]) / runs;
        QVERIFY2(std::abs(seen - said[k]) < 3 * std::sqrt(said[k] * (1 - said[k]) / runs) + 0.001,
                 qPrintable(QStringLiteral("step %1: %2 of runs, said %3").arg(k).arg(seen).arg(said[k])));
    }
}

// What the words past 1 in 1000 promise of fair dice, on fair runs of the
// program's own dice at the shortest judged length and a longer one: "1 万组
// 里也不到 1 组" (or further) in at most 1 run of 10,000, "100 万组" in at
// most 1 of a million (so in none of these), within 3 standard errors of
// the bound.
void TestChartMath::decisiveWordsHoldForFairDice()
{
    constexpr int runs = 300000;
    for (const int throws : {30, 120}) {
        int tenThousand = 0, million = 0;
        for (int r = 0; r < runs; ++r) {
            std::array<std::int64_t, 6> counts{};
            for (int t = 0; t < throws; ++t)
                ++counts[std::size_t(DrawFace() - 1)];
            const ChartMath::Fairness fairness = ChartMath::FairnessOf(counts);
            if (fairness.p >= ChartMath::TenThousandthP)
                continue;
            const QString plain = ChartMath::FairnessText(fairness).plain;
            tenThousand += plain.contains(QStringLiteral("1 万组里也不到 1 组")) || plain.contains(QStringLiteral("100 万组里也不到 1 组"));
            million += plain.contains(QStringLiteral("100 万组里也不到 1 组"));
        }
        const double most = ChartMath::TenThousandthP * runs + 3 * std::sqrt(ChartMath::TenThousandthP * runs);
        QVERIFY2(tenThousand <= most, qPrintable(QStringLiteral("%1 throws: %2 of %3 fair runs read past 1 in 10,000")
                                                     .arg(throws).arg(tenThousand).arg(runs)));
        QVERIFY2(million <= 1, qPrintable(QStringLiteral("%1 throws: %2 fair runs read past 1 in a million").arg(throws).arg(million)));
    }
}

void TestChartMath::readingInRunsOfAHundred_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<int>("evidence");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("andThen");
    const QString common = QStringLiteral("这很平常，看不出这枚骰子不公平。但这不能证明它公平：一个点数的机会是其他点数 "
                                          "1.1 倍的骰子，要抛约 9700 次才容易看出来。");
    const QString rare = QStringLiteral("这样的结果少见，骰子可能不公平。但公平的骰子偶尔也会这样：再抛一轮，看看是否还这样。");
    const QString veryRare = QStringLiteral("这样的结果非常少见：公平的骰子几乎不会这样，这枚骰子很可能不公平。");
    const QString decisive = QStringLiteral("这样的结果非常少见：公平的骰子几乎不可能这样，这枚骰子几乎一定不公平。");
    const auto row = [](const char *name, double p, ChartMath::Evidence evidence, const QString &says,
                        const QString &andThen) {
        QTest::newRow(name) << p << int(evidence) << says << andThen;
    };
    using E = ChartMath::Evidence;
    row("0.48", 0.48, E::Common, QStringLiteral("100 组里大约有 48 组，"), common);
    row("0.0501", 0.0501, E::Common, QStringLiteral("100 组里大约有 5 组，"), common);
    // Shown as 0.050: the same words as 0.050 itself, never "rare".
    row("0.0496", 0.0496, E::Common, QStringLiteral("100 组里大约有 5 组，"), common);
    row("0.0494", 0.0494, E::Rare, QStringLiteral("1000 组里只有大约 49 组，"), rare);
    row("0.023", 0.023, E::Rare, QStringLiteral("1000 组里只有大约 23 组，"), rare);
    row("0.001", 0.001, E::Rare, QStringLiteral("1000 组里只有大约 1 组，"), rare);
    row("0.0009", 0.0009, E::VeryRare, QStringLiteral("1000 组里还不到 1 组，"), veryRare);
    row("0.0001", 0.0001, E::VeryRare, QStringLiteral("1000 组里还不到 1 组，"), veryRare);
    // Past 1 in 1000 in larger groups, and past 1 in a million all but sure.
    row("0.00009", 0.00009, E::VeryRare, QStringLiteral("1 万组里也不到 1 组，"), veryRare);
    row("1e-6", 1e-6, E::VeryRare, QStringLiteral("1 万组里也不到 1 组，"), veryRare);
    row("3.7e-10 (a die loaded 2 x, 600 throws)", 3.7e-10, E::VeryRare, QStringLiteral("100 万组里也不到 1 组，"), decisive);
    row("1e-231 (a chi-square of 1084)", 1e-231, E::VeryRare, QStringLiteral("100 万组里也不到 1 组，"), decisive);
    row("0", 0.0, E::VeryRare, QStringLiteral("100 万组里也不到 1 组，"), decisive);
}

// The plain sentence leads, in groups of a hundred (or a thousand) of the
// same length, in the words of its evidence: plain about a clear result,
// careful about a weak one, the hedge only where it is true.
void TestChartMath::readingInRunsOfAHundred()
{
    QFETCH(double, p);
    QFETCH(int, evidence);
    QFETCH(QString, says);
    QFETCH(QString, andThen);
    QCOMPARE(int(ChartMath::EvidenceOf(p)), evidence);
    ChartMath::Fairness fairness;
    fairness.throws = 600;
    fairness.statistic = 5;
    fairness.p = p;
    fairness.judged = true;
    const ChartMath::Reading reading = ChartMath::FairnessText(fairness);
    QVERIFY2(reading.plain.startsWith(QStringLiteral("每个点数预期出现 100 次。公平的骰子每抛 600 次算一组，")),
             qPrintable(reading.plain));
    QVERIFY2(reading.plain.contains(says + QStringLiteral("各点数的次数离预期这么远，甚至更远。")), qPrintable(reading.plain));
    QVERIFY2(reading.plain.endsWith(andThen), qPrintable(reading.plain));
    QVERIFY(!reading.Whole().contains(QStringLiteral("公平吗")));
    QVERIFY2(reading.details.startsWith(QStringLiteral("卡方检验：卡方值 5.00，自由度 5，p ")),
             qPrintable(reading.details));
    // The p as a bound at the steps of the groups.
    const QString bound = p >= 0.001 ? QStringLiteral("p = %1。").arg(p, 0, 'f', 3)
                        : p >= ChartMath::TenThousandthP ? QStringLiteral("p < 0.001。")
                        : p >= ChartMath::MillionthP     ? QStringLiteral("p < 0.0001。")
                                     : QStringLiteral("p < 0.000001。");
    QVERIFY2(reading.details.endsWith(bound), qPrintable(reading.details));
    // Counts as counts.
    fairness.throws = 100;
    QVERIFY(ChartMath::FairnessText(fairness).plain.startsWith(QStringLiteral("每个点数预期出现约 17 次。")));
}

// Over every p, the number said and the words agree: "100 组里大约有 k 组"
// with k of 5 or more is always 很平常, "1000 组里只有大约 m 组" with m under
// 50 always 少见, "不到 1 组" always 非常少见.
void TestChartMath::wordsAndNumbersAgree()
{
    ChartMath::Fairness fairness;
    fairness.throws = 600;
    fairness.judged = true;
    const QRegularExpression inHundred(QStringLiteral("100 组里大约有 (\\d+) 组"));
    const QRegularExpression inThousand(QStringLiteral("1000 组里只有大约 (\\d+) 组"));
    for (int k = 0; k <= 200000; ++k) {
        fairness.p = k == 0 ? 1e-12 : std::pow(10.0, -6.0 + 6.0 * k / 200000);
        const QString plain = ChartMath::FairnessText(fairness).plain;
        const QRegularExpressionMatch hundred = inHundred.match(plain), thousand = inThousand.match(plain);
        if (hundred.hasMatch()) {
            QVERIFY2(hundred.captured(1).toInt() >= 5 && plain.contains(QStringLiteral("这很平常")), qPrintable(plain));
        } else if (thousand.hasMatch()) {
            const int m = thousand.captured(1).toInt();
            QVERIFY2(m >= 1 && m < 50 && plain.contains(QStringLiteral("这样的结果少见")), qPrintable(plain));
        } else {
            // The group said is one the p is under: 1000, 1 万, 100 万.
            const double under = plain.contains(QStringLiteral("100 万组里也不到 1 组")) ? ChartMath::MillionthP
                               : plain.contains(QStringLiteral("1 万组里也不到 1 组"))   ? ChartMath::TenThousandthP
                               : plain.contains(QStringLiteral("1000 组里还不到 1 组")) ? 1e-3
                                                                                         : -1;
            QVERIFY2(fairness.p < under && plain.contains(QStringLiteral("非常少见")), qPrintable(plain));
        }
    }
}

void TestChartMath::throwsToRevealALoadedDie_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("runs");
    QTest::newRow("1.1x") << 1.1 << 600;
    QTest::newRow("1.25x") << 1.25 << 1500;
    QTest::newRow("1.5x") << 1.5 << 3000;
    QTest::newRow("2x") << 2.0 << 3000;
}

// The throws the reading says it takes to catch a loaded die, checked on runs
// of a die loaded so: at that many throws about Power of the runs read
// "rare", and at a sixth fewer clearly fewer do (so it is not far too many).
// 3 standard errors.
void TestChartMath::throwsToRevealALoadedDie()
{
    QFETCH(double, factor);
    QFETCH(int, runs);
    const double loaded = factor / (factor + 5);   // factor times as likely as each other face
    std::discrete_distribution<int> face{loaded, (1 - loaded) / 5, (1 - loaded) / 5, (1 - loaded) / 5,
                                         (1 - loaded) / 5, (1 - loaded) / 5};
    std::mt19937_64 random(std::uint64_t(factor * 1000));
    const auto caught = [&](std::int64_t throws) {
        int rare = 0;
        for (int r = 0; r < runs; ++r) {
            std::array<std::int64_t, 6> counts{};
            for (std::int64_t t = 0; t < throws; ++t)
                ++counts[std::size_t(face(random))];
            rare += !ChartMath::FairnessText(ChartMath::FairnessOf(counts)).plain.contains(QStringLiteral("很平常"));
        }
        return double(rare) / runs;
    };
    const std::int64_t n = ChartMath::ThrowsToReveal(loaded).throws;
    const double error = 3 * std::sqrt(0.16 / runs);
    const double atN = caught(n);
    QVERIFY2(std::abs(atN - ChartMath::Power) < error,
             qPrintable(QStringLiteral("%1 throws caught it in %2 of runs").arg(n).arg(atN)));
    QVERIFY2(std::abs(ChartMath::ChanceToReveal(loaded, n) - atN) < error,
             qPrintable(QStringLiteral("%1 against %2").arg(ChartMath::ChanceToReveal(loaded, n)).arg(atN)));
    const double fewer = caught(n * 5 / 6);
    QVERIFY2(fewer < ChartMath::Power - error / 2,
             qPrintable(QStringLiteral("%1 throws caught it in %2 of runs").arg(n * 5 / 6).arg(fewer)));
}

// The sums' chi-square pools the totals in order from the lowest until each
// pool is expected 5 times, what is left at the top joining the last pool:
// two dice, every outcome once (36 throws), make the pools 2-4, 5-6, 7, 8
// and 9-12, and match the exact chances perfectly; 36 twelves are all in the
// last pool (expected 10), none dropped: 6 + 9 + 6 + 5 + 26^2 / 10. On fair runs of 3 of the program's dice (200
// throws) the sums read "rare" in about 5% of runs, as the words say.
void TestChartMath::sumsJudgedAgainstExactChances()
{
    const std::vector<std::int64_t> perfect{1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1};   // totals 2 to 12
    const ChartMath::Fairness exact = ChartMath::SumFairnessOf(perfect, 2);
    QVERIFY(exact.judged);
    QCOMPARE(exact.degreesOfFreedom, 4);
    QCOMPARE(exact.statistic, 0.0);
    QVERIFY2(ChartMath::SumFairnessText(exact).plain.startsWith(
                 QStringLiteral("公平的骰子一起抛 36 次算一组，100 组里大约有 100 组，点数之和的次数离理论概率给出的预期这么远")),
             qPrintable(ChartMath::SumFairnessText(exact).plain));
    const ChartMath::Fairness twelves =
        ChartMath::SumFairnessOf(std::vector<std::int64_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 36}, 2);
    QCOMPARE(twelves.degreesOfFreedom, 4);
    QVERIFY2(std::abs(twelves.statistic - 93.6) < 1e-9, qPrintable(QString::number(twelves.statistic)));
    QVERIFY(ChartMath::SumFairnessText(twelves).details.contains(QStringLiteral("从最小的起按顺序分组")));
    QVERIFY(!ChartMath::SumFairnessOf(std::vector<std::int64_t>{0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0}, 2).judged);
    // All 36 throws on 7: the one pool that is not empty is far off.
    const std::vector<std::int64_t> sevens{0, 0, 0, 0, 0, 36, 0, 0, 0, 0, 0};
    const ChartMath::Fairness lopsided = ChartMath::SumFairnessOf(sevens, 2);
    QVERIFY(lopsided.p < ChartMath::MillionthP);
    QVERIFY(ChartMath::SumFairnessText(lopsided).plain.contains(QStringLiteral("100 万组里也不到 1 组")));
    QVERIFY(ChartMath::SumFairnessText(lopsided).plain.contains(QStringLiteral("骰子几乎一定不公平")));

    constexpr int runs = 2000;
    int rare = 0;
    for (int r = 0; r < runs; ++r) {
        std::vector<std::int64_t> sums(16, 0);   // totals 3 to 18
        for (int t = 0; t < 200; ++t)
            ++sums[std::size_t(DrawFace() + DrawFace() + DrawFace() - 3)];
        rare += ChartMath::SumFairnessText(ChartMath::SumFairnessOf(sums, 3)).plain.contains(QStringLiteral("少见"));
    }
    const double seen = double(rare) / runs;
    QVERIFY2(std::abs(seen - ChartMath::RareP) < 3 * std::sqrt(ChartMath::RareP * (1 - ChartMath::RareP) / runs) + 0.01,
             qPrintable(QString::number(seen)));
}

// The exact tail against a plain count over every outcome, by another road:
// the distribution of the sum of squares of six faces, face by face (a dense
// table, too slow for the window but plain). Two cells of 1/2 are the
// binomial: 10 throws as far as 8 to 2 or further, 2 x 56/1024.
void TestChartMath::exactTailAgainstEveryOutcome()
{
    for (const std::int64_t n : {30, 47, 60}) {
        std::vector<std::vector<double>> ways(std::size_t(n) + 1, std::vector<double>(std::size_t(n * n) + 1, 0));
        ways[0][0] = 1;
        for (int face = 0; face < 6; ++face) {
            std::vector<std::vector<double>> next(ways.size(), std::vector<double>(ways[0].size(), 0));
            for (std::int64_t used = 0; used <= n; ++used)
                for (std::int64_t squares = 0; squares <= n * n; ++squares)
                    if (const double w = ways[std::size_t(used)][std::size_t(squares)]; w > 0)
                        for (std::int64_t c = 0; used + c <= n && squares + c * c <= n * n; ++c)
                            next[std::size_t(used + c)][std::size_t(squares + c * c)] +=
                                w * std::exp(double(c) * std::log(1.0 / 6) - std::lgamma(double(c) + 1));
            ways = std::move(next);
        }
        constexpr std::array<double, 6> faces{1.0 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6};
        for (const std::int64_t squares : {n * n / 6 + 6, n * n / 6 + 3 * n, n * n / 6 + 4 * n}) {
            double tail = 0;
            for (std::int64_t s = squares; s <= n * n; ++s)
                tail += ways[std::size_t(n)][std::size_t(s)] * std::exp(std::lgamma(double(n) + 1));
            const double statistic = 6.0 * double(squares) / double(n) - double(n);
            const std::optional<double> exact = ChartMath::ExactChiSquareTail(n, faces, statistic);
            QVERIFY(exact);
            QVERIFY2(std::abs(*exact - tail) < 1e-9 * std::max(tail, 1e-3),
                     qPrintable(QStringLiteral("%1 throws, chi-square %2: %3 against %4")
                                    .arg(n).arg(statistic).arg(*exact).arg(tail)));
        }
    }
    constexpr std::array<double, 2> halves{0.5, 0.5};
    QCOMPARE(ChartMath::ExactChiSquareTail(10, halves, 3.6).value_or(-1), 2 * 56.0 / 1024);
    // Long runs are left to the chi-square distribution, and said so.
    constexpr std::array<double, 6> faces{1.0 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6};
    QVERIFY(!ChartMath::ExactChiSquareTail(600, faces, 3));
    QVERIFY(ChartMath::FairnessOf({5, 5, 5, 5, 5, 5}).exact);
    QVERIFY(ChartMath::FairnessText(ChartMath::FairnessOf({5, 5, 5, 5, 5, 9})).details.contains(QStringLiteral("精确")));
    QVERIFY(!ChartMath::FairnessText(ChartMath::FairnessOf({100, 100, 100, 100, 100, 101})).details.contains(QStringLiteral("精确")));
}

// What a short run's reading says, "100 组里大约有 k 组" deviating as far or
// further, checked on fair runs of the program's own dice: of the runs whose
// p is said at most a, about a are (p is what its words say). 20,000 runs,
// 4 standard errors; the chi-square table's p was off by up to 5 in 100
// here, 3 to 4 times that.
void TestChartMath::shortRunsSayTheirTrueChance_data()
{
    QTest::addColumn<int>("dice");   // 1: a die's faces; more: the sums of that many
    QTest::addColumn<int>("throws");
    QTest::newRow("one die, 30 throws") << 1 << 30;
    QTest::newRow("one die, 45 throws") << 1 << 45;
    QTest::newRow("3 dice' sums, 10 throws") << 3 << 10;
    QTest::newRow("5 dice' sums, 10 throws") << 5 << 10;
    QTest::newRow("2 dice' sums, 30 throws") << 2 << 30;
}

void TestChartMath::shortRunsSayTheirTrueChance()
{
    QFETCH(int, dice);
    QFETCH(int, throws);
    // The program's draw from a clock that moves on a microsecond a draw:
    // the same runs every time, so that 30 comparisons at 4 standard
    // errors cannot fail by chance (cleanup() gives the real clock back).
    std::uint64_t now = 20270103ULL * 1000000000ULL;
    Seams::SetClock([&now] { return now += 1000; });
    constexpr int runs = 20000;
    std::vector<double> said;
    for (int r = 0; r < runs; ++r) {
        ChartMath::Fairness fairness;
        if (dice == 1) {
            std::array<std::int64_t, 6> counts{};
            for (int t = 0; t < throws; ++t)
                ++counts[std::size_t(DrawFace() - 1)];
            fairness = ChartMath::FairnessOf(counts);
        } else {
            std::vector<std::int64_t> sums(std::size_t(5 * dice + 1), 0);
            for (int t = 0; t < throws; ++t) {
                int total = 0;
                for (int d = 0; d < dice; ++d)
                    total += DrawFace();
                ++sums[std::size_t(total - dice)];
            }
            fairness = ChartMath::SumFairnessOf(sums, dice);
        }
        QVERIFY(fairness.judged && fairness.exact);
        said.push_back(fairness.p);
    }
    std::sort(said.begin(), said.end());
    int checked = 0;
    for (const double a : {0.05, 0.15, 0.3, 0.5, 0.7, 0.9}) {
        // The p said nearest under a, as the runs' p come in steps.
        const auto upTo = std::upper_bound(said.begin(), said.end(), a + 1e-12);
        if (upTo == said.begin())
            continue;
        const double p = *(upTo - 1);
        const double share = double(upTo - said.begin()) / runs;
        QVERIFY2(std::abs(share - p) < 4 * std::sqrt(p * (1 - p) / runs),
                 qPrintable(QStringLiteral("p said at most %1 in %2 of runs").arg(p).arg(share)));
        ++checked;
    }
    QVERIFY(checked >= 3);
}

void TestChartMath::fairBand()
{
    // z x sqrt((1/6)(5/6) / n): at z = 1.959964 (the normal quantile of 97.5%)
    QVERIFY(std::abs(ChartMath::FunnelHalfWidth(100, 1.959964) - 0.0730435) < 1e-7);
    QVERIFY(std::abs(ChartMath::FunnelHalfWidth(10000, 1.959964) - 0.00730435) < 1e-8);
    // The level in whole percent, as every caption writes it.
    QCOMPARE(ChartMath::FairBandLevelText(), QStringLiteral("%1%").arg(std::lround(ChartMath::FairBandLevel * 100)));
    QCOMPARE(ChartMath::FunnelHalfWidth(0, 1.959964), 0.0);
}

void TestChartMath::fairBandHoldsAllSixBars_data()
{
    QTest::addColumn<int>("throws");
    for (const int n : {5, 10, 30, 100, 1000})
        QTest::addRow("%d throws", n) << n;
}

// What the frequency view's caption says of its band, checked on fair runs
// of the program's own dice: all six bars lie in it together in at least
// FairBandLevel of runs (3 standard errors of slack for 4000 runs), and it is
// not so wide that nearly every run stays inside.
void TestChartMath::fairBandHoldsAllSixBars()
{
    QFETCH(int, throws);
    const ChartMath::CountRange band = ChartMath::FairBand(throws);
    QVERIFY(band.low <= throws / 6 && band.high >= (throws + 5) / 6);
    constexpr int runs = 4000;
    int inside = 0;
    for (int r = 0; r < runs; ++r) {
        std::array<std::int64_t, 6> counts{};
        for (int i = 0; i < throws; ++i)
            ++counts[std::size_t(DrawFace() - 1)];
        inside += std::all_of(counts.begin(), counts.end(), [&](std::int64_t c) {
            return c >= band.low && c <= band.high;
        });
    }
    const double coverage = double(inside) / runs;
    const double level = ChartMath::FairBandLevel;
    const double slack = 3 * std::sqrt(level * (1 - level) / runs);
    QVERIFY2(coverage >= level - slack, qPrintable(QString::number(coverage)));
    // Not so wide that it misses under a tenth of what it may miss.
    QVERIFY2(coverage <= 1 - (1 - level) / 10, qPrintable(QString::number(coverage)));
}

namespace {

// Whether a funnel's coverage on runs fair runs of length is "约 95%": within
// 3 standard errors and half a point; for short runs, worked out exactly for
// each line, never under by more than 3 standard errors and a few tenths
// (the approximation fell a point short, 93.7% at 38 throws), over by at
// most a point and a half (whole counts make steps: 96.1% at 38).
bool Covers(double coverage, int runs, int length)
{
    const double error = 3 * std::sqrt(ChartMath::FairBandLevel * (1 - ChartMath::FairBandLevel) / runs);
    if (length <= ChartMath::ExactFunnelUpTo)
        return coverage >= ChartMath::FairBandLevel - error - 0.003 && coverage <= ChartMath::FairBandLevel + error + 0.015;
    return std::abs(coverage - ChartMath::FairBandLevel) <= error + 0.005;
}

} // namespace

void TestChartMath::funnelHoldsAllSixLines_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("runs");
    // Short runs closely (where the approximation fell a point short:
    // 93.7% at 38), longer ones as before.
    for (const int length : {31, 35, 38, 42, 50, 60, 80, 100})
        QTest::addRow("%d throws", length) << length << 20000;
    QTest::newRow("1000 throws") << 1000 << 1000;
}

// What the funnel's caption says, on fair runs of the program's own dice: all
// six share lines stay inside it from throw 30 to the run's end, throw after
// throw, in about 95% of runs (Covers).
void TestChartMath::funnelHoldsAllSixLines()
{
    QFETCH(int, length);
    QFETCH(int, runs);
    std::vector<double> halves(std::size_t(length) + 1);
    const double z = ChartMath::FunnelZ(length);
    for (int n = 1; n <= length; ++n)
        halves[std::size_t(n)] = ChartMath::FunnelHalfWidth(n, z);
    int inside = 0;
    for (int r = 0; r < runs; ++r) {
        std::array<std::int64_t, 6> counts{};
        bool in = true;
        for (int n = 1; n <= length; ++n) {
            ++counts[std::size_t(DrawFace() - 1)];
            if (n < ChartMath::FunnelStart)
                continue;
            const double half = halves[std::size_t(n)];
            for (const std::int64_t c : counts)
                in = in && std::abs(double(c) / n - ChartMath::FairShare) <= half;
        }
        inside += in;
    }
    QVERIFY2(Covers(double(inside) / runs, runs, length), qPrintable(QStringLiteral("%1 throws: %2").arg(length).arg(double(inside) / runs)));
}

void TestChartMath::meanFunnelHolds_data()
{
    funnelHoldsAllSixLines_data();
}

// The mean's funnel, on fair runs of the program's own dice: the running
// mean of the faces stays inside it from throw 30 to the run's end, throw
// after throw, in about 95% of runs, as its caption says (3 standard errors
// and half a point, as the shares' funnel).
void TestChartMath::meanFunnelHolds()
{
    QFETCH(int, length);
    QFETCH(int, runs);
    const double z = ChartMath::MeanFunnelZ(length);
    int inside = 0;
    for (int r = 0; r < runs; ++r) {
        std::int64_t total = 0;
        bool in = true;
        for (int n = 1; n <= length; ++n) {
            total += DrawFace();
            if (n >= ChartMath::FunnelStart)
                in = in && std::abs(double(total) / n - ChartMath::FairMean) <= ChartMath::MeanHalfWidth(n, z);
        }
        inside += in;
    }
    QVERIFY2(Covers(double(inside) / runs, runs, length), qPrintable(QStringLiteral("%1 throws: %2").arg(length).arg(double(inside) / runs)));
}

void TestChartMath::niceAxis_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::newRow("a share of 19%") << 0.19 << 0.2 << 0.05;
    QTest::newRow("a share of 23%") << 0.23 << 0.25 << 0.05;
    QTest::newRow("all of them") << 1.0 << 1.0 << 0.2;
    QTest::newRow("small") << 0.013 << 0.015 << 0.005;
    QTest::newRow("nothing") << 0.0 << 1.0 << 0.2;
}

void TestChartMath::niceAxis()
{
    QFETCH(double, value);
    QFETCH(double, maximum);
    QFETCH(double, step);
    const ChartMath::Axis axis = ChartMath::NiceAxis(value);
    QVERIFY2(std::abs(axis.maximum - maximum) < 1e-12, qPrintable(QString::number(axis.maximum)));
    QVERIFY2(std::abs(axis.step - step) < 1e-12, qPrintable(QString::number(axis.step)));
}

// The longest run there is, 6 dice x 99999 throws: a bounded record, exact
// at every point against counts kept here, the last point the run's end.
void TestChartMath::historyIsBoundedAndExact()
{
    RunHistory history;
    history.Start(6);
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> face(1, 6);
    std::array<RunHistory::DieCounts, 6> counts{};
    std::map<std::int32_t, std::array<RunHistory::DieCounts, 6>> expected;
    std::array<std::int32_t, 37> sums{};
    for (int t = 1; t <= 99999; ++t) {
        std::array<std::int32_t, 6> faces{};
        int total = 0;
        for (int s = 0; s < 6; ++s) {
            faces[std::size_t(s)] = face(random);
            ++counts[std::size_t(s)][std::size_t(faces[std::size_t(s)] - 1)];
            total += faces[std::size_t(s)];
        }
        ++sums[std::size_t(total)];
        history.Record(faces);
        expected[t] = counts;
    }
    const auto points = history.Points();
    QVERIFY2(points.size() <= std::size_t(RunHistory::MaxPoints), qPrintable(QString::number(points.size())));
    QVERIFY(points.size() >= std::size_t(RunHistory::EveryThrowUpTo));
    QCOMPARE(points.back().throws, 99999);
    QCOMPARE(history.Throws(), 99999);
    std::int32_t previous = 0;
    for (const RunHistory::Point &p : points) {
        QVERIFY(p.throws > previous);
        previous = p.throws;
        QVERIFY2(p.counts == expected[p.throws], qPrintable(QString::number(p.throws)));
    }
    // Every throw early in the run.
    for (int t = 1; t <= RunHistory::EveryThrowUpTo; ++t)
        QCOMPARE(points[std::size_t(t - 1)].throws, t);
    std::int64_t all = 0;
    for (int total = 0; total <= 36; ++total) {
        QCOMPARE(history.SumCount(total), sums[std::size_t(total)]);
        all += history.SumCount(total);
    }
    QCOMPARE(all, 99999);
}

void TestChartMath::historyRefusesBadThrows()
{
    RunHistory history;
    history.Start(2);
    const std::array<std::int32_t, 2> seven{1, 7};
    const std::array<std::int32_t, 1> one{3};
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, history.Record(seven));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, history.Record(one));
    QCOMPARE(history.Throws(), 0);
    QVERIFY(history.Points().empty());
}

// For a die the teacher loaded, the reading says how many throws catch it
// with 80% chance; runs of the program's own loaded draw that long read
// "rare" that often (800 runs, 3 standard errors), and the reading says
// whether this run did.
void TestChartMath::throwsToCatchTheLoadedDie()
{
    const Loading::Die die = Loading::OneFace(6, 2);   // 6 at 2/7
    const std::int64_t n = ChartMath::ThrowsToReveal(die.Chance(6)).throws;
    ChartMath::Fairness none;
    none.throws = 10;
    const QString text = ChartMath::LoadedDieText(die, none);
    QVERIFY2(text.startsWith(QStringLiteral("这枚骰子做了手脚：点数6的机会是 2/7（28.57%），不是 1/6。像这样的骰子，约抛 ")),
             qPrintable(text));
    // The figure as a class reads it: 2 significant digits of the throws.
    const QRegularExpressionMatch stated = QRegularExpression(QStringLiteral("约抛 (\\d+) 次")).match(text);
    QVERIFY(stated.hasMatch());
    QVERIFY2(std::abs(stated.captured(1).toDouble() - double(n)) <= 0.05 * double(n), qPrintable(stated.captured(1)));
    QVERIFY2(text.endsWith(QStringLiteral("这一轮只抛了 10 次，还太少，不能判断。")), qPrintable(text));
    // Never "already rare" after a run too short to judge, however lopsided
    // (12 sixes), while the reading says it is too short.
    const ChartMath::Fairness twelveSixes = ChartMath::FairnessOf({0, 0, 0, 0, 0, 12});
    QVERIFY(twelveSixes.p < 0.001 && !twelveSixes.judged);
    QVERIFY(ChartMath::FairnessText(twelveSixes).plain.startsWith(QStringLiteral("抛掷次数太少")));
    QVERIFY2(ChartMath::LoadedDieText(die, twelveSixes).endsWith(QStringLiteral("这一轮只抛了 12 次，还太少，不能判断。")),
             qPrintable(ChartMath::LoadedDieText(die, twelveSixes)));
    constexpr int runs = 800;
    int disagreeing = 0;   // runs whose loaded-die line says otherwise than the reading
    const double seen = RareShare(die, n, runs, [&](const ChartMath::Fairness &f, bool rare) {
        disagreeing += ChartMath::LoadedDieText(die, f).contains(QStringLiteral("已经显得“少见”")) != rare;
    });
    QCOMPARE(disagreeing, 0);
    QVERIFY2(std::abs(seen - ChartMath::Power) < 3 * std::sqrt(0.16 / runs),
             qPrintable(QStringLiteral("%1 throws caught it in %2 of runs").arg(n).arg(seen)));
}

// Weights of the teacher's own: the throws are worked out from simulated
// counts, which for one face loaded agree with the exact figure, and runs of
// the program's own draw that long read "rare" as often as the reading says.
using Weights = std::array<double, 6>;

void TestChartMath::throwsToCatchADieOfOwnWeights_data()
{
    QTest::addColumn<Weights>("weights");
    QTest::addColumn<QString>("chances");
    QTest::newRow("5 up, 6 down") << Weights{1, 1, 1, 1, 1.5, 0.5}
                                  << QStringLiteral("这枚骰子做了手脚：点数1：1/6（16.67%）；");
    QTest::newRow("no 1") << Weights{0, 1, 1, 1, 1, 2}
                          << QStringLiteral("这枚骰子做了手脚：点数1：0（0%）；");
    QTest::newRow("a ramp") << Weights{1, 2, 3, 4, 5, 6}
                            << QStringLiteral("这枚骰子做了手脚：点数1：1/21（4.76%）；");
    QTest::newRow("a little here and there") << Weights{1.1, 0.9, 1.05, 0.95, 1, 1}
                                             << QStringLiteral("这枚骰子做了手脚：点数1：");
    QTest::newRow("slightly uneven") << Weights{1, 1, 1.2, 1, 1, 0.8}
                                     << QStringLiteral("这枚骰子做了手脚：点数1：1/6（16.67%）；");
}

void TestChartMath::throwsToCatchADieOfOwnWeights()
{
    QFETCH(Weights, weights);
    QFETCH(QString, chances);
    Loading::Die die;
    die.weights = weights;
    std::array<double, 6> chance{};
    for (int f = 1; f <= 6; ++f)
        chance[std::size_t(f - 1)] = die.Chance(f);
    const double n = double(ChartMath::ThrowsToRevealChances(chance).throws);
    QVERIFY(n >= double(ChartMath::JudgedFrom));
    ChartMath::Fairness none;
    none.throws = 10;
    const QString text = ChartMath::LoadedDieText(die, none);
    QVERIFY2(text.startsWith(chances), qPrintable(text));
    const QRegularExpressionMatch stated = QRegularExpression(QStringLiteral("约抛 (\\d+) 次就有 80% 的机会")).match(text);
    QVERIFY2(stated.hasMatch(), qPrintable(text));
    QVERIFY2(std::abs(stated.captured(1).toDouble() - n) <= 0.05 * n, qPrintable(stated.captured(1)));

    // The throws stated are the first, to 1% or one throw, at which the
    // program's own draw reads "rare" in 80% of runs: at least that often
    // there, less often just below. (A chance of 80% wobbles by 0.4 points in
    // the search's 12000 simulated runs; below 100 throws one throw more adds
    // more than a point, so the chance at the throws stated may be 81%.)
    constexpr int runs = 800;
    const double slack = 3 * std::sqrt(0.16 / runs) + 0.005;
    const std::int64_t throws = std::int64_t(n);
    const std::int64_t below = std::min(throws - 1, std::int64_t(std::floor(n / 1.01)));
    const double atStated = RareShare(die, throws, runs);
    const double atBelow = below >= ChartMath::JudgedFrom ? RareShare(die, below, runs) : 0.0;
    QVERIFY2(atStated > ChartMath::Power - slack,
             qPrintable(QStringLiteral("%1 throws caught it in %2 of runs").arg(throws).arg(atStated)));
    // At the throws the reading states (rounded up), at least 80% within 3
    // standard errors of 4000 runs: "约 3000" had caught a die in 78.6%.
    const auto said = std::int64_t(stated.captured(1).toLongLong());
    QVERIFY(said >= throws);
    const double atSaid = RareShare(die, said, 4000);
    QVERIFY2(atSaid >= ChartMath::Power - 3 * std::sqrt(0.16 / 4000),
             qPrintable(QStringLiteral("%1 throws stated caught it in %2 of runs").arg(said).arg(atSaid)));
    QVERIFY2(atBelow < ChartMath::Power + slack,
             qPrintable(QStringLiteral("%1 throws caught it in %2 of runs").arg(below).arg(atBelow)));
}

// The simulated chance against the exact one where both apply, within 3
// standard errors of its 12000 runs: one face loaded, at the throws that
// catch it half the time and 80% of the time.
void TestChartMath::simulatedChanceAgreesWithExact()
{
    for (const double factor : {1.25, 2.0}) {
        std::array<double, 6> chance{};
        chance.fill((1 - factor / 6) / 5);
        chance[5] = factor / 6;
        for (const double part : {0.4, 1.0}) {
            const auto n = std::int64_t(part * double(ChartMath::ThrowsToReveal(factor / 6).throws));
            const double exact = ChartMath::ChanceToReveal(factor / 6, n);
            const double simulated = ChartMath::ChanceToRevealChances(chance, n);
            QVERIFY2(std::abs(simulated - exact) < 3 * std::sqrt(exact * (1 - exact) / 12000),
                     qPrintable(QStringLiteral("%1x at %2 throws: %3 simulated, %4 exact")
                                    .arg(factor).arg(n).arg(simulated).arg(exact)));
        }
    }
}

// No run shorter than the throws at which the reading first judges is ever
// called rare, so no die is said to be caught in fewer: strong loadings are
// said at those throws with the chance there, which runs of the program's
// own loaded draw show (2000 runs, 3 standard errors and a point for the
// simulated figure's own wobble).
void TestChartMath::revealNeverBelowTheJudgingRule_data()
{
    QTest::addColumn<Weights>("weights");
    QTest::newRow("1000:1") << Weights{1000, 1, 1, 1, 1, 1};
    QTest::newRow("only 6") << Weights{0, 0, 0, 0, 0, 1};
    QTest::newRow("only 4, 5, 6") << Weights{0, 0, 0, 1, 1, 1};
    QTest::newRow("two zero faces") << Weights{0, 0, 1, 1, 1, 1};
    QTest::newRow("6 four times as likely") << Weights{1, 1, 1, 1, 1, 4};
    QTest::newRow("6 twice as likely") << Weights{1, 1, 1, 1, 1, 2};
}

void TestChartMath::revealNeverBelowTheJudgingRule()
{
    QFETCH(Weights, weights);
    Loading::Die die;
    die.weights = weights;
    const ChartMath::Reveal reveal = ChartMath::RevealThrows(die);
    QVERIFY2(reveal.throws >= ChartMath::JudgedFrom, qPrintable(QString::number(reveal.throws)));
    QVERIFY(reveal.chance >= ChartMath::Power);
    constexpr int runs = 2000;
    const double seen = RareShare(die, reveal.throws, runs);
    QVERIFY2(std::abs(seen - reveal.chance) < 3 * std::sqrt(std::max(0.01, seen * (1 - seen)) / runs) + 0.01,
             qPrintable(QStringLiteral("%1 throws: %2 said, %3 seen").arg(reveal.throws).arg(reveal.chance).arg(seen)));
    // Fewer throws catch it less often than said (below the rule, never).
    if (reveal.throws > ChartMath::JudgedFrom)
        QVERIFY(RareShare(die, reveal.throws * 9 / 10, runs) < reveal.chance);
    QCOMPARE(RareShare(die, ChartMath::JudgedFrom - 1, 200), 0.0);
    ChartMath::Fairness none;
    none.throws = 10;
    const QString text = ChartMath::LoadedDieText(die, none, reveal);
    // Over 99% said as that (a die 1000 times as likely to show one face
    // was "约 99%" at 99.99999999%).
    if (reveal.throws == ChartMath::JudgedFrom && reveal.chance > 0.99)
        QVERIFY2(text.contains(QStringLiteral("抛满 30 次就有超过 99% 的机会显得“少见”")), qPrintable(text));
    else if (reveal.throws == ChartMath::JudgedFrom && reveal.chance > ChartMath::Power)
        QVERIFY2(text.contains(QStringLiteral("抛满 30 次就有约 %1% 的机会显得“少见”").arg(std::floor(reveal.chance * 100))),
                 qPrintable(text));
    else
        QVERIFY2(text.contains(QStringLiteral("就有 80% 的机会显得“少见”")), qPrintable(text));
}

// A die nearer fair than a million throws can catch is said to be so, and
// the search for its throws stays within that bound: the weights below
// (five alike and one a hair off, which take the one-face path, and six of
// the teacher's own) once searched up to 2^40 throws for minutes on end.
// The test's own time limit is its CTest TIMEOUT. A die just inside the
// bound still gets its figure.
void TestChartMath::nearFairDiceAreToldAtOnce_data()
{
    QTest::addColumn<Weights>("weights");
    QTest::addColumn<bool>("withinBound");
    QTest::newRow("1000 x 5, 999.99") << Weights{1000, 1000, 1000, 1000, 1000, 999.99} << false;
    QTest::newRow("100 x 5, 100.01") << Weights{100, 100, 100, 100, 100, 100.01} << false;
    QTest::newRow("six of their own, a hair apart")
        << Weights{1000, 1000.01, 999.99, 1000, 1000.02, 999.98} << false;
    QTest::newRow("one face 1.005x") << Weights{1, 1, 1, 1, 1, 1.005} << false;
    QTest::newRow("one face 1.02x") << Weights{1, 1, 1, 1, 1, 1.02} << true;
    QTest::newRow("six of their own, 2% apart") << Weights{1, 1.02, 0.98, 1, 1.02, 0.98} << true;
}

void TestChartMath::nearFairDiceAreToldAtOnce()
{
    QFETCH(Weights, weights);
    QFETCH(bool, withinBound);
    Loading::Die die;
    die.weights = weights;
    ChartMath::Fairness none;
    none.throws = 100;
    none.judged = true;
    const QString text = ChartMath::LoadedDieText(die, none);
    QVERIFY2(text.startsWith(QStringLiteral("这枚骰子做了手脚：")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("这一轮抛了 100 次，还没有显得“少见”。")), qPrintable(text));
    const bool toldTooNear = text.contains(QStringLiteral("像这样的骰子，要抛一百万次以上才看得出来；"));
    QVERIFY2(toldTooNear == !withinBound, qPrintable(text));
    const QRegularExpressionMatch stated =
        QRegularExpression(QStringLiteral("约抛 (\\d+) 次就有 80% 的机会")).match(text);
    QVERIFY2(stated.hasMatch() == withinBound, qPrintable(text));
    if (withinBound) {
        const double n = stated.captured(1).toDouble();
        QVERIFY2(n >= 10000 && n <= double(ChartMath::MostThrowsToReveal), qPrintable(text));
    }
}

QTEST_GUILESS_MAIN(TestChartMath)
#include "tst_chartmath.moc"
