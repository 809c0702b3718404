// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Paints the program's own windows, in the states a lesson sees them, into
// PNGs in a directory (not the message box: Qt draws it with the desktop's
// icons and spacing): tests/desktop/darkdesktop.sh paints them once under the
// default desktop and once under a dark one and compares the two sets.
//   paint-windows DIR
// The runs are driven tick by tick from a fixed clock, so each picture is the
// same every time.

#include "core/module1.h"
#include "tests/support/controls.h"
#include "tests/support/run.h"
#include "ui/chart/chartwindow.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

namespace {

bool ok = true;
QString out;

void Save(QWidget *window, const char *name)
{
    // Past the chart's second placing (200 ms after it is shown) and the
    // layouts its scrolling readings post, however loaded the machine: the
    // two themes' pictures are taken of windows that have settled.
    QTest::qWait(300);
    QCoreApplication::processEvents();
    const QString path = QDir(out).filePath(QLatin1String(name) + QLatin1String(".png"));
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "paint-windows: could not write %s\n", qPrintable(path));
        ok = false;
    }
}

void StartRun(Form1 &main, int diceIndex, const char *throws,
              const std::function<void(Form2 &)> &drive)
{
    Controls::Find<QComboBox>(&main, "Combo1")->setCurrentIndex(diceIndex);
    Controls::Find<QLineEdit>(&main, "Text1")->setText(QLatin1String(throws));
    if (!RunFixture::DuringRun(main, drive)) {
        std::fprintf(stderr, "paint-windows: Start opened no throwing window\n");
        ok = false;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: paint-windows DIR\n");
        return 2;
    }
    out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    Module1::Seams::SetClock([] { return std::uint64_t{20261231}; });

    Form1 main;
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return 1;
    Save(&main, "main-start");

    // 6 dice, 40 throws: the throwing window 18 throws in, paused; then the
    // whole run and the main window with its results.
    StartRun(main, 5, "40", [](Form2 &run) {
        RunFixture::StartDrivenRun(run);
        for (int k = 0; k < 18; ++k)
            RunFixture::Tick(run);
        Controls::Find<QPushButton>(&run, "Command2")->click();   // pause
        Save(&run, "throwing");
        Controls::Find<QPushButton>(&run, "Command2")->click();   // resume
        while (run.isVisible())
            RunFixture::Tick(run);
    });
    Save(&main, "main-results");

    // 3 dice, 600 throws: the chart's three views.
    StartRun(main, 2, "600", [](Form2 &run) {
        RunFixture::StartDrivenRun(run);
        while (run.isVisible())
            RunFixture::Tick(run);
    });
    Controls::Find<QAction>(&main, "ShowChart")->trigger();
    ChartWindow *chart = main.Chart();
    if (!chart || !QTest::qWaitForWindowExposed(chart))
        return 1;
    auto *views = Controls::Find<QTabWidget>(chart, "Views");
    const char *names[] = {"chart-frequencies", "chart-sums", "chart-convergence"};
    for (int view = 0; view < 3; ++view) {
        views->setCurrentIndex(view);
        Save(chart, names[view]);
    }
    return ok ? 0 : 1;
}
