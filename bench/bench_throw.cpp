// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of the throwing window: showing a face on one die slot, and one tick of
// a run of 6 dice with its six yields and the repaints they let through, on
// the shown window, alone and with each view of the chart open; back to back
// and, for the CPU a lesson sees, under the run's real 100 ms timer. With --ticks N it only throws N ticks, for counting
// instructions under callgrind (scripts/run-bench does that); --from M first
// fills the run's history with M throws, as far into the run as a lesson gets
// (its ticks then go on from there), --chart 4 is 平均点数.

#include "core/module1.h"
#include "ui/throw/form2.h"
#include "bench/figures.h"
#include "ui/chart/chartwindow.h"
#include "tests/support/run.h"
#include "bench/keepingreporter.h"

#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QEventLoop>
#include <QCommandLineParser>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <memory>

namespace {

// The chart's view of the mean of the faces (平均点数, on the shares over the
// throws' page), as RunningWindow takes it.
constexpr int MeanView = 4;

// A shown window of 6 dice whose run is started and whose ticks only come
// when Tick() delivers them. With a chart view (0 to 3, or MeanView), the
// chart window is open on that view and redrawn after every throw, as the
// main window has it; its repaint falls in the next tick's yields.
class RunningWindow {
public:
    // paced: the run's own 100 ms timer throws, as in a lesson, instead of
    // Tick().
    // classroom: the chart as 课堂展示 has it, over the whole screen.
    explicit RunningWindow(int chartView = -1, bool paced = false, bool classroom = false)
    {
        Module1::DiceCount = 6;
        Module1::ThrowCount = 99999;
        form_ = std::make_unique<Form2>();
        if (chartView >= 0) {
            chart_ = std::make_unique<ChartWindow>();
            chart_->findChild<QTabWidget *>()->setCurrentIndex(chartView == MeanView ? 2 : chartView);
            if (chartView == MeanView)
                chart_->findChild<QCheckBox *>(QStringLiteral("ShowMean"))->setChecked(true);
            if (classroom) {
                chart_->SetThrowingFrame(Form2::WindowSize());
                chart_->SetClassroom(true);
            }
            chart_->show();
            (void)QTest::qWaitForWindowExposed(chart_.get());
            QObject::connect(form_.get(), &Form2::ThrowCompleted, chart_.get(), &ChartWindow::FollowThrow);
        }
        form_->show();
        (void)QTest::qWaitForWindowExposed(form_.get());
        if (paced)
            form_->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        else
            RunFixture::StartDrivenRun(*form_);
        // As the main window tells it: the first die, a run going on.
        if (chart_)
            chart_->Refresh(1, true);
        timer_ = RunFixture::RunTimer(*form_);
    }

    // The run's history so far made throws long, as if thrown.
    void Fill(int throws)
    {
        std::vector<std::int32_t> faces(6);
        for (int t = 0; t < throws; ++t) {
            for (std::int32_t &face : faces)
                face = Module1::DrawFace();
            Module1::History.Record(faces);
        }
        if (chart_)
            chart_->Refresh(1, true);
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
BENCHMARK(BM_TickSixDiceWithChart)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same with the classroom view (F11) of each face's share open over the
// whole screen.
void BM_TickSixDiceInClassroom(benchmark::State &state)
{
    auto window = std::make_unique<RunningWindow>(0, false, true);
    for (auto _ : state) {
        if (!window->Tick()) {
            state.PauseTiming();
            window = std::make_unique<RunningWindow>(0, false, true);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TickSixDiceInClassroom)->Unit(benchmark::kMicrosecond);

// The ticks that callgrind counts (--toggle-collect='*MeasuredTicks*').
[[gnu::noinline]] void MeasuredTicks(RunningWindow &window, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        window.Tick();
}

double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// CPU time of one tick under the run's real 100 ms timer, the chart (view
// chartView, or none) open: between ticks the caches go cold, so a tick costs
// more than back to back.
double PacedTickMs(int chartView, int ticks, bool classroom = false)
{
    RunningWindow window(chartView, true, classroom);
    int thrown = 0;
    double start = 0;
    QEventLoop loop;
    QObject::connect(&window.form(), &Form2::ThrowCompleted, &loop, [&] {
        ++thrown;
        if (thrown == 3)   // the first ticks warm up
            start = ProcessCpuMs();
        else if (thrown == 3 + ticks)
            loop.quit();
    });
    loop.exec();
    const double perTick = (ProcessCpuMs() - start) / ticks;
    window.form().findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    return perTick;
}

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
    const QCommandLineOption classroomOption(QStringLiteral("classroom"),
                                             QStringLiteral("the chart as its classroom view"));
    const QCommandLineOption fromOption(QStringLiteral("from"),
                                        QStringLiteral("the history filled with M throws first"), QStringLiteral("M"),
                                        QStringLiteral("0"));
    parser.addOptions({ticksOption, chartOption, classroomOption, fromOption});
    parser.parse(app.arguments());
    if (parser.isSet(ticksOption)) {
        RunningWindow window(parser.value(chartOption).toInt(), false, parser.isSet(classroomOption));
        const int from = parser.value(fromOption).toInt();
        const int ticks = parser.value(ticksOption).toInt();
        if (from > 0) {
            window.Fill(from);
            // Two ticks that draw once what a run so far along needs.
            window.Tick();
            window.Tick();
        }
        MeasuredTicks(window, ticks);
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
    // At a pixel ratio of 2 a tick has four times the pixels to fill: twice
    // the time.
    const double ratio = qApp->devicePixelRatio();
    const std::string atRatio = ratio == 1.0 ? "" : Figures::Format(" at ratio %.0f", ratio);
    const double goalMs = ratio == 1.0 ? 1.5 : 3.0;
    const std::string goal = Figures::Format("<= %.1f ms", goalMs);
    const std::pair<int, const char *> views[] = {
        {-1, "one tick of 6 dice, yields and repaints included"},
        {0, "one tick of 6 dice with the chart of its shares open, its repaint included"},
        {1, "one tick of 6 dice with the chart of the sums open, its repaint included"},
        {2, "one tick of 6 dice with the chart of the shares over the throws open, its repaint included"},
    };
    for (const auto &[view, what] : views) {
        const std::string name =
            view < 0 ? std::string("BM_TickSixDice") : "BM_TickSixDiceWithChart/" + std::to_string(view);
        if (!ns.count(name))
            continue;
        const double ms = ns.at(name) / 1e6;
        const double paced = PacedTickMs(view, 20);
        Figures::Report(std::string(what) + atRatio + " (time)",
                        Figures::Format("%.3f ms back to back, ", ms)
                            + Figures::Format("%.3f ms CPU under the real 100 ms timer", paced),
                        goal + " back to back", ms <= goalMs);
    }
    if (ns.count("BM_TickSixDiceInClassroom")) {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        const double ms = ns.at("BM_TickSixDiceInClassroom") / 1e6;
        const double paced = PacedTickMs(0, 20, true);
        Figures::Report("one tick of 6 dice with the classroom view of its shares open on a "
                            + std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + " screen"
                            + atRatio + " (time)",
                        Figures::Format("%.3f ms back to back, ", ms)
                            + Figures::Format("%.3f ms CPU under the real 100 ms timer", paced),
                        goal + " back to back", ms <= goalMs);
    }
    return Figures::Status();
}
