// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of the throwing window: showing a face on one die slot, and one tick of
// a run of 6 dice with its six yields and the repaints they let through, on
// the shown window. With --ticks N it only throws N ticks, for counting
// instructions under callgrind (scripts/run-bench does that).

#include "core/module1.h"
#include "ui/throw/form2.h"
#include "bench/figures.h"
#include "ui/chart/chartwindow.h"
#include "tests/support/run.h"
#include "bench/keepingreporter.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <map>
#include <utility>
#include <memory>

namespace {

// A shown window of 6 dice whose run is started and whose ticks only come
// when Tick() delivers them. With a chart view (0 to 2), the chart window is
// open on that view and redrawn after every throw, as the main window has it;
// its repaint falls in the next tick's yields.
class RunningWindow {
public:
    explicit RunningWindow(int chartView = -1)
    {
        Module1::DiceCount = 6;
        Module1::ThrowCount = 99999;
        form_ = std::make_unique<Form2>();
        if (chartView >= 0) {
            chart_ = std::make_unique<ChartWindow>();
            chart_->findChild<QTabWidget *>()->setCurrentIndex(chartView);
            chart_->show();
            (void)QTest::qWaitForWindowExposed(chart_.get());
            QObject::connect(form_.get(), &Form2::ThrowCompleted, chart_.get(), &ChartWindow::FollowThrow);
        }
        form_->show();
        (void)QTest::qWaitForWindowExposed(form_.get());
        RunFixture::StartDrivenRun(*form_);
        timer_ = RunFixture::RunTimer(*form_);
    }

    bool Tick()
    {
        if (!timer_->isActive())
            return false;
        QTimerEvent event(timer_->timerId());
        QCoreApplication::sendEvent(timer_, &event);
        return true;
    }

    Form2 &form() { return *form_; }

private:
    std::unique_ptr<ChartWindow> chart_;
    std::unique_ptr<Form2> form_;
    QTimer *timer_ = nullptr;
};

void BM_Shaiz(benchmark::State &state)
{
    RunningWindow window;
    int face = 1;
    for (auto _ : state) {
        window.form().Shaiz(face, 0);
        face = face % 6 + 1;
    }
}
BENCHMARK(BM_Shaiz);

void BM_TickSixDice(benchmark::State &state)
{
    std::unique_ptr<RunningWindow> window = std::make_unique<RunningWindow>();
    for (auto _ : state) {
        if (!window->Tick()) {   // 99999 throws done: a fresh run
            state.PauseTiming();
            window = std::make_unique<RunningWindow>();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TickSixDice)->Unit(benchmark::kMicrosecond);

// The same with the chart window open: each face's share (view 0), or the
// shares over the throws (view 2, the most to draw).
void BM_TickSixDiceWithChart(benchmark::State &state)
{
    const int view = int(state.range(0));
    auto window = std::make_unique<RunningWindow>(view);
    for (auto _ : state) {
        if (!window->Tick()) {
            state.PauseTiming();
            window = std::make_unique<RunningWindow>(view);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TickSixDiceWithChart)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // --ticks N only throws, for callgrind; every other argument is Google
    // Benchmark's, so unknown options are left to it.
    QCommandLineParser parser;
    const QCommandLineOption ticksOption(QStringLiteral("ticks"),
                                         QStringLiteral("throw N ticks and stop"), QStringLiteral("N"));
    const QCommandLineOption chartOption(QStringLiteral("chart"),
                                         QStringLiteral("with the chart window open on view K"),
                                         QStringLiteral("K"), QStringLiteral("-1"));
    parser.addOptions({ticksOption, chartOption});
    parser.parse(app.arguments());
    if (parser.isSet(ticksOption)) {
        RunningWindow window(parser.value(chartOption).toInt());
        const int ticks = parser.value(ticksOption).toInt();
        for (int i = 0; i < ticks; ++i)
            window.Tick();
        return 0;
    }

    benchmark::Initialize(&argc, argv);
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto &ns = reporter.nanoseconds;
    if (ns.count("BM_Shaiz"))
        Figures::Report("Shaiz() on one slot", Figures::Format("%.2f us", ns.at("BM_Shaiz") / 1e3),
                        "(no goal)", true);
    if (ns.count("BM_TickSixDice")) {
        const double ms = ns.at("BM_TickSixDice") / 1e6;
        Figures::Report("one tick of 6 dice, yields and repaints included (time)",
                        Figures::Format("%.3f ms", ms), "<= 1.5 ms", ms <= 1.5);
    }
    for (const auto &[name, what] : {std::pair{"BM_TickSixDiceWithChart/0", "its shares"},
                                     std::pair{"BM_TickSixDiceWithChart/2", "the shares over the throws"}})
        if (ns.count(name)) {
            const double ms = ns.at(name) / 1e6;
            Figures::Report(std::string("one tick of 6 dice with the chart of ") + what
                                + " open, its repaint included (time)",
                            Figures::Format("%.3f ms", ms), "<= 1.5 ms", ms <= 1.5);
        }
    return Figures::Status();
}
