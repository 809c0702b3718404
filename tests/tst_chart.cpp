// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart window's views as a user sees them: bars and the 1/6 line where
// they belong at ratio 1 and 2, the die the table shows, the sums against
// their exact chances, the empty state, live updates and input during a run,
// copying the shown picture and what a screen reader hears; and the run's
// history agreeing with the tallies however a run ends.

#include "core/chartmath.h"
#include "core/module1.h"
#include "core/runhistory.h"
#include "ui/chart/chartwindow.h"
#include "ui/chart/comparisonview.h"
#include "ui/chart/convergenceview.h"
#include "ui/chart/fairnessreading.h"
#include "ui/chart/frequencyview.h"
#include "ui/chart/sumview.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"
#include "tests/support/chart.h"
#include "tests/support/controls.h"
#include "tests/support/qtest.h"
#include "tests/support/run.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace Module1;
using namespace ChartFixture;
using RunFixture::ScriptedDice;
using RunFixture::RecordOneDie;
using RunFixture::RecordTwoDice;

class TestChart : public QObject {
    Q_OBJECT

private slots:
    void init() { RunFixture::RepeatableDraws(); }
    void cleanup() { RunFixture::StartState(); }

    void meanOfTheFaces();
    void historyAgreesWithTallies_data();
    void historyAgreesWithTallies();
    void emptyState();
    void barsAndFairLineInPlace_data();
    void noBandBeforeTheRunCanBeJudged();
    void barsAndFairLineInPlace();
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
    void zoomedViewsDrawAsNew();
    void speedFromTheChart();
    void screenReaderNames();
};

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

QTEST_MAIN(TestChart)
#include "tst_chart.moc"
