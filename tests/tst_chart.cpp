// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of a run: the numbers behind them (the exact sum distribution,
// chi-square p-values, the 95% band, the axes), the run's history and its
// agreement with the tallies however a run ends, and the chart window as a
// user sees it: bars and the 1/6 line where they belong at ratio 1 and 2, the
// die the table shows, the empty state, live updates, copying and what a
// screen reader hears.

#include "core/module1.h"
#include "core/runhistory.h"
#include "core/chartmath.h"
#include "core/runrecord.h"
#include "ui/chart/chartwindow.h"
#include "ui/chart/comparisonview.h"
#include "ui/chart/convergenceview.h"
#include "ui/chart/fairnessreading.h"
#include "ui/chart/frequencyview.h"
#include "ui/chart/sumview.h"
#include "ui/main/form1.h"
#include "ui/main/loadingdialog.h"
#include "ui/throw/form2.h"
#include "tests/support/controls.h"
#include "tests/support/run.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <stdexcept>
#include <vector>

using namespace Module1;
using RunFixture::ScriptedDice;

namespace {

const QColor BarColour(0x40, 0x60, 0xFF);

// Puts a finished run of one die into the history and the tallies alike, as
// the throwing window records it: counts[f] throws of face f + 1.
void RecordOneDie(const std::array<int, 6> &counts)
{
    Reset();
    History.Start(1);
    DiceCount = 1;
    for (int f = 0; f < 6; ++f)
        for (int i = 0; i < counts[std::size_t(f)]; ++i) {
            const std::int32_t face = f + 1;
            History.Record(std::span(&face, 1));
            Tally.Increment(face, 0);
            Increment(ThrowCount);
        }
}

// Puts a finished run of two dice into the history and the tallies: each
// pair is one throw (die 1, die 2).
void RecordTwoDice(const std::vector<std::array<std::int32_t, 2>> &throws)
{
    Reset();
    History.Start(2);
    DiceCount = 2;
    for (const auto &faces : throws) {
        History.Record(std::span(faces.data(), 2));
        Tally.Increment(faces[0], 0);
        Tally.Increment(faces[1], 1);
        Increment(ThrowCount);
    }
}

// Whether two colours are alike, give or take antialiasing.
bool Near(const QColor &a, const QColor &b, int by = 40)
{
    return std::abs(a.red() - b.red()) < by && std::abs(a.green() - b.green()) < by
        && std::abs(a.blue() - b.blue()) < by;
}

// Whether a pixel like colour lies within reach of (x, y).
bool ColourNear(const QImage &image, QPointF at, const QColor &colour, int reach = 2)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint p = at.toPoint() + QPoint(dx, dy);
            if (image.rect().contains(p) && Near(image.pixelColor(p), colour))
                return true;
        }
    return false;
}

// Whether a pixel of the hue of colour, however faint (a thin antialiased
// line over white or grey), lies within two pixels of at.
bool HueNear(const QImage &image, QPointF at, const QColor &colour)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p = at.toPoint() + QPoint(dx, dy);
            if (!image.rect().contains(p))
                continue;
            const QColor c = image.pixelColor(p).toHsv();
            const int apart = std::abs(c.hsvHue() - colour.toHsv().hsvHue());
            if (c.hsvSaturation() > 40 && std::min(apart, 360 - apart) < 25)
                return true;
        }
    return false;
}

// Whether the colour is the bars' blue, give or take antialiasing.
bool IsBar(const QColor &c)
{
    return std::abs(c.red() - BarColour.red()) < 8 && std::abs(c.green() - BarColour.green()) < 8
        && std::abs(c.blue() - BarColour.blue()) < 8;
}

// The main window's chart window, which it must have.
ChartWindow *ShownChart(const Form1 &main)
{
    ChartWindow *chart = main.Chart();
    if (!chart)
        qFatal("the main window has no chart window");
    return chart;
}

QImage Rendered(QWidget *view, qreal ratio)
{
    QImage image(view->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    view->render(&image);
    return image;
}

// Runs of n throws each of the program's own loaded draw for die: the share
// of them that the reading calls rare ("少见"). each, if given, sees every
// run's reading and whether it was rare.
// The one die of DiceLoadings that is loaded (its slot), or -1 where none
// or more than one is.
int TheLoadedDie()
{
    int loaded = 0, which = -1;
    for (int s = 0; s < MaxDice; ++s)
        if (!DiceLoadings[std::size_t(s)].Fair()) {
            ++loaded;
            which = s;
        }
    return loaded == 1 ? which : -1;
}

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

class TestChart : public QObject {
    Q_OBJECT

private slots:
    void init() { RunFixture::RepeatableDraws(); }
    void cleanup();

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
    void meanOfTheFaces();
    void niceAxis_data();
    void niceAxis();
    void placeBeside_data();
    void placeBeside();

    void historyIsBoundedAndExact();
    void historyRefusesBadThrows();
    void historyAgreesWithTallies_data();
    void historyAgreesWithTallies();

    void emptyState();
    void barsAndFairLineInPlace_data();
    void barsAndFairLineInPlace();
    void noBandBeforeTheRunCanBeJudged();
    void followsTheShownDieAndPools();
    void linesOfTheShownDie();
    void sumsAgainstExactChances();
    void sumLabelsNeverCrowd_data();
    void sumLabelsNeverCrowd();
    void oneDieHasNothingToPool();
    void liveDuringRun();
    void takesInputDuringRun();
    void blankAfterRefusedStart();
    void copiesTheShownPicture();
    void growsForAClassroom();
    void zoomedViewsDrawAsNew();
    void speedFromTheChart();
    void diceSettingsDialog();
    void randomSecretCoversEveryChoice();
    void secretDieAlwaysThrown();
    void secretDieToldOnlyAtReveal();
    void loadedDieShownUnlessMystery();
    void throwsToCatchTheLoadedDie();
    void throwsToCatchADieOfOwnWeights_data();
    void throwsToCatchADieOfOwnWeights();
    void simulatedChanceAgreesWithExact();
    void revealNeverBelowTheJudgingRule_data();
    void revealNeverBelowTheJudgingRule();
    void nearFairDiceAreToldAtOnce_data();
    void nearFairDiceAreToldAtOnce();
    void throwsToRevealWorkedOutOffTheWindow();
    void screenReaderNames();
    void openingAgainRaisesAndCloseEndsWithMain();
};

void TestChart::cleanup()
{
    Seams::SetClock({});
    Seams::SetUniform({});
    Reset();
}

void TestChart::sumWaysMatchEnumeration_data()
{
    QTest::addColumn<int>("dice");
    for (int dice = 1; dice <= 6; ++dice)
        QTest::addRow("%d dice", dice) << dice;
}

// Every one of the 6^n outcomes, counted by its total.
void TestChart::sumWaysMatchEnumeration()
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

void TestChart::chiSquareMatchesTables_data()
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

void TestChart::chiSquareMatchesTables()
{
    QFETCH(double, statistic);
    QFETCH(int, df);
    QFETCH(double, p);
    QVERIFY2(std::abs(ChartMath::ChiSquareUpperTail(statistic, df) - p) < 1e-4,
             qPrintable(QString::number(ChartMath::ChiSquareUpperTail(statistic, df), 'g', 8)));
}

void TestChart::fairnessReading_data()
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

void TestChart::fairnessReading()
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

void TestChart::readingFollowsTheShownP_data()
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
void TestChart::readingFollowsTheShownP()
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
void TestChart::oneOfSeveralFairDiceLooksLopsided()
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
void TestChart::fairRunsReadEachStepAsOftenAsSaid()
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
void TestChart::decisiveWordsHoldForFairDice()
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

void TestChart::readingInRunsOfAHundred_data()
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
void TestChart::readingInRunsOfAHundred()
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
void TestChart::wordsAndNumbersAgree()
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

void TestChart::throwsToRevealALoadedDie_data()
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
void TestChart::throwsToRevealALoadedDie()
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
void TestChart::sumsJudgedAgainstExactChances()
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
void TestChart::exactTailAgainstEveryOutcome()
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
void TestChart::shortRunsSayTheirTrueChance_data()
{
    QTest::addColumn<int>("dice");   // 1: a die's faces; more: the sums of that many
    QTest::addColumn<int>("throws");
    QTest::newRow("one die, 30 throws") << 1 << 30;
    QTest::newRow("one die, 45 throws") << 1 << 45;
    QTest::newRow("3 dice' sums, 10 throws") << 3 << 10;
    QTest::newRow("5 dice' sums, 10 throws") << 5 << 10;
    QTest::newRow("2 dice' sums, 30 throws") << 2 << 30;
}

void TestChart::shortRunsSayTheirTrueChance()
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

void TestChart::fairBand()
{
    // z x sqrt((1/6)(5/6) / n): at z = 1.959964 (the normal quantile of 97.5%)
    QVERIFY(std::abs(ChartMath::FunnelHalfWidth(100, 1.959964) - 0.0730435) < 1e-7);
    QVERIFY(std::abs(ChartMath::FunnelHalfWidth(10000, 1.959964) - 0.00730435) < 1e-8);
    // The level in whole percent, as every caption writes it.
    QCOMPARE(ChartMath::FairBandLevelText(), QStringLiteral("%1%").arg(std::lround(ChartMath::FairBandLevel * 100)));
    QCOMPARE(ChartMath::FunnelHalfWidth(0, 1.959964), 0.0);
}

void TestChart::fairBandHoldsAllSixBars_data()
{
    QTest::addColumn<int>("throws");
    for (const int n : {5, 10, 30, 100, 1000})
        QTest::addRow("%d throws", n) << n;
}

// What the frequency view's caption says of its band, checked on fair runs
// of the program's own dice: all six bars lie in it together in at least
// FairBandLevel of runs (3 standard errors of slack for 4000 runs), and it is
// not so wide that nearly every run stays inside.
void TestChart::fairBandHoldsAllSixBars()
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

void TestChart::funnelHoldsAllSixLines_data()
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
void TestChart::funnelHoldsAllSixLines()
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

void TestChart::meanFunnelHolds_data()
{
    funnelHoldsAllSixLines_data();
}

// The mean's funnel, on fair runs of the program's own dice: the running
// mean of the faces stays inside it from throw 30 to the run's end, throw
// after throw, in about 95% of runs, as its caption says (3 standard errors
// and half a point, as the shares' funnel).
void TestChart::meanFunnelHolds()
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

// "平均点数" in 频率的变化: one line of the shown die's mean face, to a screen
// reader its value at the end; the shares' picture again when unticked.
void TestChart::meanOfTheFaces()
{
    RecordOneDie({10, 20, 30, 10, 20, 10});   // mean (10 + 40 + 90 + 40 + 100 + 60) / 100 = 3.4
    ChartWindow chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.Refresh(1);
    auto *view = Controls::Find<ConvergenceView>(&chart, "ConvergenceView");
    auto *mean = Controls::Find<QCheckBox>(&chart, "ShowMean");
    Controls::Find<QTabWidget>(&chart, "Views")->setCurrentWidget(view->parentWidget());
    QTRY_VERIFY(view->isVisible());
    const QImage shares = Rendered(view, 1);
    QCOMPARE(view->AccessibleItems().size(), 6);
    mean->setChecked(true);
    QVERIFY(view->Mean());
    QCOMPARE(view->Means().back(), 3.4);
    QCOMPARE(view->AccessibleItems(), QStringList{QStringLiteral("平均点数的线：100 次抛掷后为 3.40")});
    const QImage means = Rendered(view, 1);
    QVERIFY(means != shares);
    mean->setChecked(false);
    QCOMPARE(Rendered(view, 1), shares);

    // With two dice, the mean of the die shown: die 1 throws 1, 1, 1, 3
    // (mean 1.5), die 2 throws 6, 6, 6, 4 (mean 5.5).
    RecordTwoDice({{1, 6}, {1, 6}, {1, 6}, {3, 4}});
    mean->setChecked(true);
    // The line drawn is that die's too: its pixels (the line's colour) lie
    // in the plot's half of the faces above 3.5 for die 2, below for die 1.
    const QColor line = ConvergenceView::FaceColours()[3];
    for (const auto &[die, expected] : {std::pair{1, 1.5}, std::pair{2, 5.5}, std::pair{1, 1.5}}) {
        chart.Refresh(die);
        QCOMPARE(view->Means().back(), expected);
        const QImage drawn = Rendered(view, 1);
        const QRect plot = view->Plot().toRect();
        double rows = 0;
        int pixels = 0;
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            for (int x = plot.left(); x <= plot.right(); ++x)
                if (drawn.pixelColor(x, y) == line) {
                    rows += y;
                    ++pixels;
                }
        QVERIFY2(pixels > 0, "no line of the mean drawn");
        const bool above = rows / pixels < plot.center().y();
        QVERIFY2(above == (expected > ChartMath::FairMean),
                 qPrintable(QStringLiteral("die %1: the line drawn at row %2 of the plot's %3 to %4, for a mean of %5")
                                .arg(die).arg(rows / pixels).arg(plot.top()).arg(plot.bottom()).arg(expected)));
    }
}

void TestChart::niceAxis_data()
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

void TestChart::niceAxis()
{
    QFETCH(double, value);
    QFETCH(double, maximum);
    QFETCH(double, step);
    const ChartMath::Axis axis = ChartMath::NiceAxis(value);
    QVERIFY2(std::abs(axis.maximum - maximum) < 1e-12, qPrintable(QString::number(axis.maximum)));
    QVERIFY2(std::abs(axis.step - step) < 1e-12, qPrintable(QString::number(axis.step)));
}

void TestChart::placeBeside_data()
{
    QTest::addColumn<QRect>("available");   // a screen's free area, in its own coordinates
    QTest::addColumn<QPoint>("mainAt");      // where the main window stands before
    QTest::addColumn<bool>("mainMoves");
    QTest::addColumn<QSize>("size");   // the chart's, frames included
    const QSize main(624, 471), chart(648, 508);
    const auto centred = [&](const QRect &screen) { return screen.center() - QPoint(main.width(), main.height()) / 2; };
    const QList<std::pair<const char *, QRect>> screens{
        {"1024x768", QRect(0, 0, 1024, 768)},
        {"1280x1024", QRect(0, 0, 1280, 1024)},
        {"1366x768 with a panel", QRect(0, 0, 1366, 740)},
        {"1600x1000", QRect(0, 0, 1600, 1000)},
        {"1920x1080", QRect(0, 0, 1920, 1080)},
        {"1920x1080 at ratio 2", QRect(0, 0, 960, 540)},
        {"a second screen, 1280x1024 right of the first", QRect(1920, 0, 1280, 1024)},
        {"a second screen above, 1920x1080", QRect(0, -1080, 1920, 1080)},
    };
    for (const auto &[name, screen] : screens) {
        const bool roomBeside = screen.width() >= main.width() / 2 + screen.width() / 2 + ChartWindow::BesideGap + 648;
        QTest::addRow("%s, centred", name) << screen << centred(screen) << !roomBeside << chart;
        QTest::addRow("%s, at the left edge", name) << screen << screen.topLeft() << false << chart;
    }
    QTest::newRow("1920x1080, near the right edge") << QRect(0, 0, 1920, 1080) << QPoint(1250, 300) << false << chart;
    QTest::newRow("1920x1080, low on the screen") << QRect(0, 0, 1920, 1080) << QPoint(100, 900) << false << chart;
    // A chart taller than the screen (made so at a large zoom), held to it.
    QTest::newRow("1366x768 with a panel, a tall chart")
        << QRect(0, 0, 1366, 740) << QPoint(0, 0) << false << QSize(648, 900);
    QTest::newRow("1920x1080, a chart taller and wider")
        << QRect(0, 0, 1920, 1080) << QPoint(0, 0) << false << QSize(1400, 1300);
}

// Opened, the chart covers nothing of the main window on any screen: beside
// it, wholly on the screen; where there is no room, the main window goes to
// the left edge and the chart takes the rest, at least its smallest size.
void TestChart::placeBeside()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, mainAt);
    QFETCH(bool, mainMoves);
    QFETCH(QSize, size);
    const QRect before(mainAt, QSize(624, 471));
    const QSize minimum(328, 330);   // frames included
    const ChartWindow::Placement placement = ChartWindow::Arrange(before, size, minimum, available);
    const QRect main(placement.main, before.size());
    const QRect &chart = placement.chart;
    QVERIFY2(available.contains(chart), qPrintable(QStringLiteral("chart %1,%2 %3x%4")
                                                       .arg(chart.x()).arg(chart.y()).arg(chart.width()).arg(chart.height())));
    QVERIFY2(!chart.intersects(main), qPrintable(QStringLiteral("chart at %1 over the main window at %2")
                                                     .arg(chart.x()).arg(main.x())));
    QVERIFY(chart.width() >= minimum.width() && chart.height() >= minimum.height());
    QCOMPARE(placement.main != before.topLeft(), mainMoves);
    if (mainMoves)
        QVERIFY(available.contains(main));
    // At its own size beside the main window, or taking the rest of the screen.
    const bool ownSize = chart.size() == size.boundedTo(available.size());
    const bool theRest = chart.right() == available.right() && chart.height() == available.height()
        && main.left() == available.left();
    QVERIFY(ownSize || theRest);
    QCOMPARE(theRest && !ownSize, mainMoves || available.width() < 624 + 8 + size.width());
}

// The longest run there is, 6 dice x 99999 throws: a bounded record, exact
// at every point against counts kept here, the last point the run's end.
void TestChart::historyIsBoundedAndExact()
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

void TestChart::historyRefusesBadThrows()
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

void TestChart::historyAgreesWithTallies_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("to the last throw") << "last";
    QTest::newRow("Cancel after 5 throws") << "cancel";
    QTest::newRow("closed during a tick's yield") << "yield";
}

// However a run ends, the history holds exactly the throws that the
// tallies counted.
void TestChart::historyAgreesWithTallies()
{
    QFETCH(QString, end);
    DiceCount = 3;
    ThrowCount = 8;
    ScriptedDice dice({2, 5, 6, 1, 3, 4, 4});
    Form2 form;
    QSignalSpy completed(&form, &Form2::ThrowCompleted);
    RunFixture::StartDrivenRun(form);
    if (end == QLatin1String("last")) {
        for (int k = 0; k < 8; ++k)
            RunFixture::Tick(form);
    } else if (end == QLatin1String("cancel")) {
        for (int k = 0; k < 5; ++k)
            RunFixture::Tick(form);
        Controls::Find<QPushButton>(&form, "Command1")->click();
    } else {
        for (int k = 0; k < 5; ++k)
            RunFixture::Tick(form);
        // The second die of the sixth throw: the window closes in its yield.
        dice.beforeDraw = [&](int draw) {
            if (draw == 5 * 3 + 1)
                QTimer::singleShot(0, &form, [&] { form.close(); });
        };
        RunFixture::Tick(form);
    }
    QVERIFY(form.isHidden());
    const int throws = end == QLatin1String("last") ? 8 : 5;
    QCOMPARE(ThrowCount, throws);
    QCOMPARE(History.Throws(), throws);
    QCOMPARE(int(completed.size()), throws);
    const RunHistory::Point &last = History.Points().back();
    QCOMPARE(last.throws, throws);
    for (int s = 0; s < 3; ++s)
        for (int f = 1; f <= 6; ++f)
            QCOMPARE(last.counts[std::size_t(s)][std::size_t(f - 1)], Tally(f, s));
}

void TestChart::emptyState()
{
    ChartWindow chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCOMPARE(chart.windowTitle(), QStringLiteral("统计图"));
    QVERIFY(!chart.isModal());
    QCOMPARE(Controls::Find<FairnessReading>(&chart, "FairnessReading")->Text(), QStringLiteral("尚无抛掷结果"));
    auto *tabs = Controls::Find<QTabWidget>(&chart, "Views");
    QCOMPARE(tabs->count(), 4);
    for (int i = 0; i < 4; ++i) {
        tabs->setCurrentIndex(i);
        const QImage image = chart.CurrentPicture();
        bool anyBar = false;
        for (int y = 0; y < image.height() && !anyBar; y += 3)
            for (int x = 0; x < image.width() && !anyBar; x += 3)
                anyBar = IsBar(image.pixelColor(x, y));
        QVERIFY2(!anyBar, qPrintable(tabs->tabText(i)));
    }
    QVERIFY(Controls::Find<FrequencyView>(&chart, "FrequencyView")->AccessibleItems().isEmpty());
}

void TestChart::barsAndFairLineInPlace_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

// Below the throws at which a run can be judged, a fair die's band would
// span most of the axis (0-100% at 3 throws) and say nothing: it is not
// drawn, and the caption says when it will be; from 30 throws it is.
void TestChart::noBandBeforeTheRunCanBeJudged()
{
    const auto bandPixels = [](const QImage &image) {
        int pixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                pixels += std::abs(c.red() - 203) <= 3 && std::abs(c.green() - 235) <= 3 && std::abs(c.blue() - 215) <= 3;
            }
        return pixels;
    };
    for (const auto &[counts, banded] : {std::pair{std::array<int, 6>{1, 1, 1, 0, 0, 0}, false},
                                         std::pair{std::array<int, 6>{5, 5, 5, 5, 5, 4}, false},
                                         std::pair{std::array<int, 6>{5, 5, 5, 5, 5, 5}, true}}) {
        RecordOneDie(counts);
        FrequencyView view;
        view.resize(560, 360);
        const auto layout = FrequencyView::LayoutFor(view.size(), view.Counts());
        QCOMPARE(layout.banded, banded);
        QVERIFY(layout.maximum < 1);   // no band stretching the axis to 100%
        QCOMPARE(bandPixels(Rendered(&view, 1)) > 1000, banded);
    }
}

// 100 throws of one die: 10, 20, 30, 10, 20, 10 of faces 1 to 6.
void TestChart::barsAndFairLineInPlace()
{
    QFETCH(qreal, ratio);
    RecordOneDie({10, 20, 30, 10, 20, 10});
    FrequencyView view;
    view.resize(560, 360);
    const QImage image = Rendered(&view, ratio);
    QCOMPARE(image.size(), QSize(560, 360) * ratio);
    const auto layout = FrequencyView::LayoutFor(view.size(), view.Counts());

    // Each bar's top, found in the picture: the first bar pixel down its
    // left edge.
    std::array<double, 6> heights{};
    for (int f = 0; f < 6; ++f) {
        const QRectF &bar = layout.bars[std::size_t(f)];
        const int x = int((bar.left() + 2) * ratio);
        int top = -1;
        for (int y = int(layout.plot.top() * ratio); y < int(layout.plot.bottom() * ratio); ++y)
            if (IsBar(image.pixelColor(x, y))) {
                top = y;
                break;
            }
        QVERIFY2(top >= 0, qPrintable(QStringLiteral("no bar %1").arg(f + 1)));
        heights[std::size_t(f)] = layout.plot.bottom() * ratio - top;
        QVERIFY(IsBar(image.pixelColor(x, int(layout.plot.bottom() * ratio) - 2)));
    }
    // Proportional to the shares: 10% is a third of 30%, 20% two thirds.
    const double unit = heights[2] / 30;
    for (int f = 0; f < 6; ++f) {
        const double share = std::array<double, 6>{10, 20, 30, 10, 20, 10}[std::size_t(f)];
        QVERIFY2(std::abs(heights[std::size_t(f)] - unit * share) <= 1.5 * ratio,
                 qPrintable(QStringLiteral("bar %1: %2 pixels").arg(f + 1).arg(heights[std::size_t(f)])));
    }
    // And to the axis: 30% at 30/maximum of the plot's height.
    QVERIFY(std::abs(heights[2] - 0.30 / layout.maximum * layout.plot.height() * ratio) <= 1.5 * ratio);

    // The dashed 1/6 line, dark, between the bars of faces 1 and 2.
    const double y16 = layout.plot.bottom() - layout.plot.height() * (1.0 / 6) / layout.maximum;
    bool dark = false;
    for (double x = layout.bars[0].right() + 1; x < layout.bars[1].left() - 1 && !dark; x += 0.5)
        dark = image.pixelColor(int(x * ratio), int(std::round(y16 * ratio))).lightness() < 100;
    QVERIFY2(dark, "no 1/6 line");
}

// The chart shows the die the table shows, and follows "<" and ">".
void TestChart::followsTheShownDieAndPools()
{
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    Controls::Find<QComboBox>(&main, "Combo1")->setCurrentIndex(1);
    Controls::Find<QLineEdit>(&main, "Text1")->setText(QStringLiteral("30"));
    ScriptedDice dice({1, 6});   // die 1 always 1, die 2 always 6
    QVERIFY(RunFixture::DuringRun(main, [](Form2 &run) {
        RunFixture::StartDrivenRun(run);
        for (int k = 0; k < 30; ++k)
            RunFixture::Tick(run);
    }));
    Controls::Find<QAction>(&main, "ShowChart")->trigger();
    auto *chart = ShownChart(main);
    auto *frequencies = Controls::Find<FrequencyView>(chart, "FrequencyView");
    auto *convergence = Controls::Find<ConvergenceView>(chart, "ConvergenceView");
    QCOMPARE(frequencies->ShownDie(), 1);
    QCOMPARE(frequencies->Counts(), (std::array<std::int64_t, 6>{30, 0, 0, 0, 0, 0}));
    QVERIFY(Controls::Find<FairnessReading>(chart, "FairnessReading")->Text().contains(QStringLiteral("卡方值 150.00")));

    Controls::Find<QPushButton>(&main, "Command1")->click();   // ">"
    QCOMPARE(frequencies->ShownDie(), 2);
    QCOMPARE(convergence->ShownDie(), 2);
    QCOMPARE(frequencies->Counts(), (std::array<std::int64_t, 6>{0, 0, 0, 0, 0, 30}));

    auto *pool = Controls::Find<QCheckBox>(chart, "PoolDice");
    QVERIFY(pool->isEnabled());
    pool->setChecked(true);
    QCOMPARE(frequencies->Counts(), (std::array<std::int64_t, 6>{30, 0, 0, 0, 0, 30}));
    QCOMPARE(frequencies->Throws(), 60);
    Controls::Find<QPushButton>(&main, "Command4")->click();   // "<": still pooled
    QCOMPARE(frequencies->Counts(), (std::array<std::int64_t, 6>{30, 0, 0, 0, 0, 30}));
}

// Open while a run throws, the chart follows every completed throw.
// Two dice, die 1 always 1 and die 2 always 2: with die 2 shown, the line of
// face 2 (blue) runs along the top of the convergence view (100%), and the
// line of face 1 (red) does not.
void TestChart::linesOfTheShownDie()
{
    std::vector<std::array<std::int32_t, 2>> throws(40, {1, 2});
    RecordTwoDice(throws);
    ConvergenceView view;
    view.resize(560, 360);
    view.SetDie(2);
    QCOMPARE(view.AccessibleItems().value(1), QStringLiteral("点数2的频率线：40 次抛掷后为 100%"));
    const QRectF plot = ChartView::PlotArea(view.size());
    const QColor two = ConvergenceView::FaceColours()[1];
    const QColor one = ConvergenceView::FaceColours()[0];
    for (const bool logarithmic : {false, true}) {
        view.SetLogarithmic(logarithmic);
        const QImage image = Rendered(&view, 1);
        for (const double at : {5.0, 20.0, 38.0}) {
            const QPointF top(ConvergenceView::ThrowsX(plot, at, view.AxisEnd(), logarithmic),
                              ChartView::ShareY(plot, 1.0, 1.0));
            QVERIFY2(HueNear(image, top, two), qPrintable(QStringLiteral("face 2 at throw %1").arg(at)));
            QVERIFY2(!HueNear(image, top, one), qPrintable(QStringLiteral("face 1 at throw %1").arg(at)));
        }
        // Face 2's marker labels its line's end, right of the plot.
        QVERIFY(HueNear(image, QPointF(plot.right() + 9, ChartView::ShareY(plot, 1.0, 1.0)), two));
    }
    // The plain axis is the default: throw 20 of 40 half-way along it.
    QCOMPARE(ConvergenceView().Logarithmic(), false);
    QCOMPARE(ConvergenceView::ThrowsX(plot, 20, 40, false), plot.left() + plot.width() / 2);
    QVERIFY(ConvergenceView::ThrowsX(plot, 20, 40, true) > plot.left() + plot.width() * 0.8);
}

// Two dice: the red dots of the sums view stand at the exact chance of
// their own total (1/36 for 2 and 12, 6/36 for 7), over that total's bar, and
// a screen reader hears the same chances.
void TestChart::sumsAgainstExactChances()
{
    std::vector<std::array<std::int32_t, 2>> throws;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            throws.push_back({a, b});   // every outcome once: 36 throws
    RecordTwoDice(throws);
    SumView view;
    view.resize(560, 360);
    const QImage image = Rendered(&view, 1);
    std::vector<double> counts;
    for (int total = 2; total <= 12; ++total)
        counts.push_back(History.SumCount(total));
    const SumView::Layout layout = SumView::LayoutFor(view.size(), 2, 36, counts);
    const QColor dark(0x30, 0x30, 0x30);
    const int ways[] = {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1};   // totals 2 to 12
    for (int k = 0; k < 11; ++k) {
        const QRectF &bar = layout.bars[std::size_t(k)];
        const QPointF dot(bar.center().x(), ChartView::ShareY(layout.plot, ways[k] / 36.0, layout.maximum));
        QVERIFY2(ColourNear(image, dot, dark, 1), qPrintable(QStringLiteral("total %1").arg(k + 2)));
    }
    const QStringList items = view.AccessibleItems();
    QCOMPARE(items.size(), 11);
    QCOMPARE(items.first(), QStringLiteral("点数之和2：1 次，%1，理论概率 1/36").arg(PercentText(1, 36)));
    QCOMPARE(items.at(5), QStringLiteral("点数之和7：6 次，%1，理论概率 6/36").arg(PercentText(6, 36)));
    QCOMPARE(items.last(), QStringLiteral("点数之和12：1 次，%1，理论概率 1/36").arg(PercentText(1, 36)));
}

// A run of one die: nothing to pool, and no sums to draw.
void TestChart::sumLabelsNeverCrowd_data()
{
    QTest::addColumn<int>("dice");
    QTest::addColumn<double>("width");
    QTest::addColumn<QList<int>>("totals");
    QTest::newRow("2 dice, wide") << 2 << 500.0 << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    QList<int> all;
    for (int total = 6; total <= 36; ++total)
        all << total;
    QTest::newRow("6 dice, wide") << 6 << 1200.0 << all;
    QTest::newRow("6 dice, 500 pixels") << 6 << 500.0 << QList<int>{6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36};
    QTest::newRow("6 dice, narrow") << 6 << 300.0 << QList<int>{6, 15, 20, 25, 30, 36};
    QTest::newRow("6 dice, very narrow") << 6 << 120.0 << QList<int>{6, 20, 36};
}

// The totals under the sums' axis, 26 pixels a number: no two closer than
// that, the lowest and the highest always there.
void TestChart::sumLabelsNeverCrowd()
{
    QFETCH(int, dice);
    QFETCH(double, width);
    QFETCH(QList<int>, totals);
    const QList<int> labelled = SumView::LabelledTotals(dice, width, 26);
    QCOMPARE(labelled, totals);
    const double slot = width / (5 * dice + 1);
    for (qsizetype k = 1; k < labelled.size(); ++k)
        QVERIFY((labelled[k] - labelled[k - 1]) * slot >= 26 || labelled[k] == 6 * dice);
}

void TestChart::oneDieHasNothingToPool()
{
    RecordOneDie({10, 20, 30, 10, 20, 10});
    ChartWindow chart;
    chart.Refresh(1);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QVERIFY(!Controls::Find<QCheckBox>(&chart, "PoolDice")->isEnabled());
    QVERIFY(Controls::Find<SumView>(&chart, "SumView")->AccessibleItems().isEmpty());
}

void TestChart::liveDuringRun()
{
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    Controls::Find<QAction>(&main, "ShowChart")->trigger();
    auto *chart = ShownChart(main);
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    auto *frequencies = Controls::Find<FrequencyView>(chart, "FrequencyView");
    Controls::Find<QLineEdit>(&main, "Text1")->setText(QStringLiteral("6"));
    ScriptedDice dice({3});
    QStringList seen;
    auto *reading = Controls::Find<FairnessReading>(chart, "FairnessReading");
    auto *convergence = Controls::Find<ConvergenceView>(chart, "ConvergenceView");
    QString duringRun;
    double axisEndDuringRun = 0;
    QVERIFY(RunFixture::DuringRun(main, [&](Form2 &run) {
        // The new run, before its first throw: nothing yet.
        seen << frequencies->AccessibleItems().value(2, QStringLiteral("(empty)"));
        RunFixture::StartDrivenRun(run);
        for (int k = 0; k < 4; ++k) {
            RunFixture::Tick(run);
            seen << frequencies->AccessibleItems().value(2);
            // The reading names no count that could be of another throw
            // than the bars': it says the run goes on, from the first throw.
            QCOMPARE(reading->Text(), ChartMath::RunningText());
        }
        axisEndDuringRun = convergence->AxisEnd();
        // While the run goes on the reading tells how the counts stand and
        // judges nothing (it follows within a second).
        (void)QTest::qWaitFor([&] { return reading->Text().startsWith(QStringLiteral("抛掷还在进行")); });
        duringRun = reading->Text();
        Controls::Find<QPushButton>(&run, "Command1")->click();   // Cancel after 4
    }));
    QCOMPARE(duringRun, QStringLiteral("抛掷还在进行：各点数目前的次数见上图。等这一轮抛完，再判断骰子是否公平。"));
    // Once the run has ended, the judgement (here: too few throws to judge).
    QVERIFY2(reading->Text().contains(QStringLiteral("太少")), qPrintable(reading->Text()));
    QCOMPARE(seen, (QStringList{"(empty)", "点数3：1 次，100%", "点数3：2 次，100%", "点数3：3 次，100%",
                                "点数3：4 次，100%"}));
    QCOMPARE(frequencies->Throws(), 4);
    QCOMPARE(frequencies->Throws(), ThrowCount);
    // The throws axis ends at the run's length while it goes on (6 asked
    // for), at the throws it made once it has ended (4, cancelled).
    QCOMPARE(axisEndDuringRun, 6.0);
    QCOMPARE(convergence->AxisEnd(), 4.0);
}

// The run shuts out the main window only: Ctrl+J in the run window opens the
// chart, whose tabs, pooling box and Ctrl+C take real input mid-run (events
// sent to the windows as the window system sends them, which a modal window
// would hold back).
void TestChart::takesInputDuringRun()
{
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    Controls::Find<QComboBox>(&main, "Combo1")->setCurrentIndex(1);
    Controls::Find<QLineEdit>(&main, "Text1")->setText(QStringLiteral("10"));
    ScriptedDice dice({2, 5});
    QVERIFY(RunFixture::DuringRun(main, [&](Form2 &run) {
        QVERIFY(QTest::qWaitForWindowExposed(&run));
        RunFixture::StartDrivenRun(run);
        for (int k = 0; k < 3; ++k)
            RunFixture::Tick(run);
        QVERIFY(!main.Chart());
        QTest::keyClick(run.windowHandle(), Qt::Key_J, Qt::ControlModifier);
        ChartWindow *chart = main.Chart();
        QVERIFY(chart);
        QVERIFY(QTest::qWaitForWindowExposed(chart));

        auto *tabs = Controls::Find<QTabWidget>(chart, "Views");
        const auto clickIn = [chart](QWidget *widget, QPoint at) {
            QTest::mouseClick(chart->windowHandle(), Qt::LeftButton, {}, widget->mapTo(chart, at));
        };
        clickIn(tabs->tabBar(), tabs->tabBar()->tabRect(1).center());
        QCOMPARE(tabs->currentIndex(), 1);
        clickIn(tabs->tabBar(), tabs->tabBar()->tabRect(0).center());
        QCOMPARE(tabs->currentIndex(), 0);
        auto *pool = Controls::Find<QCheckBox>(chart, "PoolDice");
        clickIn(pool, QPoint(6, pool->height() / 2));
        QVERIFY(pool->isChecked());
        auto *frequencies = Controls::Find<FrequencyView>(chart, "FrequencyView");
        QCOMPARE(frequencies->Counts(), (std::array<std::int64_t, 6>{0, 3, 0, 0, 3, 0}));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(chart->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!QGuiApplication::clipboard()->image().isNull());

        RunFixture::Tick(run);   // the run goes on, and the chart with it
        QCOMPARE(frequencies->Counts(), (std::array<std::int64_t, 6>{0, 4, 0, 0, 4, 0}));
        // The main window still takes nothing: its Ctrl+J does not open
        // the chart again, the run window's does.
        chart->close();
        main.activateWindow();
        // Where the main window can be made active while the run's is open
        // (offscreen, X11); Windows makes the run's active instead, and
        // the key is the run window's.
        if (QTest::qWaitFor([&main] { return QApplication::activeWindow() == &main; }, 500)) {
            QTest::keyClick(main.windowHandle(), Qt::Key_J, Qt::ControlModifier);
            QVERIFY(chart->isHidden());
        }
        run.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&run));
        QTest::keyClick(run.windowHandle(), Qt::Key_J, Qt::ControlModifier);
        QVERIFY(chart->isVisible());
        Controls::Find<QPushButton>(&run, "Command1")->click();
    }));
    QCOMPARE(ThrowCount, 4);
}

// A Start refused for want of a throw count leaves the table blank, and the
// chart with it; ">" then brings the old run's counts back into the table,
// and the chart shows that same die of that same run.
void TestChart::blankAfterRefusedStart()
{
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    Controls::Find<QComboBox>(&main, "Combo1")->setCurrentIndex(5);
    Controls::Find<QLineEdit>(&main, "Text1")->setText(QStringLiteral("30"));
    ScriptedDice dice({1, 2, 3, 4, 5, 6});   // die k always shows k
    QVERIFY(RunFixture::DuringRun(main, [](Form2 &run) {
        RunFixture::StartDrivenRun(run);
        for (int k = 0; k < 30; ++k)
            RunFixture::Tick(run);
    }));
    Controls::Find<QAction>(&main, "ShowChart")->trigger();
    ChartWindow *chart = ShownChart(main);
    auto *frequencies = Controls::Find<FrequencyView>(chart, "FrequencyView");
    auto *reading = Controls::Find<FairnessReading>(chart, "FairnessReading");
    auto *next = Controls::Find<QPushButton>(&main, "Command1");
    for (int k = 0; k < 5; ++k)
        next->click();
    QCOMPARE(frequencies->ShownDie(), 6);

    Controls::Find<QLineEdit>(&main, "Text1")->clear();
    QVERIFY(RunFixture::AnswerModal([&] { Controls::Find<QPushButton>(&main, "Command3")->click(); }).shown);
    QCOMPARE(Controls::Find<QLabel>(&main, "Label4(0)")->text(), QString());
    QCOMPARE(frequencies->Throws(), 0);
    QCOMPARE(reading->Text(), QStringLiteral("尚无抛掷结果"));
    for (const char *view : {"FrequencyView", "SumView", "ConvergenceView"})
        QVERIFY2(Controls::Find<ChartView>(chart, view)->AccessibleItems().isEmpty(), view);

    next->click();   // die 2 of the old run, in the table and the chart
    QCOMPARE(Controls::Find<QLabel>(&main, "Label4(1)")->text(), QStringLiteral("30"));
    QCOMPARE(frequencies->ShownDie(), 2);
    QCOMPARE(frequencies->Counts(), (std::array<std::int64_t, 6>{0, 30, 0, 0, 0, 0}));
    QVERIFY(reading->Text().contains(QStringLiteral("卡方值 150.00")));
}

void TestChart::copiesTheShownPicture()
{
    RecordOneDie({1, 2, 3, 4, 5, 6});
    ChartWindow chart;
    chart.resize(700, 520);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    auto *tabs = Controls::Find<QTabWidget>(&chart, "Views");
    const QList<ChartView *> views{Controls::Find<FrequencyView>(&chart, "FrequencyView"),
                                   Controls::Find<SumView>(&chart, "SumView"),
                                   Controls::Find<ConvergenceView>(&chart, "ConvergenceView")};
    const QStringList titles{QStringLiteral("各点数频率：1 枚骰子，共 21 次"), QStringLiteral("点数之和：1 枚骰子，共 21 次"),
                             QStringLiteral("频率的变化：1 枚骰子，共 21 次")};
    for (int i = 0; i < 3; ++i) {
        tabs->setCurrentIndex(i);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(chart.windowHandle(), Qt::Key_C, Qt::ControlModifier);
        const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(chart.PictureTitle(), titles[i]);
        // The view alone, none of the window's controls, at print size: at
        // least 1800 pixels wide, at a printed sheet's proportions (1.41 to
        // 1), drawn afresh (its lines as thin, in pixels of the picture, as
        // a view that size would draw them).
        const QSize sheet = ChartView::SheetSize(views[i]->size());
        QVERIFY2(copied.width() >= 1800, qPrintable(QString::number(copied.width())));
        QVERIFY2(std::abs(double(copied.width()) / copied.height() - ChartView::SheetProportion) < 0.01,
                 qPrintable(QStringLiteral("%1x%2").arg(copied.width()).arg(copied.height())));
        QCOMPARE(copied, views[i]->Picture(double(copied.width()) / sheet.width(), titles[i], sheet).convertToFormat(QImage::Format_RGB32));
        bool dark = false;   // its title, dark, at the top
        for (int y = 0; y < copied.height() / 20 && !dark; ++y)
            for (int x = 0; x < copied.width() && !dark; ++x)
                dark = qGray(copied.pixel(x, y)) < 100;
        QVERIFY(dark);
    }
    // A chart on a large screen: what a printed sheet needs, at most 4096
    // pixels on the longer side (three times a 7680-pixel screen's width
    // held the window for seconds), still drawn afresh.
    tabs->setCurrentIndex(0);
    for (const QSize large : {QSize(7600, 1900), QSize(1400, 4000)}) {
        chart.resize(large);
        QTRY_VERIFY(views[0]->width() > large.width() / 2 && views[0]->height() > large.height() / 3);
        QImage picture = chart.CurrentPicture();
        // (The tall one's sheet lies on its side: three times its pixels
        // are under the most.)
        QCOMPARE(std::max(picture.width(), picture.height()),
                 std::min(ChartWindow::PictureLongestSide, 3 * ChartView::SheetSize(views[0]->size()).width()));
        QImage afresh = views[0]->Picture(picture.devicePixelRatio(), titles[0], ChartView::SheetSize(views[0]->size()));
        QCOMPARE(afresh.size(), picture.size());
        QCOMPARE(afresh, picture);
    }
    chart.resize(700, 520);
    RecordTwoDice({{1, 2}, {3, 4}});
    chart.Refresh(2);
    tabs->setCurrentIndex(0);
    QCOMPARE(chart.PictureTitle(), QStringLiteral("各点数频率：2 枚骰子中的骰子2，共 2 次"));
    Controls::Find<QCheckBox>(&chart, "PoolDice")->setChecked(true);
    QCOMPARE(chart.PictureTitle(), QStringLiteral("各点数频率：全部 2 枚骰子合计，共 4 次"));
    tabs->setCurrentIndex(1);
    QCOMPARE(chart.PictureTitle(), QStringLiteral("点数之和：2 枚骰子，共 2 次"));
    auto *convergence = Controls::Find<ConvergenceView>(&chart, "ConvergenceView");
    Controls::Find<QCheckBox>(&chart, "LogScale")->setChecked(true);
    QVERIFY(convergence->Logarithmic());
}

// Text and lines grow with the view (twice the size, twice the text), with
// the zoom keys on top; "课堂展示" (F11) gives the chart the rest of the screen
// beside the main window, and puts it back again.
void TestChart::growsForAClassroom()
{
    RecordOneDie({10, 20, 30, 10, 20, 10});
    FrequencyView view;
    view.resize(560, 360);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.Unit(), 1.0);
    const int small = QFontInfo(view.font()).pixelSize();
    QVERIFY(small >= 12);
    view.resize(1120, 720);
    QCOMPARE(view.Unit(), 2.0);
    QCOMPARE(QFontInfo(view.font()).pixelSize(), 2 * small);
    view.resize(1120, 400);   // the smaller of the two ways
    QCOMPARE(view.Unit(), 400.0 / 360);
    // Zoomed, up to a quarter more than the size gives (the labels stay
    // apart, the plot keeps half of the view); zoomed out, text stays 12
    // pixels or more.
    view.resize(1120, 720);
    view.SetZoom(1.25);
    QCOMPARE(view.Unit(), 2.5);
    view.SetZoom(1.5625);
    QCOMPARE(view.Unit(), 2.5);
    view.resize(560, 360);
    view.SetZoom(0.8);
    QCOMPARE(view.Unit(), 1.0);
    QCOMPARE(QFontInfo(view.font()).pixelSize(), small);

    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    Controls::Find<QAction>(&main, "ShowChart")->trigger();
    auto *chart = ShownChart(main);
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    auto *frequencies = Controls::Find<FrequencyView>(chart, "FrequencyView");
    for (const auto &[key, zoom] : std::initializer_list<std::pair<QKeySequence, double>>{
             {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1.25},
             {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1.5625},
             {QKeySequence(Qt::CTRL | Qt::Key_0), 1.0},
             {QKeySequence(Qt::CTRL | Qt::Key_Minus), 0.8},
             {QKeySequence(Qt::CTRL | Qt::Key_Minus), 0.8}}) {   // no smaller than 0.8
        QTest::keySequence(chart->windowHandle(), key);
        QCOMPARE(chart->Zoom(), zoom);
        QCOMPARE(frequencies->Zoom(), zoom);
    }
    for (int k = 0; k < 10; ++k)
        QTest::keySequence(chart->windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_Equal));
    QCOMPARE(chart->Zoom(), 3.0);   // no larger than 3
}

// A view drawn at one size of text and then zoomed draws what a view made at
// that zoom draws: nothing laid out or painted for the old size is kept.
void TestChart::zoomedViewsDrawAsNew()
{
    RunFixture::RecordRun(2, 120, [](std::int32_t t, int s) { return int((t * (s + 2) + t / 7) % 6) + 1; });
    Runs.Keep(History, Speed::Standard);
    const std::vector<std::function<ChartView *()>> views{
        [] { return new FrequencyView; }, [] { return new SumView; }, [] { return new ConvergenceView; },
        [] { return new ComparisonView; }};
    for (const auto &make : views) {
        const std::unique_ptr<ChartView> zoomed(make()), fresh(make());
        zoomed->resize(560, 360);
        const QImage before = zoomed->grab().toImage();
        zoomed->SetZoom(1.5);
        fresh->resize(560, 360);
        fresh->SetZoom(1.5);
        const QImage after = zoomed->grab().toImage();
        QVERIFY2(after != before, qPrintable(zoomed->objectName()));
        QVERIFY2(after == fresh->grab().toImage(), qPrintable(zoomed->objectName()));
    }
}

// The speed is chosen in the chart as in the results table's menu, and
// each shows what the other chose.
void TestChart::speedFromTheChart()
{
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    Controls::Find<QAction>(&main, "ShowChart")->trigger();
    auto *chart = ShownChart(main);
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    auto *speed = Controls::Find<QComboBox>(chart, "Speed");
    QCOMPARE(speed->currentIndex(), 0);
    speed->setFocus();
    QTest::keyClick(speed, Qt::Key_Down);   // 快（每秒 100 次）
    QCOMPARE(ThrowSpeed, Speed::Fast);
    QVERIFY(Controls::Find<QAction>(&main, "SpeedFast")->isChecked());
    QVERIFY(!Controls::Find<QAction>(&main, "SpeedStandard")->isChecked());
    Controls::Find<QAction>(&main, "SpeedInstant")->trigger();
    QCOMPARE(ThrowSpeed, Speed::Instant);
    QCOMPARE(speed->currentIndex(), 2);
    QCOMPARE(speed->currentText(), QStringLiteral("立即完成"));
}

// "骰子设置": a face made twice as likely, weights of one's own, the chances
// shown exactly, weights that cannot be drawn from refused with a word, and
// the settings shown again as they were left.
void TestChart::diceSettingsDialog()
{
    LoadingDialog dialog;
    Controls::Find<QComboBox>(&dialog, "Kind2")->setCurrentIndex(1);
    Controls::Find<QComboBox>(&dialog, "Face2")->setCurrentIndex(5);
    Controls::Find<QComboBox>(&dialog, "Factor2")->setCurrentIndex(3);   // 2 倍
    QCOMPARE(Controls::Find<QLabel>(&dialog, "Chances2")->text(), Loading::ChancesText(Loading::OneFace(6, 2)));
    Controls::Find<QComboBox>(&dialog, "Kind3")->setCurrentIndex(2);
    for (int f = 1; f <= 6; ++f)
        Controls::Find<QDoubleSpinBox>(&dialog, QStringLiteral("Weight3_%1").arg(f).toLatin1().constData())->setValue(0);
    auto *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    QVERIFY(!ok->isEnabled());
    QVERIFY(Controls::Find<QLabel>(&dialog, "Problem")->text().contains(QStringLiteral("骰子3")));
    Controls::Find<QDoubleSpinBox>(&dialog, "Weight3_4")->setValue(2.5);
    QVERIFY(ok->isEnabled());
    QCOMPARE(Controls::Find<QDoubleSpinBox>(&dialog, "Weight3_4")->maximum(), Loading::MaxWeight);
    QCOMPARE(Controls::Find<QDoubleSpinBox>(&dialog, "Weight3_4")->minimum(), 0.0);
    const auto dice = dialog.Dice();
    QVERIFY(dice[0].Fair());
    QCOMPARE(dice[1], Loading::OneFace(6, 2));
    QCOMPARE(dice[2].weights, (std::array<double, 6>{0, 0, 0, 2.5, 0, 0}));

    LoadingDialog again;
    again.SetDice(dice, true);
    QCOMPARE(again.Dice(), dice);
    QVERIFY(again.Mystery());
    QCOMPARE(Controls::Find<QComboBox>(&again, "Kind2")->currentIndex(), 1);
    QCOMPARE(Controls::Find<QComboBox>(&again, "Kind3")->currentIndex(), 2);
    // Shown, every line of chances is whole, on its first opening and after
    // a change that makes one longer.
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    const auto whole = [&again] {
        for (int d = 1; d <= MaxDice; ++d) {
            const auto *chances = Controls::Find<QLabel>(&again, QStringLiteral("Chances%1").arg(d).toLatin1().constData());
            if (chances->height() < chances->heightForWidth(chances->width()))
                return false;
        }
        return true;
    };
    QTRY_VERIFY(whole());
    Controls::Find<QComboBox>(&again, "Kind1")->setCurrentIndex(2);
    Controls::Find<QDoubleSpinBox>(&again, "Weight1_1")->setValue(123.45);
    QTRY_VERIFY(whole());
}

// The die loaded at random: every die of the run, every face and every
// factor from 1.25 on can be chosen, each about as often (24000 seeds, 4
// standard errors), and the loading is a face that many times as likely as
// each other face.
void TestChart::randomSecretCoversEveryChoice()
{
    constexpr int seeds = 24000;
    for (const int dice : {1, 3, 6}) {
        std::map<int, int> dieSeen, faceSeen;
        std::map<double, int> factorSeen;
        for (int seed = 0; seed < seeds; ++seed) {
            const Loading::Secret secret = Loading::RandomSecret(std::uint64_t(seed) * 0x9E3779B97F4A7C15ULL, dice);
            QVERIFY(secret.die >= 0 && secret.die < dice);
            const int face = Loading::OddFace(secret.loading);
            QVERIFY(face >= 1 && face <= 6);
            const double factor = secret.loading.weights[std::size_t(face - 1)]
                / secret.loading.weights[std::size_t(face == 1 ? 1 : 0)];
            bool known = false;
            for (const double f : Loading::SecretFactors)
                known = known || (std::abs(factor - f) < 1e-9 && secret.loading == Loading::OneFace(face, f));
            QVERIFY2(known, qPrintable(QString::number(factor)));
            ++dieSeen[secret.die];
            ++faceSeen[face];
            ++factorSeen[factor];
        }
        const auto even = [](const auto &seen, int kinds) {
            const double expected = double(seeds) / kinds;
            if (int(seen.size()) != kinds)
                return false;
            for (const auto &[what, count] : seen)
                if (std::abs(count - expected) > 4 * std::sqrt(expected))
                    return false;
            return true;
        };
        QVERIFY(even(dieSeen, dice));
        QVERIFY(even(faceSeen, 6));
        QVERIFY(even(factorSeen, int(Loading::SecretFactors.size())));
    }
}

// The secret die hidden among one number of dice and thrown with another:
// it is always among the dice thrown, each of them alike likely (within 4
// standard errors over 12,000 seeds), for every change of count; and a
// class that goes on with the same count keeps the same die. Through
// FitSecretDie as a run's start calls it, its loading unchanged.
void TestChart::secretDieAlwaysThrown()
{
    constexpr int seeds = 12000;
    for (int from = 1; from <= MaxDice; ++from) {
        for (int to = 1; to <= MaxDice; ++to) {
            std::map<int, int> seen;
            for (int seed = 0; seed < seeds; ++seed) {
                const Loading::Secret secret = Loading::RandomSecret(std::uint64_t(seed) * 0x9E3779B97F4A7C15ULL, from);
                Reset();
                DiceLoadings[std::size_t(secret.die)] = secret.loading;
                SecretDie = true;
                SecretDice = from;
                DiceCount = to;
                FitSecretDie(std::uint64_t(seed) * 0xD1B54A32D192ED03ULL + 1);
                const int which = TheLoadedDie();
                QVERIFY2(which >= 0 && which < to, qPrintable(QStringLiteral("%1 -> %2: die %3").arg(from).arg(to).arg(which + 1)));
                QCOMPARE(DiceLoadings[std::size_t(which)], secret.loading);
                QCOMPARE(SecretDice, to);
                if (from == to || (to < from && secret.die < to))
                    QCOMPARE(which, secret.die);
                ++seen[which];
            }
            const double expected = double(seeds) / to;
            QCOMPARE(int(seen.size()), to);
            for (const auto &[die, count] : seen)
                QVERIFY2(std::abs(count - expected) <= 4 * std::sqrt(expected * (1 - 1.0 / to)) + 0.5,
                         qPrintable(QStringLiteral("%1 -> %2 dice: die %3 %4 times of %5").arg(from).arg(to).arg(die + 1).arg(count).arg(seeds)));
        }
    }
    // Without a secret die nothing moves.
    Reset();
    DiceLoadings[4] = Loading::OneFace(6, 2);
    DiceCount = 2;
    FitSecretDie(7);
    QCOMPARE(DiceLoadings[4], Loading::OneFace(6, 2));
}

// "随机选一枚骰子做手脚": one die of the dice chosen is loaded, and nothing
// shows which (the dice settings hide their rows, the chart names no die
// loaded) until "揭晓" in the chart tells it; then the chart shows it.
void TestChart::secretDieToldOnlyAtReveal()
{
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    Controls::Find<QComboBox>(&main, "Combo1")->setCurrentIndex(2);   // 3 dice
    const auto inDialog = [&](const std::function<void(LoadingDialog &)> &answer) {
        bool opened = false;
        QTimer::singleShot(0, qApp, [&] {
            if (auto *dialog = qobject_cast<LoadingDialog *>(QApplication::activeModalWidget())) {
                opened = true;
                answer(*dialog);
            }
        });
        Controls::Find<QAction>(&main, "DiceSettings")->trigger();
        return opened;
    };
    bool rowsShown = true, noteShown = false;
    QVERIFY(inDialog([&](LoadingDialog &dialog) {
        Controls::Find<QCheckBox>(&dialog, "Secret")->setChecked(true);
        rowsShown = Controls::Find<QComboBox>(&dialog, "Kind1")->isVisibleTo(&dialog);
        // It says that the die follows the dice count.
        noteShown = Controls::Find<QLabel>(&dialog, "SecretNote")->isVisibleTo(&dialog);
        dialog.accept();
    }));
    QVERIFY(!rowsShown);
    QVERIFY(noteShown);
    QCOMPARE(SecretDice, 3);
    QVERIFY(SecretDie && MysteryDice);
    const int which = TheLoadedDie();
    QVERIFY(which >= 0 && which < 3);
    // Opened again, the dialog shows nothing of it, nor once 随机 is
    // unticked there (its rows are then every die fair, to be set anew).
    QStringList shown;
    QStringList kinds;
    QVERIFY(inDialog([&](LoadingDialog &dialog) {
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            if (label->isVisibleTo(&dialog))
                shown << label->text();
        rowsShown = Controls::Find<QComboBox>(&dialog, "Kind1")->isVisibleTo(&dialog);
        Controls::Find<QCheckBox>(&dialog, "Secret")->setChecked(false);
        for (int d = 1; d <= 3; ++d)
            kinds << Controls::Find<QComboBox>(&dialog, QStringLiteral("Kind%1").arg(d))->currentText();
        dialog.reject();
    }));
    QVERIFY(!rowsShown);
    QVERIFY2(!shown.join(QLatin1Char(' ')).contains(QStringLiteral("点数")), qPrintable(shown.join(QLatin1Char(' '))));
    QCOMPARE(kinds, (QStringList{QStringLiteral("公平"), QStringLiteral("公平"), QStringLiteral("公平")}));
    QVERIFY(SecretDie);

    // A run of those dice: the chart names none loaded until 揭晓.
    RunFixture::RecordRun(3, 60, [](std::int32_t t, int s) { return int((t + s) % 6) + 1; });
    History.SetLoadings(DiceLoadings, MysteryDice);   // as the run's start takes them
    Controls::Find<QAction>(&main, "ShowChart")->trigger();
    auto *chart = ShownChart(main);
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    chart->Refresh(which + 1);
    auto *reading = Controls::Find<FairnessReading>(chart, "FairnessReading");
    auto *reveal = Controls::Find<QPushButton>(chart, "Reveal");
    QVERIFY(!reading->Text().contains(QStringLiteral("做了手脚")));
    QVERIFY(reveal->isVisible());
    const RunFixture::ModalSeen told = RunFixture::AnswerModal([&] { reveal->click(); });
    QVERIFY(told.shown);
    // One sentence for the die, and that it stays loaded for the runs to come.
    const Loading::Die &secret = History.LoadingsOfRun()[std::size_t(which)];
    QCOMPARE(told.text, QStringLiteral("骰子%1 做了手脚：%2。\n以后的各轮，骰子%1 仍然照“骰子设置…”做了手脚，直到在那里改掉。")
                            .arg(which + 1).arg(Loading::LoadingSentence(secret)));
    QVERIFY2(told.text.contains(QRegularExpression(QStringLiteral("点数\\d的机会是其他点数的 [0-9.]+ 倍"))), qPrintable(told.text));
    QVERIFY(!SecretDie && !MysteryDice);
    chart->Refresh(which + 1);
    QVERIFY2(reading->Text().contains(QStringLiteral("这枚骰子做了手脚")), qPrintable(reading->Text()));
    QVERIFY(!reveal->isVisible());
}

// A loaded die's true chances drawn across its bars, unless the teacher
// keeps it a mystery.
void TestChart::loadedDieShownUnlessMystery()
{
    RecordOneDie({10, 10, 10, 10, 10, 10});
    std::array<Loading::Die, MaxDice> loadings{};
    loadings[0] = Loading::OneFace(6, 3);   // 6 at 3/8
    FrequencyView view;
    view.resize(560, 360);
    // The axis makes room for the true chance of 3/8.
    const auto layout = FrequencyView::LayoutFor(view.size(), view.Counts(), 1, 3.0 / 8);
    QVERIFY(layout.maximum >= 3.0 / 8);
    const QRectF &six = layout.bars[5];
    const QPointF onLine(six.center().x(), ChartView::ShareY(layout.plot, 3.0 / 8, layout.maximum));
    for (const bool mystery : {false, true}) {
        History.SetLoadings(loadings, mystery);
        const QImage image = Rendered(&view, 1);
        QCOMPARE(ColourNear(image, onLine, QColor(0x20, 0x20, 0x20), 1), !mystery);
    }
}

// For a die the teacher loaded, the reading says how many throws catch it
// with 80% chance; runs of the program's own loaded draw that long read
// "rare" that often (800 runs, 3 standard errors), and the reading says
// whether this run did.
void TestChart::throwsToCatchTheLoadedDie()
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

void TestChart::throwsToCatchADieOfOwnWeights_data()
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

void TestChart::throwsToCatchADieOfOwnWeights()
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
void TestChart::simulatedChanceAgreesWithExact()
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
void TestChart::revealNeverBelowTheJudgingRule_data()
{
    QTest::addColumn<Weights>("weights");
    QTest::newRow("1000:1") << Weights{1000, 1, 1, 1, 1, 1};
    QTest::newRow("only 6") << Weights{0, 0, 0, 0, 0, 1};
    QTest::newRow("only 4, 5, 6") << Weights{0, 0, 0, 1, 1, 1};
    QTest::newRow("two zero faces") << Weights{0, 0, 1, 1, 1, 1};
    QTest::newRow("6 four times as likely") << Weights{1, 1, 1, 1, 1, 4};
    QTest::newRow("6 twice as likely") << Weights{1, 1, 1, 1, 1, 2};
}

void TestChart::revealNeverBelowTheJudgingRule()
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
void TestChart::nearFairDiceAreToldAtOnce_data()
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

void TestChart::nearFairDiceAreToldAtOnce()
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

// The throws that catch a die of the teacher's own weights take up to half
// a second to work out: the chart does not wait for them. Right after the run
// its reading says they are being worked out, then shows them once known,
// the same figure as worked out directly; shown again, the die's figure is
// there at once.
void TestChart::throwsToRevealWorkedOutOffTheWindow()
{
    RecordOneDie({10, 20, 30, 10, 20, 10});
    std::array<Loading::Die, MaxDice> loadings{};
    loadings[0].weights = {1, 2, 3, 4, 5, 6};
    History.SetLoadings(loadings, false);
    ChartWindow chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.Refresh(1);
    auto *reading = Controls::Find<FairnessReading>(&chart, "FairnessReading");
    QVERIFY2(reading->SmallPrint().contains(QStringLiteral("像这样的骰子要抛多少次才看得出来，正在计算……")),
             qPrintable(reading->SmallPrint()));
    QTRY_VERIFY_WITH_TIMEOUT(!reading->SmallPrint().contains(QStringLiteral("正在计算")), 20000);
    const QRegularExpressionMatch stated =
        QRegularExpression(QStringLiteral("约抛 (\\d+) 次就有 80% 的机会")).match(reading->SmallPrint());
    QVERIFY2(stated.hasMatch(), qPrintable(reading->SmallPrint()));
    const double direct = double(ChartMath::RevealThrows(loadings[0]).throws);
    QVERIFY2(std::abs(stated.captured(1).toDouble() - direct) <= 0.05 * direct, qPrintable(reading->SmallPrint()));
    chart.Refresh(1);
    QVERIFY(!reading->SmallPrint().contains(QStringLiteral("正在计算")));
}

void TestChart::screenReaderNames()
{
    RecordOneDie({10, 20, 30, 10, 20, 10});
    ChartWindow chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QAccessibleInterface *bars =
        QAccessible::queryAccessibleInterface(Controls::Find<FrequencyView>(&chart, "FrequencyView"));
    QVERIFY(bars);
    QCOMPARE(bars->role(), QAccessible::Chart);
    QCOMPARE(bars->text(QAccessible::Name), QStringLiteral("各点数出现的频率"));
    QCOMPARE(bars->childCount(), 6);
    QCOMPARE(bars->child(0)->text(QAccessible::Name), QStringLiteral("点数1：10 次，10%"));
    QCOMPARE(bars->child(2)->text(QAccessible::Name), QStringLiteral("点数3：30 次，30%"));
    QCOMPARE(bars->indexOfChild(bars->child(4)), 4);
    auto *reading = Controls::Find<FairnessReading>(&chart, "FairnessReading");
    QCOMPARE(QAccessible::queryAccessibleInterface(reading)->text(QAccessible::Name), reading->Text());
    QVERIFY(reading->Text().contains(QStringLiteral("自由度 5")));
    QAccessibleInterface *lines =
        QAccessible::queryAccessibleInterface(Controls::Find<ConvergenceView>(&chart, "ConvergenceView"));
    QCOMPARE(lines->child(5)->text(QAccessible::Name), QStringLiteral("点数6的频率线：100 次抛掷后为 10%"));
    // The views are tabs, reached by the keyboard.
    auto *tabs = Controls::Find<QTabWidget>(&chart, "Views");
    QVERIFY(tabs->tabBar()->focusPolicy() & Qt::TabFocus);
}

void TestChart::openingAgainRaisesAndCloseEndsWithMain()
{
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QVERIFY(!main.Chart());   // nothing of it until asked for
    QTest::keyClick(main.windowHandle(), Qt::Key_J, Qt::ControlModifier);
    auto *chart = ShownChart(main);
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    QVERIFY(chart->isWindow());
    QVERIFY(chart->minimumWidth() < chart->maximumWidth());   // resizable
    QTest::keyClick(main.windowHandle(), Qt::Key_J, Qt::ControlModifier);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.cbegin(), windows.cend(),
                           [](QWidget *w) { return qobject_cast<ChartWindow *>(w); }),
             1);
    QVERIFY(chart->isVisible());

    Controls::Find<QPushButton>(&main, "Command2")->click();   // Close
    QVERIFY(main.isHidden());
    QVERIFY(chart->isHidden());
}

QTEST_MAIN(TestChart)
#include "tst_chart.moc"
