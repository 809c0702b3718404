// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The runs of a lesson compared and pooled: the points of 各轮比较, choosing
// them with the mouse, the pooled views and readings, the band's claim on
// fair runs, and copying and pasting the runs through the windows' menus.

#include "core/chartmath.h"
#include "core/loading.h"
#include "core/module1.h"
#include "core/runhistory.h"
#include "core/runrecord.h"
#include "support/controls.h"
#include "support/drawntext.h"
#include "support/qtest.h"
#include "support/run.h"
#include "ui/chart/chartwindow.h"
#include "ui/chart/comparisonview.h"
#include "ui/chart/fairnessreading.h"
#include "ui/chart/frequencyview.h"
#include "ui/chart/sumview.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolTip>

#include <cmath>
#include <set>
#include <vector>

using namespace Module1;

namespace {

// A run of dice kept as a published run is: die s's face at throw t is
// faces(t, s).
template <typename Faces>
std::uint64_t KeepRun(int dice, std::int32_t throws, Faces faces)
{
    RunFixture::RecordRun(dice, throws, faces);
    return Runs.Keep(History, Speed::Standard);
}

// The chart window shown at 各轮比较, following die `die`; null when the
// window or the view did not come up.
ComparisonView *ShowComparison(ChartWindow &chart, int die)
{
    chart.show();
    if (!QTest::qWaitForWindowExposed(&chart))
        return nullptr;
    chart.Refresh(die);
    auto *view = Controls::Find<ComparisonView>(&chart, "ComparisonView");
    Controls::Find<QTabWidget>(&chart, "Views")->setCurrentWidget(view->parentWidget());
    return QTest::qWaitFor([view] { return view->isVisible(); }) ? view : nullptr;
}

} // namespace

class TestCompare : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Reset();
        RunFixture::RepeatableDraws();
    }
    void cleanup() { Module1::Seams::SetUniform({}); }
    void pointsOfTheRuns();
    void choosingRunsPoolsThem();
    void poolSaysWhatIsInIt();
    void bandsHoldForFairRuns();
    void bandAsDrawnHoldsAtEveryLength();
    void saysWhatFairPointsDo();
    void legendSaysWhatFairPointsDo_data();
    void legendSaysWhatFairPointsDo();
    void pictureWithoutTheMarksOfTheMoment();
    void axisNumbersNeverRunTogether();
    void copyAndPasteFromTheMenus();
    void pupilsToldApart();
    void ringsAndNamesForAClass();
    void countsOfStackedPointsApart();
    void eachPupilAMarkByName();
};

// A point for each run (its dice together) or each die, at its throws, with
// the share of the face chosen or the largest deviation; the run the main
// window shows and pasted runs are told apart, also to a screen reader.
void TestCompare::pointsOfTheRuns()
{
    KeepRun(1, 10, [](std::int32_t t, int) { return t < 5 ? 6 : 1; });                 // 1: half sixes
    KeepRun(2, 600, [](std::int32_t t, int s) { return int((t + s) % 6) + 1; });       // 2: even
    Runs.SetShown(2);
    QVERIFY(Runs.Paste(QStringLiteral("轮次\t骰子数目\t骰子\t抛掷次数\t点数1\t点数2\t点数3\t点数4\t点数5\t点数6\t骰子设置\n"
                                      "1\t1\t1\t4\t0\t0\t0\t0\t0\t4\t做了手脚\n")).isEmpty());   // 3
    ComparisonView view;
    view.resize(560, 360);
    std::vector<ComparisonView::Point> points = view.Points();
    QCOMPARE(int(points.size()), 3);
    QCOMPARE(points[0].throws, 10);
    QCOMPARE(points[0].value, 0.5);
    QCOMPARE(points[1].throws, 1200);   // two dice of 600
    QCOMPARE(points[1].value, 1.0 / 6);
    QVERIFY(points[1].shown && !points[0].shown);
    QVERIFY(points[2].pasted && points[2].loaded && points[2].value == 1.0);

    view.SetPerDie(true);
    view.SetFace(1);
    points = view.Points();
    QCOMPARE(int(points.size()), 4);
    QCOMPARE(points[1].die, 1);
    QCOMPARE(points[2].die, 2);
    QCOMPARE(points[2].throws, 600);
    QCOMPARE(points[0].value, 0.5);   // five 1s of 10

    view.SetMeasure(ComparisonView::Measure::LargestDeviation);
    points = view.Points();
    QCOMPARE(points[0].value, 0.5 - 1.0 / 6);
    QVERIFY(std::abs(points[1].value) < 1e-12);
    QCOMPARE(points[3].value, 1 - 1.0 / 6);

    // More throws lie further right, larger values higher; the axis goes on
    // past the longest run.
    const ComparisonView::Layout layout = view.LayoutFor(view.size(), points);
    QCOMPARE(layout.end, 1000.0);   // 1.5 x 600, to the next power of ten
    QVERIFY(view.PositionOf(layout, points[1]).x() > view.PositionOf(layout, points[0]).x());
    QVERIFY(view.PositionOf(layout, points[0]).y() < view.PositionOf(layout, points[1]).y());

    view.SetMeasure(ComparisonView::Measure::Share);
    view.SetPerDie(false);
    view.SetFace(6);
    // Shares as the results table writes them: 200 of 1200 is 16.6%.
    QCOMPARE(view.AccessibleItems(), (QStringList{QStringLiteral("第 1 轮：10 次，点数 6 的频率 50%"),
                                                  QStringLiteral("第 2 轮：1200 次，点数 6 的频率 16.6%，主窗口显示的一轮"),
                                                  QStringLiteral("第 3 轮：4 次，点数 6 的频率 100%，粘贴来的，做了手脚")}));
    view.SetMeasure(ComparisonView::Measure::LargestDeviation);
    QCOMPARE(view.AccessibleItems().at(0), QStringLiteral("第 1 轮：10 次，与 1/6 的最大偏差 33.3%"));
    view.SetMeasure(ComparisonView::Measure::Share);

    // A mystery die is a mystery here too: its run's point is an ordinary
    // one, to the eye and to a screen reader, while its loading is kept.
    RunFixture::RecordRun(1, 30, [](std::int32_t t, int) { return int(t % 6) + 1; });
    std::array<Loading::Die, MaxDice> loadings{};
    loadings[0] = Loading::OneFace(6, 2);
    History.SetLoadings(loadings, true);
    const std::uint64_t mystery = Runs.Keep(History, Speed::Standard);
    QVERIFY(Runs.Find(mystery)->loaded[0]);
    points = view.Points();
    QCOMPARE(int(points.size()), 4);
    QVERIFY(!points[3].loaded);
    QCOMPARE(view.AccessibleItems().at(3), QStringLiteral("第 4 轮：30 次，点数 6 的频率 16.6%"));
}

// The reading of runs chosen speaks of them as runs added up, says which of
// their dice it counts and how to count all, and names the loaded and
// mystery dice among them: a class's fair runs pooled with the teacher's
// loaded ones would otherwise read "unfair" with nothing said.
void TestCompare::poolSaysWhatIsInIt()
{
    const auto fair = [](std::int32_t t, int s) { return int((t + s) % 6) + 1; };
    KeepRun(2, 60, fair);                                                   // 1: fair
    const auto keepLoaded = [&](int dice, bool mystery) {
        RunFixture::RecordRun(dice, 60, fair);
        std::array<Loading::Die, MaxDice> loadings{};
        loadings[0] = Loading::OneFace(6, 3);
        History.SetLoadings(loadings, mystery);
        return Runs.Keep(History, Speed::Standard);
    };
    keepLoaded(1, false);                                                   // 2: die 1 loaded
    keepLoaded(2, true);                                                    // 3: a mystery
    History.SetLoadings({}, false);
    QVERIFY(Runs.Paste(RunFixture::PupilCopy(QStringLiteral("小明"), 2, 30)).isEmpty());   // 4, 5
    ChartWindow chart;
    chart.resize(800, 600);
    QVERIFY(ShowComparison(chart, 1));
    auto *reading = Controls::Find<FairnessReading>(&chart, "FairnessReading");
    auto *view = Controls::Find<ComparisonView>(&chart, "ComparisonView");
    auto *allDice = Controls::Find<QCheckBox>(&chart, "PoolDice");
    const struct {
        std::set<std::uint64_t> runs;
        bool allDice;
        QStringList said;
        QStringList notSaid;
    } cases[] = {
        {{1, 2, 3, 4, 5}, false,
         {QStringLiteral("这些轮合在一起（第 1-3 轮合计和小明的 2 轮）"), QStringLiteral("每轮只算骰子1（2 轮有不止一枚骰子）"),
          QStringLiteral("勾选“合并所选各轮的所有骰子”"), QStringLiteral("其中 1 轮的骰子做了手脚、1 轮有神秘骰子（共 5 轮）")},
         {QStringLiteral("这一轮"), QStringLiteral("这枚骰子")}},
        {{1, 2, 3, 4, 5}, true,
         {QStringLiteral("每轮的所有骰子都算在内"), QStringLiteral("1 轮的骰子做了手脚、1 轮有神秘骰子")},
         {QStringLiteral("每轮只算"), QStringLiteral("这一轮"), QStringLiteral("这枚骰子")}},
        {{1, 4, 5}, false, {QStringLiteral("这些轮合在一起"), QStringLiteral("每轮只算骰子1")}, {QStringLiteral("注意")}},
        {{2, 4}, false, {QStringLiteral("其中 1 轮的骰子做了手脚（共 2 轮）")}, {QStringLiteral("神秘")}},
    };
    for (const auto &c : cases) {
        view->SetSelected(c.runs);
        allDice->setChecked(c.allDice);
        const QString text = reading->Text();
        for (const QString &said : c.said)
            QVERIFY2(text.contains(said), qPrintable(said + QStringLiteral(" not in: ") + text));
        for (const QString &notSaid : c.notSaid)
            QVERIFY2(!text.contains(notSaid), qPrintable(notSaid + QStringLiteral(" in: ") + text));
    }
}

// Clicking a point chooses its run, Ctrl adds or takes one, Shift a stretch;
// the frequency, sum and fairness views then show the runs pooled, and a new
// run going on is shown by itself again.
void TestCompare::choosingRunsPoolsThem()
{
    KeepRun(2, 30, [](std::int32_t t, int s) { return s == 0 ? 6 : int(t % 6) + 1; });   // 1
    KeepRun(2, 60, [](std::int32_t t, int) { return int(t % 6) + 1; });                   // 2
    KeepRun(2, 120, [](std::int32_t t, int s) { return int((t + s) % 6) + 1; });          // 3
    KeepRun(1, 240, [](std::int32_t t, int) { return int(t % 3) + 1; });                  // 4
    ChartWindow chart;
    chart.resize(800, 600);
    ComparisonView *view = ShowComparison(chart, 1);
    QVERIFY(view);
    auto *tabs = Controls::Find<QTabWidget>(&chart, "Views");
    const auto at = [&](std::uint64_t run) {
        const std::vector<ComparisonView::Point> points = view->Points();
        const ComparisonView::Layout layout = view->LayoutFor(view->size(), points);
        for (const ComparisonView::Point &p : points)
            if (p.run == run)
                return view->PositionOf(layout, p).toPoint();
        return QPoint();
    };
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at(1));
    QCOMPARE(view->Selected(), (std::set<std::uint64_t>{1}));
    QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, at(2));
    QCOMPARE(view->Selected(), (std::set<std::uint64_t>{1, 2}));
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, at(4));
    QCOMPARE(view->Selected(), (std::set<std::uint64_t>{1, 2, 3, 4}));
    QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, at(4));
    QCOMPARE(view->Selected(), (std::set<std::uint64_t>{1, 2, 3}));

    auto *frequencies = Controls::Find<FrequencyView>(&chart, "FrequencyView");
    QCOMPARE(frequencies->Throws(), 30 + 60 + 120);
    const std::array<std::int64_t, 6> counts = frequencies->Counts();
    QCOMPARE(counts[5], 30 + 10 + 20);   // die 1's sixes in each run
    tabs->setCurrentIndex(0);
    QCOMPARE(chart.PictureTitle(), QStringLiteral("各点数频率：第 1-3 轮合计，骰子1，共 210 次"));
    const QString reading = Controls::Find<FairnessReading>(&chart, "FairnessReading")->Text();
    QVERIFY2(reading.contains(QStringLiteral("每抛 210 次算一组")), qPrintable(reading));
    tabs->setCurrentIndex(1);
    QCOMPARE(chart.PictureTitle(), QStringLiteral("点数之和：第 1-3 轮合计，2 枚骰子，共 210 次"));
    const QStringList sums = Controls::Find<SumView>(&chart, "SumView")->AccessibleItems();
    // Run 1 throws 6 and 1 to 6, run 2 doubles, run 3 neighbours (6 and 1
    // among them): 7 comes up 5 + 0 + 40 times.
    QVERIFY2(sums.contains(QStringLiteral("点数之和7：45 次，21.4%，理论概率 6/36")), qPrintable(sums.join(u'\n')));

    // Runs of different dice pool their faces, not their sums.
    QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, at(4));
    QVERIFY(Controls::Find<SumView>(&chart, "SumView")->AccessibleItems().isEmpty());
    QVERIFY(Controls::Find<FairnessReading>(&chart, "SumsReading")->Text().isEmpty());
    QCOMPARE(chart.PictureTitle(), QStringLiteral("点数之和：第 1-4 轮合计"));
    tabs->setCurrentIndex(0);
    QCOMPARE(frequencies->Throws(), 450);

    // A click beside every point chooses none: the run of the history again.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(view->Selected().empty());
    QCOMPARE(frequencies->Throws(), 240);
    Controls::Find<QPushButton>(&chart, "SelectAllRuns")->click();
    QCOMPARE(view->Selected().size(), std::size_t(4));
    History.Start(2, 10);
    chart.Refresh(1, true);
    QVERIFY(view->Selected().empty());
    QCOMPARE(frequencies->Pool(), nullptr);
    // While it goes on, runs are not chosen: the views follow the run.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at(2));
    Controls::Find<QPushButton>(&chart, "SelectAllRuns")->click();
    QVERIFY(view->Selected().empty());
    chart.Refresh(1, false);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at(2));
    QCOMPARE(view->Selected(), (std::set<std::uint64_t>{2}));

    // The same with the keys: Home, Left and Right, End go from run to run,
    // Space chooses (with Ctrl or Shift as a click), Escape none, Ctrl+A all.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home);
    QTest::keyClick(view, Qt::Key_Space);
    QCOMPARE(view->Selected(), (std::set<std::uint64_t>{1}));
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Space, Qt::ShiftModifier);
    QCOMPARE(view->Selected(), (std::set<std::uint64_t>{1, 2, 3}));
    QTest::keyClick(view, Qt::Key_End);
    QTest::keyClick(view, Qt::Key_Right);   // no further than the last
    QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(view->Selected(), (std::set<std::uint64_t>{1, 2, 4}));
    QCOMPARE(frequencies->Throws(), 30 + 60 + 240);
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(view->Selected().empty());
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(view->Selected().size(), std::size_t(4));
}

// What the band says, on fair runs through the program's own draw: a run's
// share of 6 falls in its band, and the largest deviation of its six shares
// under its band, each in at least 95% of runs (within 3 standard errors).
void TestCompare::bandsHoldForFairRuns()
{
    constexpr int runs = 2000;
    for (const std::int64_t n : {10, 60, 300}) {
        const ChartMath::CountRange band = ChartMath::FaceBand(n, ChartMath::FairBandLevel);
        const double largest = ChartMath::FairLargestDeviation(n);
        int inBand = 0, underLargest = 0;
        for (int r = 0; r < runs; ++r) {
            std::array<std::int64_t, 6> counts{};
            for (std::int64_t t = 0; t < n; ++t)
                ++counts[std::size_t(DrawFace() - 1)];
            inBand += counts[5] >= band.low && counts[5] <= band.high;
            double deviation = 0;
            for (const std::int64_t c : counts)
                deviation = std::max(deviation, std::abs(double(c) / double(n) - 1.0 / 6));
            underLargest += deviation <= largest + 1e-12;
        }
        const double floor = 0.95 - 3 * std::sqrt(0.95 * 0.05 / runs);
        QVERIFY2(double(inBand) / runs >= floor, qPrintable(QStringLiteral("%1 throws: %2 in the band").arg(n).arg(inBand)));
        QVERIFY2(double(underLargest) / runs >= floor,
                 qPrintable(QStringLiteral("%1 throws: %2 under the largest deviation").arg(n).arg(underLargest)));
    }
}

// The band as drawn lies inside each length's own fair range, at every whole
// length to the axis' end, for both measures and at the narrowest, a middle
// and a wide chart: a point outside its own range is always drawn outside.
// Where it is drawn, a fair die's point falls in it about 95% of the time
// (at least 94% at every length); and each length's own range holds at least
// 95% of a fair die's counts, exactly (where round lengths joined by straight
// lines dipped to 94.72% at 694). The band of a column once held 1521 to 1821
// sixes of 10,000 throws (99.99%), and a run with 1530 was drawn inside.
void TestCompare::bandAsDrawnHoldsAtEveryLength()
{
    constexpr std::int64_t most = 99999;
    std::vector<ComparisonView::Range> ownShare(most + 1), ownDeviation(most + 1);
    for (std::int64_t n = 1; n <= most; ++n) {
        const ChartMath::CountRange range = ChartMath::FaceBand(n, ChartMath::FairBandLevel);
        ownShare[std::size_t(n)] = {double(range.low) / double(n), double(range.high) / double(n)};
        ownDeviation[std::size_t(n)] = {0, ChartMath::FairLargestDeviation(n)};
    }
    KeepRun(1, 60000, [](std::int32_t t, int) { return int(t % 6) + 1; });
    for (const QSize size : {QSize(324, 200), QSize(600, 200), QSize(1400, 600)}) {
        ComparisonView view;
        view.resize(size);
        for (const auto measure : {ComparisonView::Measure::Share, ComparisonView::Measure::LargestDeviation}) {
            view.SetMeasure(measure);
            const ComparisonView::Layout layout = view.LayoutFor(view.size(), view.Points());
            QCOMPARE(layout.end, 100000.0);
            const bool share = measure == ComparisonView::Measure::Share;
            double least = 1;
            for (std::int64_t n = 1; n <= most; ++n) {
                const ComparisonView::Range drawn = view.BandAt(n);
                const ComparisonView::Range &own = (share ? ownShare : ownDeviation)[std::size_t(n)];
                QVERIFY2(drawn.low >= own.low - 1e-12 && drawn.high <= own.high + 1e-12,
                         qPrintable(QStringLiteral("%1 wide, %2 throws: drawn %3 to %4, its own %5 to %6")
                                        .arg(size.width()).arg(n).arg(drawn.low).arg(drawn.high).arg(own.low).arg(own.high)));
                if (share && n >= ChartMath::JudgedFrom)
                    least = std::min(least, view.ChanceIn(drawn, n));
            }
            if (share)
                QVERIFY2(least >= 0.94, qPrintable(QStringLiteral("%1 wide: %2 at the least").arg(size.width()).arg(least)));
            // The path is the ranges: a hair inside each end, and a pixel
            // outside it, in the middle of its length's step or column
            // (where that is wide enough to find).
            const QPainterPath band = view.Band(layout);
            for (std::int64_t n = 1; n < most; n += n < 3000 ? 1 : 37) {
                const ComparisonView::Range drawn = view.BandAt(n);
                const std::int64_t k = ComparisonView::ColumnOf(n);
                const double from = n <= ComparisonView::ExactUpTo ? double(n) : double(ComparisonView::ColumnStart(k));
                const double to = n <= ComparisonView::ExactUpTo ? double(n) : double(ComparisonView::ColumnStart(k + 1) - 1);
                const double left = ComparisonView::ThrowsX(layout.plot, from - 0.5, layout.end);
                const double right = ComparisonView::ThrowsX(layout.plot, to + 0.5, layout.end);
                if (right - left < 0.2 || left < layout.plot.left() || right > layout.plot.right())
                    continue;
                const double x = (left + right) / 2;
                for (const double value : {drawn.low, drawn.high}) {
                    const double y = ComparisonView::ShareY(layout.plot, value, layout.maximum);
                    const double inward = value == drawn.low ? -0.01 : 0.01;
                    if (value > 0 && value < layout.maximum && drawn.high - drawn.low > 1e-6) {
                        QVERIFY2(band.contains(QPointF(x, y + inward)),
                                 qPrintable(QStringLiteral("%1 throws, value %2").arg(n).arg(value)));
                        QVERIFY2(!band.contains(QPointF(x, y - 100 * inward)),
                                 qPrintable(QStringLiteral("%1 throws, a pixel beyond %2").arg(n).arg(value)));
                    }
                }
            }
        }
    }
    // A run's point of its six dice together goes to 6 x 99,999 throws.
    ComparisonView view;
    for (std::int64_t n = 100000; n <= 6 * most; n += 101) {
        const ComparisonView::Range drawn = view.BandAt(n);
        const ChartMath::CountRange range = ChartMath::FaceBand(n, ChartMath::FairBandLevel);
        QVERIFY2(drawn.low >= double(range.low) / double(n) - 1e-12 && drawn.high <= double(range.high) / double(n) + 1e-12,
                 qPrintable(QString::number(n)));
    }
    for (std::int64_t n = 1; n <= 99999; n += n < 2000 ? 1 : 13)
        QVERIFY2(ChartMath::FaceBandHolds(n) >= ChartMath::FairBandLevel, qPrintable(QString::number(n)));
}

// The legend's figures against the band as drawn, on the lesson's shapes:
// lessons of fair runs of the program's own dice, each point in or out as
// InBand() draws it; the points outside on average, and how often any is,
// within 4 standard errors of what the legend says (for the deviation, whose
// chance is each face's to the sixth power, a hundredth of a point more a
// point). Once it said 1.7 points and 82% for 40 runs of 1000 throws, where
// 0.4 and 36% fell outside what was drawn.
void TestCompare::legendSaysWhatFairPointsDo_data()
{
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("lessons");
    const auto times = [](int count, int throws) { return QList<int>(count, throws); };
    const int share = int(ComparisonView::Measure::Share), deviation = int(ComparisonView::Measure::LargestDeviation);
    QTest::newRow("10 runs of 30 to 99,999") << QList<int>{30, 60, 100, 300, 1000, 3000, 10000, 30000, 60000, 99999} << share << 300;
    QTest::newRow("20 x 100") << times(20, 100) << share << 1500;
    QTest::newRow("40 x 1000") << times(40, 1000) << share << 600;
    QTest::newRow("a class of 40 x 5 runs of 200") << times(200, 200) << share << 400;
    QTest::newRow("6 dice x 10 runs of 600, a point per die") << times(60, 600) << share << 500;
    QTest::newRow("20 x 100, the deviation") << times(20, 100) << deviation << 1500;
    QTest::newRow("40 x 1000, the deviation") << times(40, 1000) << deviation << 600;
}

void TestCompare::legendSaysWhatFairPointsDo()
{
    QFETCH(QList<int>, lengths);
    QFETCH(int, measure);
    QFETCH(int, lessons);
    ComparisonView view;
    view.SetMeasure(ComparisonView::Measure(measure));
    const bool share = measure == int(ComparisonView::Measure::Share);
    std::vector<ComparisonView::Point> points;
    double expected = 0, allIn = 1, variance = 0;
    for (const int n : lengths) {
        ComparisonView::Point point;
        point.throws = n;
        points.push_back(point);
        const double q = view.ChanceIn(view.BandAt(n), n);
        expected += 1 - q;
        allIn *= q;
        variance += q * (1 - q);
    }
    // The legend says what is worked out here.
    const QString said = view.OutsideText(points);
    QVERIFY2(said.contains(expected < 0.05 ? QStringLiteral("不到 0.1")
                                           : QStringLiteral("约 %1").arg(expected, 0, 'f', expected < 10 ? 1 : 0)),
             qPrintable(said));
    int outside = 0, some = 0;
    for (int l = 0; l < lessons; ++l) {
        int here = 0;
        for (const int n : lengths) {
            std::array<int, 6> counts{};
            for (int t = 0; t < n; ++t)
                ++counts[std::size_t(DrawFace() - 1)];
            double value = double(counts[5]) / n;
            if (!share) {
                value = 0;
                for (const int c : counts)
                    value = std::max(value, std::abs(double(c) / n - ChartMath::FairShare));
            }
            here += !ComparisonView::InBand(view.BandAt(n), value);
        }
        outside += here;
        some += here > 0;
    }
    const double mean = double(outside) / lessons, any = double(some) / lessons;
    const double slack = share ? 0 : 0.0001 * lengths.size();
    QVERIFY2(std::abs(mean - expected) < 4 * std::sqrt(variance / lessons) + slack,
             qPrintable(QStringLiteral("%1 outside on average, the legend says %2").arg(mean).arg(expected)));
    QVERIFY2(std::abs(any - (1 - allIn)) < 4 * std::sqrt((1 - allIn) * allIn / lessons) + slack,
             qPrintable(QStringLiteral("some outside in %1 of lessons, the legend says %2").arg(any).arg(1 - allIn)));
}

// With many points, a fair die's points fall outside now and then, and the
// legend says how many to expect: each point's own chance, added up (and the
// chance that any does), checked on fair runs of the program's own dice.
void TestCompare::saysWhatFairPointsDo()
{
    for (int r = 0; r < 20; ++r)
        KeepRun(1, 30, [](std::int32_t, int) { return DrawFace(); });
    ComparisonView view;
    const QString text = view.OutsideText(view.Points());
    const double holds = ChartMath::FaceBandHolds(30);
    const QString mean = QString::number(20 * (1 - holds), 'f', 1);
    QCOMPARE(text, QStringLiteral("20 个点里，公平骰子平均约 %1 个落在带外（至少一个落在带外的机会约 %2%）")
                       .arg(mean)
                       .arg(std::llround((1 - std::pow(holds, 20)) * 100)));
    // 2000 lessons of 20 fair runs of 30 throws: how many points of face 6
    // fall outside, on average, and how often one does.
    const ChartMath::CountRange band = ChartMath::FaceBand(30, ChartMath::FairBandLevel);
    constexpr int lessons = 2000;
    int outside = 0, some = 0;
    for (int l = 0; l < lessons; ++l) {
        int here = 0;
        for (int r = 0; r < 20; ++r) {
            int sixes = 0;
            for (int t = 0; t < 30; ++t)
                sixes += DrawFace() == 6;
            here += sixes < band.low || sixes > band.high;
        }
        outside += here;
        some += here > 0;
    }
    const double expected = 20 * (1 - holds), anyChance = 1 - std::pow(holds, 20);
    QVERIFY2(std::abs(double(outside) / lessons - expected) < 4 * std::sqrt(expected / lessons),
             qPrintable(QStringLiteral("%1 against %2").arg(double(outside) / lessons).arg(expected)));
    QVERIFY2(std::abs(double(some) / lessons - anyChance) < 3 * std::sqrt(anyChance * (1 - anyChance) / lessons),
             qPrintable(QStringLiteral("%1 against %2").arg(double(some) / lessons).arg(anyChance)));
    view.SetMeasure(ComparisonView::Measure::LargestDeviation);
    const QString most = view.OutsideText(view.Points());
    QVERIFY2(most.startsWith(QStringLiteral("20 个点里，公平骰子平均约 0.2 个落在带外")), qPrintable(most));
}

// Ctrl+C in 各轮比较 copies the points without the marks of the moment: the
// keyboard's focus frame, the rings of the runs chosen and of the run the
// main window shows are the screen's, not the worksheet's.
void TestCompare::pictureWithoutTheMarksOfTheMoment()
{
    KeepRun(1, 10, [](std::int32_t t, int) { return int(t % 6) + 1; });
    KeepRun(1, 100, [](std::int32_t t, int) { return int(t % 6) + 1; });
    ChartWindow chart;
    ComparisonView *view = ShowComparison(chart, 0);
    QVERIFY(view);
    const QImage plain = chart.CurrentPicture();
    QVERIFY(plain.width() >= 1800);
    Runs.SetShown(2);
    view->SetSelected({1});
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    const QImage screen = view->grab().toImage();
    QCOMPARE(chart.CurrentPicture(), plain);
    // On the screen they are there.
    Runs.SetShown(0);
    view->SetSelected({});
    view->clearFocus();
    QVERIFY(view->grab().toImage() != screen);
}

// The decades under the axis never run into one another ("1000001000000"
// at 390 pixels, 6 dice of 99999 throws): at every width from the narrowest,
// at every zoom, the numbers drawn lie apart, and the axis' end is one.
void TestCompare::axisNumbersNeverRunTogether()
{
    KeepRun(6, 99999, [](std::int32_t t, int s) { return int((t + s) % 6) + 1; });
    ComparisonView view;
    for (const double zoom : {0.8, 1.0, 1.5625, 3.0}) {
        view.SetZoom(zoom);
        for (const int width : {280, 390, 560, 1024}) {
            view.resize(width, 360);
            const ComparisonView::Layout layout = view.LayoutFor(view.size(), view.Points());
            QCOMPARE(layout.end, 1000000.0);
            QList<double> decades;
            for (double n = 1; n <= layout.end * 1.0001; n *= 10)
                decades << n;
            const auto labels = view.ThrowsTickLabels(
                layout.plot, decades, [&](double n) { return ComparisonView::ThrowsX(layout.plot, n, layout.end); });
            QVERIFY(!labels.isEmpty());
            QCOMPARE(labels.back().first, layout.end);
            for (int k = 1; k < labels.size(); ++k)
                QVERIFY2(labels[k - 1].second.right() < labels[k].second.left(),
                         qPrintable(QStringLiteral("%1 pixels at %2x: %3 and %4").arg(width).arg(zoom)
                                        .arg(labels[k - 1].first).arg(labels[k].first)));
        }
    }
}

// The results table's menu: 复制各轮 and 复制每次抛掷 copy what the record
// holds; 粘贴各轮 refuses bad text with a calm message naming its line and
// adds good text, which the chart then shows.
void TestCompare::copyAndPasteFromTheMenus()
{
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    Controls::Find<QAction>(&main, "SpeedInstant")->trigger();
    Controls::Find<QLineEdit>(&main, "Text1")->setText(QStringLiteral("25"));
    QVERIFY(RunFixture::DuringRun(main, [](Form2 &run) { Controls::Find<QPushButton>(&run, "Command2")->click(); }));
    QTRY_COMPARE(int(Runs.Runs().size()), 1);
    QCOMPARE(Runs.Shown(), std::uint64_t(1));
    QVERIFY(main.ResultsText().contains(QStringLiteral("点数之和\t1\t2\t3\t4\t5\t6\n次数\t")));

    QClipboard *clipboard = QGuiApplication::clipboard();
    Controls::Find<QAction>(&main, "CopyRuns")->trigger();
    QCOMPARE(clipboard->text(), Runs.Text());
    Controls::Find<QAction>(&main, "CopyThrows")->trigger();
    QCOMPARE(clipboard->text().count(QLatin1Char('\n')), 26);
    QVERIFY(clipboard->text().startsWith(QStringLiteral("抛掷\t骰子1\n1\t")));

    clipboard->setText(QStringLiteral("轮次\t骰子数目\t骰子\t抛掷次数\t点数1\t点数2\t点数3\t点数4\t点数5\t点数6\t骰子设置\n"
                                      "1\t1\t1\t5\t1\t1\t1\t1\t1\t1\t公平\n"));
    RunFixture::ModalSeen refused =
        RunFixture::AnswerModal([&] { Controls::Find<QAction>(&main, "PasteRuns")->trigger(); });
    QVERIFY(refused.shown);
    QCOMPARE(refused.title, QStringLiteral("粘贴各轮"));
    QCOMPARE(refused.text, QStringLiteral("第 2 行：点数 1 到 6 的次数加起来是 6，不等于抛掷次数 5。\n没有加入任何一轮。"));
    QCOMPARE(int(Runs.Runs().size()), 1);

    // This machine's own copy: its run is here already.
    clipboard->setText(Runs.Text());
    Controls::Find<QAction>(&main, "ShowChart")->trigger();
    RunFixture::ModalSeen held =
        RunFixture::AnswerModal([&] { Controls::Find<QAction>(&main, "PasteRuns")->trigger(); });
    QVERIFY(held.shown);
    QCOMPARE(held.icon, QMessageBox::Information);
    QCOMPARE(held.text, QStringLiteral("这些各轮这里已经有了，没有再加入。"));
    QCOMPARE(int(Runs.Runs().size()), 1);
    // The same run as another machine's 第 7 轮.
    clipboard->setText(QString(Runs.Text()).replace(QStringLiteral("\n1\t"), QStringLiteral("\n7\t")));
    RunFixture::ModalSeen added =
        RunFixture::AnswerModal([&] { Controls::Find<QAction>(&main, "PasteRuns")->trigger(); });
    QVERIFY(added.shown);
    QCOMPARE(added.text, QStringLiteral("加入了 1 轮（第 2 轮），在统计图的“各轮比较”中以橙点显示。"));
    QCOMPARE(int(Runs.Runs().size()), 2);
    QVERIFY(Runs.Find(2)->pasted);
    QCOMPARE(Runs.Find(2)->counts, Runs.Find(1)->counts);
    const QStringList items = Controls::Find<ComparisonView>(main.Chart(), "ComparisonView")->AccessibleItems();
    QCOMPARE(items.size(), 2);
    QVERIFY2(items[1].contains(QStringLiteral("粘贴来的")), qPrintable(items[1]));
    // The chart's menu copies them too, both runs now.
    clipboard->clear();
    Controls::Find<QAction>(main.Chart(), "CopyRunsAction")->trigger();
    QCOMPARE(clipboard->text(), Runs.Text());
    QCOMPARE(clipboard->text().count(QLatin1Char('\n')), 3);
}

// A class on the projector: the list of pupils holds a name of four
// characters with its mark, beside the main window and in the classroom
// view; black rings mark the runs chosen only while some are not (after
// 全选 they would ring every point), and the legend then says all are.
void TestCompare::ringsAndNamesForAClass()
{
    QString chat;
    int throws = 15;
    for (const char *name : {"王小明", "欧阳小红", "阿杰"})
        chat += RunFixture::PupilCopy(QString::fromUtf8(name), 2, throws *= 2);
    QVERIFY(Runs.Paste(chat).isEmpty());
    ChartWindow chart;
    chart.resize(800, 600);
    ComparisonView *view = ShowComparison(chart, 1);
    QVERIFY(view);
    auto *pupil = Controls::Find<QComboBox>(&chart, "Pupil");
    for (const bool classroom : {false, true}) {
        chart.SetClassroom(classroom);
        QCoreApplication::processEvents();
        const QFontMetrics metrics(pupil->font());
        const int needed = metrics.horizontalAdvance(QStringLiteral("欧阳小红")) + pupil->iconSize().width();
        QVERIFY2(pupil->width() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(pupil->width()).arg(needed)));
    }
    chart.SetClassroom(false);
    QCoreApplication::processEvents();
    view->SetFace(2);   // each pupil's run 1 at the top (every throw a 2), apart by its length
    // The pixel on a point's ring, right of the point.
    const auto ringed = [view](std::uint64_t run) {
        const std::vector<ComparisonView::Point> points = view->Points();
        const ComparisonView::Layout layout = view->LayoutFor(view->size(), points);
        const QImage image = view->grab().toImage();
        for (const ComparisonView::Point &p : points) {
            if (p.run != run)
                continue;
            const QPointF at = view->PositionOf(layout, p) + QPointF(4 * view->Unit() + 2.5 * view->Unit(), 0);
            const QColor c = image.pixelColor((at * image.devicePixelRatio()).toPoint());
            return c.lightness() < 60;
        }
        return false;
    };
    view->SetSelected({1, 2});
    QVERIFY(ringed(1));
    QVERIFY(!ringed(3));
    Controls::Find<QPushButton>(&chart, "SelectAllRuns")->click();
    QCOMPARE(view->Selected().size(), std::size_t(6));
    QVERIFY(!ringed(1));
    QVERIFY(!ringed(3));
}

// Each pupil's copy carries their name; pasted together, the class's runs
// are told by name: the message, the list of pupils, one pupil shown, a
// pupil's runs chosen and pooled under their name, a screen reader's items.
void TestCompare::pupilsToldApart()
{
    ChartWindow chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // A pupil writes a name, and the copy carries it.
    Controls::Find<QLineEdit>(&chart, "PupilName")->setText(QStringLiteral("小明"));
    KeepRun(1, 30, [](std::int32_t t, int) { return int(t % 6) + 1; });
    KeepRun(1, 60, [](std::int32_t t, int) { return int(t % 3) + 1; });
    ChartWindow::CopyRuns();
    const QString xiaoming = QGuiApplication::clipboard()->text();
    QVERIFY2(xiaoming.startsWith(QStringLiteral("名字\t小明\n轮次\t")), qPrintable(xiaoming));
    // The teacher's machine: two pupils' copies in one chat, spaces for tabs.
    Reset();
    const QString xiaohong = QString(xiaoming).replace(QStringLiteral("小明"), QStringLiteral("小红"))
                                 .replace(QLatin1Char('\t'), QStringLiteral("  "));
    QGuiApplication::clipboard()->setText(QStringLiteral("小明 9:01\n") + xiaoming + QStringLiteral("小红 9:02\n") + xiaohong);
    RunFixture::ModalSeen added = RunFixture::AnswerModal([&] { Controls::Find<QPushButton>(&chart, "PasteRuns")->click(); });
    QVERIFY(added.shown);
    QCOMPARE(added.text, QStringLiteral("加入了 2 位同学的 4 轮，在统计图的“各轮比较”中每位同学一种记号。有 2 行不属于任何一份各轮，没有读。"));
    auto *pupil = Controls::Find<QComboBox>(&chart, "Pupil");
    QCOMPARE(pupil->count(), 3);
    QCOMPARE(pupil->itemText(1), QStringLiteral("小明"));
    QCOMPARE(pupil->itemText(2), QStringLiteral("小红"));
    auto *view = Controls::Find<ComparisonView>(&chart, "ComparisonView");
    QCOMPARE(int(view->Points().size()), 4);
    QVERIFY2(view->AccessibleItems().first().startsWith(QStringLiteral("小明 第 1 轮：30 次")), qPrintable(view->AccessibleItems().first()));
    // One pupil shown, and their runs chosen and pooled under their name.
    pupil->setCurrentIndex(2);
    emit pupil->activated(2);
    QCOMPARE(int(view->Points().size()), 2);
    QCOMPARE(view->Points().front().run, std::uint64_t(3));
    // The legend says whose they are, with the mark they are drawn with.
    const ComparisonView::LegendLines legend = view->LegendLinesOf(view->Points(), false);
    const auto only = std::find_if(legend.head.begin(), legend.head.end(), [](const ComparisonView::LegendLine &line) {
        return line.text == QStringLiteral("只显示小红的各轮");
    });
    QVERIFY(only != legend.head.end());
    QCOMPARE(only->mark, view->Points().front().mark);
    Controls::Find<QPushButton>(&chart, "SelectPupil")->click();
    QCOMPARE(view->Selected(), (std::set<std::uint64_t>{3, 4}));
    QCOMPARE(PoolName(view->Selected()), QStringLiteral("小红的 2 轮"));
    auto *tabs = Controls::Find<QTabWidget>(&chart, "Views");
    tabs->setCurrentIndex(0);
    QVERIFY2(Controls::Find<FairnessReading>(&chart, "FairnessReading")->Text().contains(QStringLiteral("小红的 2 轮"))
                 || chart.PictureTitle().contains(QStringLiteral("小红的 2 轮")),
             qPrintable(chart.PictureTitle()));
    // All again: every pupil's points; then only the runs chosen.
    pupil->setCurrentIndex(0);
    emit pupil->activated(0);
    QCOMPARE(int(view->Points().size()), 4);
    auto *chosenOnly = Controls::Find<QCheckBox>(&chart, "ShowChosenOnly");
    chosenOnly->setChecked(true);
    QCOMPARE(int(view->Points().size()), 2);
    QCOMPARE(view->Points().back().run, std::uint64_t(4));
    view->SetSelected({});
    QVERIFY(view->Points().empty());
    chosenOnly->setChecked(false);
    QCOMPARE(int(view->Points().size()), 4);
}

// Each pupil's points share a mark of their own, the first forty pupils all
// different marks, this machine's and unnamed pasted runs theirs; the legend
// names the pupils with their marks (on the screen and in the copied
// picture) in a corner where it hides no point, or where a class is too
// many, says how many; the list of pupils shows each name with its mark, and
// the point under the pointer says whose it is.
void TestCompare::eachPupilAMarkByName()
{
    // Near the plot's top right, where the legend would go first.
    KeepRun(1, 6000, [](std::int32_t t, int) { return int(t % 6) + 1; });
    KeepRun(1, 600, [](std::int32_t t, int) { return int(t % 6) + 1; });
    const QStringList five{QStringLiteral("小明"), QStringLiteral("小红"), QStringLiteral("阿杰"), QStringLiteral("丽丽"),
                           QStringLiteral("王伟")};
    QString chat;
    for (const QString &name : five)
        chat += name + QStringLiteral(" 发来：\n") + RunFixture::PupilCopy(name, 2, 30) + QLatin1Char('\n');
    chat += RunFixture::PupilCopy(QString(), 1, 30);
    QCOMPARE(Runs.PasteRuns(chat).fault, QString());
    QCOMPARE(Runs.Pupils(), five);

    ChartWindow chart;
    chart.resize(800, 520);
    ComparisonView *view = ShowComparison(chart, 0);
    QVERIFY(view);
    const std::vector<ComparisonView::Point> points = view->Points();
    QCOMPARE(int(points.size()), 2 + 10 + 1);
    for (const ComparisonView::Point &p : points) {
        const KeptRun *run = Runs.Find(p.run);
        QCOMPARE(p.mark, ComparisonView::MarkOf(run->pasted, run->name.isEmpty() ? -1 : int(five.indexOf(run->name)), false));
    }
    QCOMPARE(points[0].mark, points[1].mark);
    QCOMPARE(points[2].mark, points[3].mark);   // 小明's two
    QVERIFY(points[3].mark != points[4].mark);  // and 小红's
    QVERIFY(points[12].mark != points[0].mark && points[12].mark != points[2].mark);   // unnamed

    // The legend, with every name and its runs, clear of every point.
    for (const bool picture : {true, false}) {
        DrawnText drawn(view->size());
        if (picture)
            view->DrawAsPicture(drawn, QString());
        else
            view->render(&drawn);
        QRectF legend;
        QStringList texts;
        for (const DrawnText::Piece &piece : drawn.Pieces()) {
            texts << piece.text;
            if (piece.text.endsWith(QStringLiteral("：2 轮")) || piece.text.contains(QStringLiteral("点：这台电脑"))
                || piece.text.contains(QStringLiteral("点：粘贴")) || piece.text.contains(QStringLiteral("个点里")))
                legend |= piece.box;
        }
        for (const QString &name : five)
            QVERIFY2(texts.contains(name + QStringLiteral("：2 轮")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(texts.contains(QStringLiteral("蓝点：这台电脑上的一轮")) && texts.contains(QStringLiteral("橙点：粘贴来的一轮")),
                 qPrintable(texts.join(QLatin1Char('|'))));
        QCOMPARE(drawn.Overlaps(), QStringList());
        const ComparisonView::Layout layout = view->LayoutFor(view->size(), points);
        for (const ComparisonView::Point &p : points)
            QVERIFY2(!legend.contains(view->PositionOf(layout, p)),
                     qPrintable(QStringLiteral("run %1 under the legend").arg(p.run)));
    }

    QCOMPARE(view->PictureKeyHeight(), 0.0);   // the legend names them
    {
        // A plot too small for their names counts them, and a picture of it
        // points to no names under it.
        ComparisonView small;
        small.resize(300, 150);
        DrawnText drawn(small.size());
        small.DrawAsPicture(drawn, QString());
        QStringList texts;
        for (const DrawnText::Piece &piece : drawn.Pieces())
            texts << piece.text;
        QVERIFY2(texts.contains(QStringLiteral("5 位同学，各一种记号")), qPrintable(texts.join(QLatin1Char('|'))));
        QCOMPARE(small.PictureKeyHeight(), 0.0);
    }

    // The list: each name with the mark of its points.
    auto *pupil = Controls::Find<QComboBox>(&chart, "Pupil");
    QCOMPARE(pupil->count(), 1 + 5);
    const auto picture = [](const QIcon &icon) { return icon.pixmap(QSize(16, 16)).toImage(); };
    for (int k = 0; k < 5; ++k)
        QCOMPARE(picture(pupil->itemIcon(k + 1)), picture(ComparisonView::PupilIcon(k, chart.devicePixelRatioF())));

    // Under the pointer: whose.
    {
        const ComparisonView::Layout layout = view->LayoutFor(view->size(), points);
        const QPoint at = view->PositionOf(layout, points[0]).toPoint();
        QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
        QCoreApplication::sendEvent(view, &help);
        QCOMPARE(QToolTip::text(), view->AccessibleItems().at(0));
        QVERIFY(QToolTip::text().startsWith(QStringLiteral("第 1 轮：6000 次")));
    }

    // A class of forty: forty marks, each different to the eye; the legend
    // counts them and names none.
    Runs.Clear();
    chat.clear();
    for (int k = 1; k <= 40; ++k)
        chat += RunFixture::PupilCopy(QStringLiteral("同学%1").arg(k), 1, 30) + QLatin1Char('\n');
    QCOMPARE(Runs.PasteRuns(chat).fault, QString());
    std::set<int> marks;
    for (const ComparisonView::Point &p : view->Points())
        marks.insert(p.mark);
    QCOMPARE(int(marks.size()), 40);
    std::vector<QImage> looks;
    for (int k = 0; k < ComparisonView::PupilMarks; ++k) {
        looks.push_back(picture(ComparisonView::PupilIcon(k, 1)));
        for (int j = 0; j < k; ++j)
            QVERIFY2(looks[std::size_t(j)] != looks[std::size_t(k)], qPrintable(QStringLiteral("pupils %1 and %2").arg(j).arg(k)));
    }
    // The picture names them all under the view.
    const double key = view->PictureKeyHeight();
    QVERIFY(key > 0);
    DrawnText drawn(QSize(view->width(), view->height() + int(std::ceil(key))));
    view->DrawAsPicture(drawn, QString());
    QStringList texts, under;
    for (const DrawnText::Piece &piece : drawn.Pieces()) {
        texts << piece.text;
        if (piece.box.top() >= view->height())
            under << piece.text;
    }
    QVERIFY2(texts.contains(QStringLiteral("40 位同学，各一种记号（见下）")), qPrintable(texts.join(QLatin1Char('|'))));
    QCOMPARE(under.size(), 40);
    for (int k = 1; k <= 40; ++k)
        QVERIFY2(under.contains(QStringLiteral("同学%1：1 轮").arg(k)), qPrintable(under.join(QLatin1Char('|'))));
    QCOMPARE(drawn.Overlaps(), QStringList());
    QCOMPARE(drawn.Outside(), QStringList());
    const QImage copied = chart.CurrentPicture();
    // At a worksheet's proportions, with the names under it.
    const QSize sheet = ChartView::SheetSize(view->size());
    QCOMPARE(qRound(copied.width() / copied.devicePixelRatio()), sheet.width());
    QVERIFY(copied.height() / copied.devicePixelRatio() > sheet.height() + key / 2);
}

// Stacks of points alike close together (18 runs of 30 throws with 3
// sixes, 24 of 31 with 3, and more beside them) have their counts apart at
// every zoom: one drawn over another read as a third ("×18" over "×24",
// "×28"). Any count drawn is one of the stacks'.
void TestCompare::countsOfStackedPointsApart()
{
    QString text = QStringLiteral("轮次\t骰子数目\t骰子\t抛掷次数\t点数1\t点数2\t点数3\t点数4\t点数5\t点数6\t骰子设置\n");
    int number = 0;
    const QList<std::pair<int, int>> stacks{{30, 18}, {31, 24}, {32, 5}, {33, 7}};   // throws, runs
    for (const auto &[throws, runs] : stacks)
        for (int k = 0; k < runs; ++k)
            text += QStringLiteral("%1\t1\t1\t%2\t%3\t0\t0\t0\t0\t3\t公平\n").arg(++number).arg(throws).arg(throws - 3);
    QCOMPARE(Runs.PasteRuns(text).fault, QString());
    ChartWindow chart;
    chart.resize(640, 480);
    ComparisonView *view = ShowComparison(chart, 0);
    QVERIFY(view);
    for (const double zoom : {1.0, 2.0, 3.0}) {
        view->SetZoom(zoom);
        DrawnText drawn(view->size());
        view->render(&drawn);
        QStringList counts;
        std::vector<QRectF> boxes;
        for (const DrawnText::Piece &piece : drawn.Pieces()) {
            if (!piece.text.startsWith(QStringLiteral("×")) || piece.text.contains(QStringLiteral("：")))   // not the legend's line
                continue;
            counts << piece.text;
            for (const QRectF &box : boxes)
                QVERIFY2(!box.adjusted(1, 1, -1, -1).intersects(piece.box),
                         qPrintable(QStringLiteral("zoom %1: %2 over another count").arg(zoom).arg(piece.text)));
            boxes.push_back(piece.box);
        }
        QVERIFY2(!counts.isEmpty(), qPrintable(QString::number(zoom)));
        for (const QString &count : counts)
            QVERIFY2(QStringList({QStringLiteral("×18"), QStringLiteral("×24"), QStringLiteral("×5"), QStringLiteral("×7")}).contains(count),
                     qPrintable(count));
        QVERIFY2(counts.contains(QStringLiteral("×24")), qPrintable(counts.join(QLatin1Char(' '))));
    }
}

QTEST_MAIN(TestCompare)
#include "tst_compare.moc"
