// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program costs while it waits: 10 s with the main window open, then
// 10 s with a run window open and paused. Counts the timer events that reach
// the program's own objects and the CPU time the process uses.
//   bench_idle [--seconds S]

#include "core/module1.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"
#include "bench/figures.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <ctime>
#include <cstdio>

namespace {

double CpuMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Counts timer events whose receiver is one of the main window's objects,
// the run window and its timer included (the run window is its child).
class TimerCounter : public QObject {
public:
    explicit TimerCounter(const QObject *root) : root_(root) {}
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            for (const QObject *o = watched; o; o = o->parent())
                if (o == root_) {
                    ++count;
                    break;
                }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QObject *root_;
};

void Report(const char *what, int timers, double cpuMs, int seconds)
{
    std::printf("%s: %d timer events of the program's own, %.2f ms CPU in %d s\n", what, timers,
                cpuMs, seconds);
    Figures::Report(std::string("idle, ") + what + " (own timer events, CPU)",
                    std::to_string(timers) + " events, " + Figures::Format("%.1f ms CPU", cpuMs)
                        + " in " + std::to_string(seconds) + " s",
                    "0 events, < 10 ms CPU", timers == 0 && cpuMs < 10.0);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("how long each window waits"),
                                           QStringLiteral("N"), QStringLiteral("10"));
    parser.addOption(secondsOption);
    parser.process(app);
    const int seconds = std::max(1, parser.value(secondsOption).toInt());

    Form1 main;
    main.show();
    TimerCounter counter(&main);
    app.installEventFilter(&counter);

    // Let the first frame and whatever follows a start settle, then measure.
    // exit(), not quit(): quit() closes the windows first, and the main
    // window is to stay open throughout.
    const auto endLoop = [] { QCoreApplication::exit(0); };
    QTimer::singleShot(500, &app, endLoop);
    app.exec();
    counter.count = 0;
    double cpu = CpuMilliseconds();
    QTimer::singleShot(seconds * 1000, &app, endLoop);
    app.exec();
    if (main.isHidden()) {
        std::fprintf(stderr, "bench_idle: the main window closed while waiting\n");
        return 1;
    }
    Report("main window open", counter.count, CpuMilliseconds() - cpu, seconds);

    int runTimers = 0;
    int runningTimers = 0;
    double runCpu = 0;
    main.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("40"));
    QTimer::singleShot(0, &app, [&] {
        auto *run = qobject_cast<Form2 *>(QApplication::activeModalWidget());
        if (!run)
            return;
        QPushButton *throwButton = run->findChild<QPushButton *>(QStringLiteral("Command2"));
        counter.count = 0;
        throwButton->click();   // start
        QTimer::singleShot(350, &app, [&, run, throwButton] {
            runningTimers = counter.count;
            throwButton->click();   // pause
            QTimer::singleShot(500, &app, [&, run] {
                counter.count = 0;
                cpu = CpuMilliseconds();
                QTimer::singleShot(seconds * 1000, &app, [&, run] {
                    runTimers = counter.count;
                    runCpu = CpuMilliseconds() - cpu;
                    run->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
                });
            });
        });
    });
    main.findChild<QPushButton *>(QStringLiteral("Command3"))->click();
    // The counter must see the run's own ticks while it throws, or it proves nothing.
    std::printf("the counter saw %d timer events in 350 ms of throwing\n", runningTimers);
    Figures::Report("idle: the timer-event counter sees a running run's ticks",
                    std::to_string(runningTimers) + " events in 350 ms", ">= 3", runningTimers >= 3);
    Report("run window open and paused", runTimers, runCpu, seconds);
    return Figures::Status();
}
