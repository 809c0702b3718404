// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pacing of real runs: Start pressed on the main window, the throw button
// pressed in the run window, the real 100 ms timer doing the rest. A run of N
// throws must take N ticks, so the time from the throw button to the window
// closing, divided by N x 100 ms, must be at least 1 and close to it.
//   bench_pacing [--short-runs K] [--long-runs K]   (runs of 40 and of 300 throws)

#include "core/module1.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"
#include "bench/figures.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double TimedRun(Form1 &main, int throws)
{
    main.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QString::number(throws));
    QElapsedTimer clock;
    qint64 elapsedNs = -1;
    QTimer::singleShot(0, qApp, [&] {
        auto *run = qobject_cast<Form2 *>(QApplication::activeModalWidget());
        if (!run)
            return;
        QObject::connect(run, &Form2::RunFinished, run, [&] { elapsedNs = clock.nsecsElapsed(); });
        clock.start();
        run->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    });
    main.findChild<QPushButton *>(QStringLiteral("Command3"))->click();
    return elapsedNs < 0 ? -1 : double(elapsedNs) / (throws * 100e6);
}

void Report(const char *what, std::vector<double> ratios)
{
    std::sort(ratios.begin(), ratios.end());
    const double low = ratios.front(), high = ratios.back(), median = ratios[ratios.size() / 2];
    std::printf("%s: %zu runs, ratio min %.5f median %.5f max %.5f\n", what, ratios.size(), low,
                median, high);
    Figures::Report(std::string("pacing, ") + what + " (wall time / N x 100 ms)",
                    Figures::Format("median %.4f, ", median) + Figures::Format("min %.4f, ", low)
                        + Figures::Format("max %.4f", high),
                    "1.000 to 1.002, never below 1", low >= 1.0 && high <= 1.002);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption shortOption(QStringLiteral("short-runs"),
                                         QStringLiteral("runs of 40 throws"), QStringLiteral("N"),
                                         QStringLiteral("15"));
    const QCommandLineOption longOption(QStringLiteral("long-runs"),
                                        QStringLiteral("runs of 300 throws"), QStringLiteral("N"),
                                        QStringLiteral("3"));
    parser.addOptions({shortOption, longOption});
    parser.process(app);
    const int shortRuns = std::max(1, parser.value(shortOption).toInt());
    const int longRuns = std::max(1, parser.value(longOption).toInt());

    Form1 main;
    main.show();
    main.findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentIndex(5);   // 6 dice

    std::vector<double> shortRatios, longRatios;
    for (int i = 0; i < shortRuns; ++i)
        shortRatios.push_back(TimedRun(main, 40));
    for (int i = 0; i < longRuns; ++i)
        longRatios.push_back(TimedRun(main, 300));
    Report("40 throws of 6 dice", shortRatios);
    Report("300 throws of 6 dice", longRatios);
    return Figures::Status();
}
