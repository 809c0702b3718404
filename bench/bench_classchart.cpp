// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A class over the network as the teacher's projector shows it: the real
// windows (the chart on 各轮比较, the whole class chosen, and the class
// window), 40 pupils in a process of their own (as their machines would be)
// joined through real sockets on the loopback address, their runs ending
// within one second, one each, and then again. Measured: the longest the
// teacher's thread waits for its events meanwhile (a 1 ms timer), and the
// longest from a pupil's run ending to 各轮比较 painted with its point.
//   bench_classchart                 the teacher, and the report
//   bench_classchart pupils PORT NUMBER   the pupils

#include "bench/figures.h"
#include "bench/waitprobe.h"
#include "core/runrecord.h"
#include "net/classclient.h"
#include "net/classserver.h"
#include "ui/chart/chartwindow.h"
#include "ui/chart/comparisonview.h"
#include "ui/class/classwindow.h"
#include "ui/main/form1.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int Pupils = 40;
constexpr int Rounds = 3;                    // each pupil's runs, one a round
constexpr int RoundMs = 1000;                // a round's runs all end within it

// The clock both processes read: the machine's monotonic one.
qint64 NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A pupil's run of 1 die of 100 throws, its number there.
Module1::KeptRun PupilRun(std::uint64_t number, int pupil)
{
    Module1::KeptRun run;
    run.number = number;
    run.dice = 1;
    run.throws = 100;
    const int six = 10 + (pupil * 7 + int(number) * 3) % 15;
    run.counts[0] = {18, 18, 18, 18, 28 - six, six};
    return run;
}

// The pupils: once all have joined, in each round each pupil's run ends
// (is sent) at its own moment within RoundMs; each prints "NAME OWN NS".
int PupilsSide(quint16 port, int classNumber)
{
    std::vector<std::unique_ptr<ClassClient>> pupils;
    int joined = 0, delivered = 0;
    QTimer round;
    int next = 1;
    for (int p = 0; p < Pupils; ++p) {
        pupils.push_back(std::make_unique<ClassClient>());
        ClassClient *one = pupils.back().get();
        QObject::connect(one, &ClassClient::StateChanged, one, [&, one] {
            if (one->Now() == ClassClient::State::Joined && ++joined == Pupils)
                round.start(0);
        });
        QObject::connect(one, &ClassClient::Delivered, one, [&] {
            if (++delivered == Pupils * Rounds)
                QTimer::singleShot(500, qApp, &QCoreApplication::quit);
        });
        one->Join(QStringLiteral("127.0.0.1"), port, classNumber, QStringLiteral("学生%1").arg(p + 1));
    }
    QObject::connect(&round, &QTimer::timeout, &round, [&] {
        round.stop();
        if (next > Rounds)
            return;
        const int number = next++;
        for (int p = 0; p < Pupils; ++p)
            QTimer::singleShot(p * RoundMs / Pupils, qApp, [&, p, number] {
                std::printf("%s %d %lld\n", qPrintable(QStringLiteral("学生%1").arg(p + 1)), number, NowNs());
                pupils[std::size_t(p)]->Send(PupilRun(std::uint64_t(number), p));
            });
        round.start(RoundMs + 200);
    });
    QTimer::singleShot(60000, qApp, &QCoreApplication::quit);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (app.arguments().size() == 4)
        return PupilsSide(quint16(app.arguments()[2].toUInt()), app.arguments()[3].toInt());

    Form1 main;
    main.show();
    main.findChild<QAction *>(QStringLiteral("ShowChart"))->trigger();
    ChartWindow *chart = main.Chart();
    chart->resize(800, 600);
    chart->findChild<QTabWidget *>()->setCurrentIndex(3);
    ClassWindow::ListenOn() = QHostAddress(QHostAddress::LocalHost);
    chart->findChild<QPushButton *>(QStringLiteral("StartClass"))->click();
    auto *server = chart->findChild<ClassServer *>();
    if (!server || !server->IsOpen()) {
        std::fprintf(stderr, "bench_classchart: no class opened\n");
        return 1;
    }
    // When each pupil's run was first painted in 各轮比较: a run kept waits
    // for the view's next paint, which a zero timer posted then follows.
    auto *view = chart->findChild<ComparisonView *>();
    std::map<std::pair<QString, std::uint64_t>, qint64> painted;
    std::vector<std::pair<QString, std::uint64_t>> waiting;
    bool pooled = false;
    QObject::connect(server, &ClassServer::RunKept, server, [&](std::uint64_t number) {
        const Module1::KeptRun *run = Module1::Runs.Find(number);
        waiting.emplace_back(run->name, run->ownNumber);
        // The whole class chosen once every pupil has a run: the pool follows.
        if (!pooled && int(Module1::Runs.Runs().size()) == Pupils) {
            pooled = true;
            chart->findChild<QPushButton *>(QStringLiteral("SelectAllRuns"))->click();
        }
    });
    struct PaintWatch : QObject {
        std::function<void()> painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                QTimer::singleShot(0, this, painted);
            return false;
        }
    } watch;
    watch.painted = [&] {
        const qint64 now = NowNs();
        for (const auto &run : waiting)
            painted.emplace(run, now);
        waiting.clear();
    };
    view->installEventFilter(&watch);

    // The windows drawn once before the class comes: their first paint is
    // the chart's, not the class's.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);

    QProcess pupils;
    pupils.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("pupils"), QString::number(server->Port()), QString::number(server->ClassNumber())});
    WaitProbe probe;
    probe.Start();
    QElapsedTimer limit;
    limit.start();
    while (pupils.state() != QProcess::NotRunning && limit.elapsed() < 90000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    probe.Stop();
    QCoreApplication::processEvents();

    double longestMs = 0;
    int matched = 0;
    for (const QByteArray &line : pupils.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 3)
            continue;
        const auto at = painted.find({QString::fromUtf8(words[0]), words[1].toULongLong()});
        if (at == painted.end())
            continue;
        ++matched;
        longestMs = std::max(longestMs, double(at->second - words[2].toLongLong()) / 1e6);
    }
    const int kept = int(Module1::Runs.Runs().size());
    const bool whole = kept == Pupils * Rounds && matched == kept && chart->ChosenRuns().size() == std::size_t(kept);
    std::printf("%d pupils x %d runs, each round's within %d ms: %d kept, %d painted, %zu chosen; longest wait %.1f ms, "
                "longest from a run's end to its point painted %.1f ms\n",
                Pupils, Rounds, RoundMs, kept, matched, chart->ChosenRuns().size(), probe.longestMs, longestMs);
    Figures::Report("the teacher's longest wait, 各轮比较 shown with the whole class pooled, 40 pupils' runs ending "
                    "within each second (a 1 ms timer)",
                    Figures::Format("%.1f ms", probe.longestMs), "<= 16 ms", probe.longestMs <= 16 && whole);
    Figures::Report("the longest from a pupil's run ending to its point painted in the teacher's 各轮比较",
                    Figures::Format("%.1f ms", longestMs), "<= 200 ms", longestMs <= 200 && whole);
    return Figures::Status();
}
