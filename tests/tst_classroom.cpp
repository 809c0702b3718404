// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart on the screens of classrooms (this program is run on a screen of
// each size: 1024x768, 1280x1024, 1366x768, 1920x1080, and 1920x1080 at
// 200%): every zoom step keeps the plot and its words readable and apart.

#include "core/module1.h"
#include "core/runhistory.h"
#include "core/runrecord.h"
#include "support/controls.h"
#include "support/drawntext.h"
#include "support/run.h"
#include "ui/chart/chartview.h"
#include "ui/chart/chartwindow.h"

#include <QApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

using namespace Module1;

namespace {

// Every page's view, drawn as it stands; the problems found, one a line.
QStringList LabelProblems(ChartWindow &chart, const QString &where)
{
    QStringList problems;
    auto *tabs = Controls::Find<QTabWidget>(&chart, "Views");
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        QCoreApplication::processEvents();
        auto *view = tabs->currentWidget()->findChild<ChartView *>();
        DrawnText drawn(view->size());
        view->DrawAsPicture(drawn, QString());
        const QString here = QStringLiteral("%1, %2 (%3x%4, unit %5): ").arg(where, tabs->tabText(page))
                                 .arg(view->width()).arg(view->height()).arg(view->Unit());
        if (drawn.Pieces().size() < 5)
            problems << here + QStringLiteral("only %1 pieces of text").arg(drawn.Pieces().size());
        for (const QString &p : drawn.Overlaps())
            problems << here + QStringLiteral("overlap ") + p;
        for (const QString &p : drawn.Outside())
            problems << here + QStringLiteral("outside ") + p;
        for (const QString &p : drawn.SmallerThan(ChartView::LeastTextPixels))
            problems << here + QStringLiteral("small ") + p;
        if (view->height() < tabs->currentWidget()->height() / 2)
            problems << here + QStringLiteral("the view has %1 of the page's %2 pixels' height")
                                   .arg(view->height()).arg(tabs->currentWidget()->height());
        const QRectF plot = ChartView::PlotArea(view->size(), view->Unit());
        if (plot.height() < view->height() / 2.0 || plot.width() < view->width() / 2.0)
            problems << here + QStringLiteral("the plot is %1x%2").arg(plot.width()).arg(plot.height());
    }
    return problems;
}

} // namespace

class TestClassroom : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { Reset(); }
    void everyZoomStepKeepsThePicture();
};

void TestClassroom::init()
{
    Reset();
    RunFixture::RepeatableDraws();
    // Two runs kept, the second of three dice shown.
    RunFixture::RecordRun(1, 60, [](std::int32_t, int) { return DrawFace(); });
    Runs.Keep(History, Speed::Standard);
    RunFixture::RecordRun(3, 600, [](std::int32_t, int) { return DrawFace(); });
    Runs.SetShown(Runs.Keep(History, Speed::Standard));
    DiceCount = 3;
    ThrowCount = 600;
}

void TestClassroom::everyZoomStepKeepsThePicture()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ChartWindow chart;
    chart.setGeometry(screen);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.Refresh(1);
    QStringList problems;
    for (const double zoom : {0.8, 1.0, 1.25, 1.5625, 1.953125, 2.44140625, 3.0}) {
        chart.SetZoom(zoom);
        problems << LabelProblems(chart, QStringLiteral("zoom %1").arg(zoom));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestClassroom)
#include "tst_classroom.moc"
