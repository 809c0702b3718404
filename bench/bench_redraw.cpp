// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a teacher's hand costs the chart after the longest run there is (6 x
// 99999, kept with runs of every length in 各轮比较): each view redrawn whole
// after the window is resized (nothing kept from before), 课堂展示 turned on
// and off, and ">" through the dice; the longest the window waits, at the
// screen's pixel ratio (scripts/run-bench runs it at 1 and at 2).

#include "bench/figures.h"
#include "core/module1.h"
#include "core/runhistory.h"
#include "core/runrecord.h"
#include "tests/support/run.h"
#include "ui/chart/chartview.h"
#include "ui/chart/chartwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace Module1;

namespace {

// The longest of repeats of what, each timed with the repaint it leads to.
double Longest(ChartView *view, int repeats, const std::function<void(int)> &what)
{
    double longest = 0;
    for (int k = 0; k < repeats; ++k) {
        QElapsedTimer clock;
        clock.start();
        what(k);
        view->repaint();
        QCoreApplication::processEvents();
        longest = std::max(longest, double(clock.nsecsElapsed()) / 1e6);
    }
    return longest;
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
        const double resized = Longest(view, 8, [&](int k) { chart.resize(k % 2 ? 640 : 700, k % 2 ? 480 : 520); });
        Figures::Report(std::string(names[page]) + " after 6 x 99999, redrawn whole after a resize" + atRatio,
                        Figures::Format("%.1f ms (the longest of 8)", resized), Figures::Format("<= %.0f ms", goal),
                        resized <= goal);
        // ">" through the six dice and back to the first.
        const double stepped = Longest(view, 6, [&](int k) { chart.Refresh(k % 6 + 1); });
        Figures::Report(std::string(names[page]) + " after 6 x 99999, \">\" to the next die" + atRatio,
                        Figures::Format("%.1f ms (the longest of 6)", stepped), Figures::Format("<= %.0f ms", goal),
                        stepped <= goal);
        // 课堂展示 on and off.
        const double classroom = Longest(view, 4, [&](int k) { chart.SetClassroom(k % 2 == 0); });
        chart.SetClassroom(false);
        Figures::Report(std::string(names[page]) + " after 6 x 99999, 课堂展示 on or off" + atRatio,
                        Figures::Format("%.1f ms (the longest of 4)", classroom), "<= 20 ms", classroom <= 20);
    }
    return Figures::Status();
}
