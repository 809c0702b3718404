// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a teacher's hand costs the chart after the longest run there is (6 x
// 99999, kept with runs of every length in 各轮比较): each view redrawn whole
// after the window is resized (nothing kept from before), 课堂展示 turned on
// and off, and ">" through the dice; the longest the window waits for its
// events meanwhile (a 1 ms timer's longest gap, each action delivered as an
// event as a user's is), at the screen's pixel ratio (scripts/run-bench runs
// it at 1 and at 2, offscreen and on X11), with the whole time to the repaint
// beside it.

#include "bench/figures.h"
#include "bench/waitprobe.h"
#include "core/module1.h"
#include "core/runhistory.h"
#include "core/runrecord.h"
#include "tests/support/run.h"
#include "ui/chart/chartview.h"
#include "ui/chart/chartwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace Module1;

namespace {

// What a hand on the chart costs: the longest the window waits for its
// events meanwhile (a 1 ms timer's longest gap), and the time from the
// action to the view's repaint done.
struct Cost {
    double waitMs = 0;
    double wholeMs = 0;
};

// Counts a widget's paint events.
class Paints : public QObject {
public:
    explicit Paints(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// The most of repeats of what, each delivered as a user's action is (an
// event of its own, the repaint it asks for in events after it), timed to
// 50 ms after the view has painted; a view that never paints costs an hour.
Cost Longest(ChartView *view, int repeats, const std::function<void(int)> &what)
{
    Cost most;
    Paints paints(view);
    for (int k = 0; k < repeats; ++k) {
        QCoreApplication::processEvents();
        WaitProbe probe;
        QElapsedTimer clock, after;
        const int before = paints.count;
        double whole = 3600e3;
        probe.Start();
        QTimer::singleShot(0, view, [&] {
            clock.start();
            what(k);
        });
        while (!after.isValid() || after.elapsed() < 50) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            if (clock.isValid() && paints.count > before && !after.isValid()) {
                whole = double(clock.nsecsElapsed()) / 1e6;
                after.start();
            }
            if (clock.isValid() && clock.elapsed() > 5000)
                break;
        }
        probe.Stop();
        most.waitMs = std::max(most.waitMs, probe.longestMs);
        most.wholeMs = std::max(most.wholeMs, whole);
    }
    return most;
}

// A row of the report: the wait against its goal, the whole time beside it.
void Report(const std::string &what, const Cost &cost, int repeats, double goal)
{
    Figures::Report(what,
                    Figures::Format("%.1f ms", cost.waitMs) + " (the longest of " + std::to_string(repeats) + "; "
                        + Figures::Format("%.1f ms to its repaint done)", cost.wholeMs),
                    Figures::Format("<= %.0f ms", goal), cost.waitMs <= goal);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    RunFixture::RepeatableDraws();
    // Runs of every length for 各轮比较, then the longest, shown.
    for (const std::int32_t throws : {10, 100, 1000, 10000, 99999}) {
        RunFixture::RecordRun(6, throws, [](std::int32_t, int) { return DrawFace(); });
        Runs.Keep(History, Speed::Standard);
    }
    RunFixture::RecordRun(6, 99999, [](std::int32_t, int) { return DrawFace(); });
    Runs.SetShown(Runs.Keep(History, Speed::Standard));
    DiceCount = 6;

    ChartWindow chart;
    chart.resize(640, 480);
    chart.show();
    if (!QTest::qWaitForWindowExposed(&chart))
        return 1;
    chart.Refresh(1);
    const double ratio = chart.devicePixelRatioF();
    const std::string atRatio = (ratio > 1 ? Figures::Format(" at ratio %.0f", ratio) : std::string())
        + (QGuiApplication::platformName() == QLatin1String("xcb") ? " on X11" : "");
    auto *tabs = chart.findChild<QTabWidget *>(QStringLiteral("Views"));
    const double goal = 16;
    const char *names[] = {"各点数频率", "点数之和", "频率的变化", "平均点数", "各轮比较"};
    for (int page = 0; page < 5; ++page) {
        tabs->setCurrentIndex(page <= 2 ? page : page == 3 ? 2 : 3);
        if (page >= 2) {
            // 平均点数 is the shares over throws' other picture.
            if (auto *mean = tabs->widget(2)->findChild<QCheckBox *>(QStringLiteral("ShowMean")))
                mean->setChecked(page == 3);
        }
        QCoreApplication::processEvents();
        auto *view = tabs->currentWidget()->findChild<ChartView *>();
        view->repaint();
        Report(std::string(names[page]) + " after 6 x 99999, redrawn whole after a resize" + atRatio,
               Longest(view, 8, [&](int k) { chart.resize(k % 2 ? 640 : 700, k % 2 ? 480 : 520); }), 8, goal);
        // ">" through the six dice and back to the first.
        Report(std::string(names[page]) + " after 6 x 99999, \">\" to the next die" + atRatio,
               Longest(view, 6, [&](int k) { chart.Refresh(k % 6 + 1); }), 6, goal);
        // 课堂展示 on and off.
        Report(std::string(names[page]) + " after 6 x 99999, 课堂展示 on or off" + atRatio,
               Longest(view, 4, [&](int k) { chart.SetClassroom(k % 2 == 0); }), 4, 20);
        chart.SetClassroom(false);
    }
    return Figures::Status();
}
