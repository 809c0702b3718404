// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up cost of the main window: the first window of the process (fonts,
// pictures, translations set up once), then each further window built and
// painted, on the offscreen platform.

#include "core/module1.h"
#include "ui/main/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void PaintOnce(QWidget &window)
{
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

void BM_MainWindowBuildAndPaint(benchmark::State &state)
{
    for (auto _ : state) {
        Form1 form;
        PaintOnce(form);
    }
}
BENCHMARK(BM_MainWindowBuildAndPaint)->Unit(benchmark::kMillisecond);

void BM_PublishRun(benchmark::State &state)
{
    Form1 form;
    Module1::DiceCount = 6;
    Module1::ThrowCount = 99999;
    for (auto _ : state) {
        form.PublishRun();
        PaintOnce(form);
    }
}
BENCHMARK(BM_PublishRun)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);

    // The first window pays for what is set up once per process.
    QElapsedTimer timer;
    timer.start();
    {
        Form1 first;
        PaintOnce(first);
    }
    std::printf("first main window built and painted: %.1f ms\n", timer.nsecsElapsed() / 1e6);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
