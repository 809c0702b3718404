// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The longest run, 6 dice x 99999 throws, at 立即完成: through the real
// timer and the throwing window, against the bare work it cannot do without
// (599,994 draws, their tallies and the run's history records), measured in
// the same process. And how well the windows answer meanwhile: the longest
// gap between two timeouts of a 1 ms timer of the main thread, alone and with
// each of the chart's views open, in its window and in the classroom view
// (at the screen's pixel ratio: scripts/run-bench runs it at 1 and 2). And the same
// gap at the end of a run of six dice of the teacher's own weights, each
// different, with the chart shown and then each die in turn ("<" / ">"),
// whose readings work out the throws that catch them (up to half a second a
// die) until every one is shown. With --first-own-dice, only the end of a
// start's first run of such dice, 6 x 99999 at 立即完成, and ">" to each die.
//   bench_instant [--throws N] [--first-own-dice]

#include "core/module1.h"
#include "core/runhistory.h"
#include "ui/chart/chartwindow.h"
#include "ui/chart/fairnessreading.h"
#include "ui/throw/form2.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "bench/figures.h"
#include "bench/waitprobe.h"

#include <algorithm>
#include <array>
#include <memory>
#include <cstdio>
#include <span>
#include <string>

using namespace Module1;

namespace {

// The floor: the run's own work with nothing around it.
double BareMs(int throws)
{
    QElapsedTimer clock;
    clock.start();
    Tally.Clear();
    History.Start(6, throws);
    std::array<std::int32_t, 6> faces{};
    for (int t = 0; t < throws; ++t) {
        for (int s = 0; s < 6; ++s)
            faces[std::size_t(s)] = DrawFace();
        for (int s = 0; s < 6; ++s)
            Tally.Increment(faces[std::size_t(s)], s);
        History.Record(std::span(faces.data(), faces.size()));
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

struct Run {
    double ms = 0;
    double longestGapMs = 0;
    int throws = 0;
};

// The chart's views as AtOnce opens them: a page of its tabs, or the mean of
// the faces (平均点数) on the page of the shares over the throws.
constexpr int MeanView = 4;

// A run at 立即完成; with view (0 to 3, or MeanView) the chart open on it as
// the main window has it (following each throw, told of the run's end), in
// the classroom view where classroom.
Run AtOnce(int throws, int view = -1, bool classroom = false)
{
    DiceCount = 6;
    ThrowCount = throws;
    ThrowSpeed = Speed::Instant;
    Form2 form;
    std::unique_ptr<ChartWindow> chart;
    if (view >= 0) {
        chart = std::make_unique<ChartWindow>();
        chart->findChild<QTabWidget *>(QStringLiteral("Views"))->setCurrentIndex(view == MeanView ? 2 : view);
        chart->findChild<QCheckBox *>(QStringLiteral("ShowMean"))->setChecked(view == MeanView);
        if (classroom) {
            chart->SetThrowingFrame(Form2::WindowSize());
            chart->SetClassroom(true);
        }
        chart->show();
        (void)QTest::qWaitForWindowExposed(chart.get());
        QObject::connect(&form, &Form2::ThrowCompleted, chart.get(), &ChartWindow::FollowThrow);
        QObject::connect(&form, &Form2::RunFinished, chart.get(), [&chart] { chart->Refresh(1); });
    }
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    if (chart)
        chart->Refresh(1, true);
    QCoreApplication::processEvents();
    // The windows' answer: a 1 ms timer, and the longest it waits.
    WaitProbe probe;
    QElapsedTimer clock;
    clock.start();
    probe.Start();
    form.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    while (form.isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Run run{double(clock.nsecsElapsed()) / 1e6, 0, ThrowCount};
    // The chart's last repaint, after the run, in the wait.
    QElapsedTimer after;
    after.start();
    while (chart && after.elapsed() < 50)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    run.longestGapMs = probe.longestMs;
    probe.Stop();
    return run;
}

// Six dice loaded each its own way, as a teacher sets them in 骰子设置.
std::array<Loading::Die, MaxDice> OwnDice()
{
    std::array<Loading::Die, MaxDice> loadings{};
    loadings[0].weights = {1, 2, 3, 4, 5, 6};
    loadings[1].weights = {20, 20, 20, 20, 21, 23};
    loadings[2].weights = {0, 1, 1, 1, 1, 2};
    loadings[3].weights = {1, 1, 1.2, 1, 1, 0.8};
    loadings[4].weights = {3, 1, 1, 1, 1, 3};
    loadings[5].weights = {1, 1, 1, 1, 1.5, 0.5};
    return loadings;
}

// The chart showing die 1 (the run's end), then ">" to each die in turn,
// each until its reading has worked out the throws that catch it and at
// least 20 ms of events after it, so that a Refresh that held the thread
// shows as the gap before the next timeout. False where the reading shows no
// loaded die.
bool StepThroughDice(ChartWindow &chart)
{
    auto *reading = chart.findChild<FairnessReading *>(QStringLiteral("FairnessReading"));
    QElapsedTimer clock;
    clock.start();
    for (int die = 1; die <= MaxDice; ++die) {
        chart.Refresh(die);
        if (die == 1 && !reading->SmallPrint().contains(QStringLiteral("做了手脚")))
            return false;
        QElapsedTimer shown;
        shown.start();
        while ((reading->SmallPrint().contains(QStringLiteral("正在计算")) || shown.elapsed() < 20)
               && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

// The end of a run of six dice loaded each its own way, 100 throws, with the
// chart open: the longest wait of a 1 ms timer from the run's end, through
// the chart showing each die in turn, until each die's reading has its figure.
double EndOfRunWithOwnDiceMs()
{
    History.Start(MaxDice, 100);
    History.SetLoadings(OwnDice(), false);   // as the run's start takes them
    std::array<std::int32_t, MaxDice> faces{};
    for (int t = 0; t < 100; ++t) {
        for (int s = 0; s < MaxDice; ++s)
            faces[std::size_t(s)] = (t * (s + 1)) % 6 + 1;
        History.Record(std::span(faces.data(), faces.size()));
    }
    ChartWindow chart;
    chart.show();
    (void)QTest::qWaitForWindowExposed(&chart);
    WaitProbe probe;
    probe.Start();
    const bool shown = StepThroughDice(chart);
    probe.Stop();
    return shown ? probe.longestMs : -1;
}

// The first run of a start, nothing worked out before it: six dice of the
// teacher's own weights, 6 x throws at 立即完成 through the throwing window,
// the chart open on the shares over the throws. The longest wait of a 1 ms
// timer from the run's last throw, through its end and ">" to each die.
double FirstEndOfOwnDiceMs(int throws)
{
    DiceCount = 6;
    ThrowCount = throws;
    ThrowSpeed = Speed::Instant;
    DiceLoadings = OwnDice();
    ChartWindow chart;
    chart.findChild<QTabWidget *>(QStringLiteral("Views"))->setCurrentIndex(2);
    chart.show();
    (void)QTest::qWaitForWindowExposed(&chart);
    Form2 form;
    WaitProbe probe;
    bool last = false;
    QObject::connect(&form, &Form2::ThrowCompleted, &chart, &ChartWindow::FollowThrow);
    QObject::connect(&form, &Form2::ThrowCompleted, &form, [&] {
        if (History.Throws() == throws) {
            last = true;
            probe.Start();   // the last throw: from here on
        }
    });
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    chart.Refresh(1, true);
    QCoreApplication::processEvents();
    form.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    while (form.isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const bool shown = last && StepThroughDice(chart);
    probe.Stop();
    DiceLoadings = {};
    return shown ? probe.longestMs : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption throwsOption(QStringLiteral("throws"), QStringLiteral("throws of 6 dice"),
                                          QStringLiteral("N"), QStringLiteral("99999"));
    const QCommandLineOption firstOption(QStringLiteral("first-own-dice"),
                                         QStringLiteral("only the end of a start's first run of six dice of "
                                                        "their own weights"));
    parser.addOptions({throwsOption, firstOption});
    parser.process(app);
    const int throws = std::clamp(parser.value(throwsOption).toInt(), 1, 99999);

    const double ratio = qApp->devicePixelRatio();
    const std::string atRatio = ratio > 1 ? Figures::Format(" at ratio %.0f", ratio) : std::string();
    if (parser.isSet(firstOption)) {
        // Alone in its process: nothing of the program has run before it.
        const double wait = FirstEndOfOwnDiceMs(throws);
        Figures::Report("the longest the windows wait at the end of a start's first run, 6 x " + std::to_string(throws)
                            + " of six different dice of the teacher's own weights, the shares over the throws "
                              "shown, and \">\" to each die (a 1 ms timer)" + atRatio
                            + (QGuiApplication::platformName() == QLatin1String("xcb") ? " on X11" : ""),
                        wait < 0 ? "no loaded die shown" : Figures::Format("%.1f ms", wait), "<= 16 ms",
                        wait >= 0 && wait <= 16);
        return Figures::Status();
    }
    (void)AtOnce(1000);   // what is set up once
    const double bare = std::min(BareMs(throws), BareMs(throws));
    const Run run = AtOnce(throws);
    std::printf("6 x %d at once: %.1f ms, its bare work %.1f ms, longest wait of a 1 ms timer %.1f ms\n", throws,
                run.ms, bare, run.longestGapMs);
    Figures::Report("a run of 6 x " + std::to_string(throws)
                        + " at 立即完成, against its draws, tallies and history records alone" + atRatio,
                    Figures::Format("%.0f ms / ", run.ms) + Figures::Format("%.0f ms = ", bare)
                        + Figures::Format("%.2fx", run.ms / bare),
                    "<= 3x", run.throws == throws && run.ms <= 3 * bare);
    Figures::Report("the longest the windows wait for their events during it (a 1 ms timer)" + atRatio,
                    Figures::Format("%.1f ms", run.longestGapMs), "<= 50 ms", run.longestGapMs <= 50);
    // With each of the chart's views open, in its window and in the
    // classroom view.
    const char *views[] = {"its shares", "the sums", "the shares over the throws", "各轮比较", "the mean of the faces"};
    for (const bool classroom : {false, true})
        for (int view = 0; view <= MeanView; ++view) {
            const Run with = AtOnce(throws, view, classroom);
            Figures::Report(std::string("the longest the windows wait during it with ") + (classroom ? "the classroom view of " : "the chart of ")
                                + views[view] + " open (a 1 ms timer)" + atRatio,
                            Figures::Format("%.1f ms", with.longestGapMs), "<= 20 ms",
                            with.throws == throws && with.longestGapMs <= 20);
        }
    const double endWait = EndOfRunWithOwnDiceMs();
    std::printf("the end of a run of six dice of their own weights, each shown: longest wait %.1f ms\n", endWait);
    Figures::Report("the longest the windows wait at the end of a run of six different dice of the teacher's "
                    "own weights, each shown in the chart (a 1 ms timer)" + atRatio,
                    endWait < 0 ? "no loaded die shown" : Figures::Format("%.1f ms", endWait), "<= 16 ms",
                    endWait >= 0 && endWait <= 16);
    return Figures::Status();
}
