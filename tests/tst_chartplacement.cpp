// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the chart window goes: beside the main window and within the screen,
// grown to the screen for a classroom, raised when opened again, and closed
// with the main window.

#include "core/module1.h"
#include "ui/chart/chartwindow.h"
#include "ui/chart/frequencyview.h"
#include "ui/main/form1.h"
#include "tests/support/chart.h"
#include "tests/support/controls.h"
#include "tests/support/qtest.h"
#include "tests/support/state.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QPushButton>

#include <algorithm>

using namespace Module1;
using namespace ChartFixture;
using RunFixture::RecordOneDie;

class TestChartPlacement : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { RunFixture::StartState(); }

    void placeBeside_data();
    void placeBeside();
    void growsForAClassroom();
    void openingAgainRaisesAndCloseEndsWithMain();
};

void TestChartPlacement::placeBeside_data()
{
    QTest::addColumn<QRect>("available");   // a screen's free area, in its own coordinates
    QTest::addColumn<QPoint>("mainAt");      // where the main window stands before
    QTest::addColumn<bool>("mainMoves");
    QTest::addColumn<QSize>("size");   // the chart's, frames included
    const QSize main(624, 471), chart(648, 508);
    const auto centred = [&](const QRect &screen) { return screen.center() - QPoint(main.width(), main.height()) / 2; };
    const QList<std::pair<const char *, QRect>> screens{
        {"1024x768", QRect(0, 0, 1024, 768)},
        {"1280x1024", QRect(0, 0, 1280, 1024)},
        {"1366x768 with a panel", QRect(0, 0, 1366, 740)},
        {"1600x1000", QRect(0, 0, 1600, 1000)},
        {"1920x1080", QRect(0, 0, 1920, 1080)},
        {"1920x1080 at ratio 2", QRect(0, 0, 960, 540)},
        {"a second screen, 1280x1024 right of the first", QRect(1920, 0, 1280, 1024)},
        {"a second screen above, 1920x1080", QRect(0, -1080, 1920, 1080)},
    };
    for (const auto &[name, screen] : screens) {
        const bool roomBeside = screen.width() >= main.width() / 2 + screen.width() / 2 + ChartWindow::BesideGap + 648;
        QTest::addRow("%s, centred", name) << screen << centred(screen) << !roomBeside << chart;
        QTest::addRow("%s, at the left edge", name) << screen << screen.topLeft() << false << chart;
    }
    QTest::newRow("1920x1080, near the right edge") << QRect(0, 0, 1920, 1080) << QPoint(1250, 300) << false << chart;
    QTest::newRow("1920x1080, low on the screen") << QRect(0, 0, 1920, 1080) << QPoint(100, 900) << false << chart;
    // A chart taller than the screen (made so at a large zoom), held to it.
    QTest::newRow("1366x768 with a panel, a tall chart")
        << QRect(0, 0, 1366, 740) << QPoint(0, 0) << false << QSize(648, 900);
    QTest::newRow("1920x1080, a chart taller and wider")
        << QRect(0, 0, 1920, 1080) << QPoint(0, 0) << false << QSize(1400, 1300);
}

// Opened, the chart covers nothing of the main window on any screen: beside
// it, wholly on the screen; where there is no room, the main window goes to
// the left edge and the chart takes the rest, at least its smallest size.
void TestChartPlacement::placeBeside()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, mainAt);
    QFETCH(bool, mainMoves);
    QFETCH(QSize, size);
    const QRect before(mainAt, QSize(624, 471));
    const QSize minimum(328, 330);   // frames included
    const ChartWindow::Placement placement = ChartWindow::Arrange(before, size, minimum, available);
    const QRect main(placement.main, before.size());
    const QRect &chart = placement.chart;
    QVERIFY2(available.contains(chart), qPrintable(QStringLiteral("chart %1,%2 %3x%4")
                                                       .arg(chart.x()).arg(chart.y()).arg(chart.width()).arg(chart.height())));
    QVERIFY2(!chart.intersects(main), qPrintable(QStringLiteral("chart at %1 over the main window at %2")
                                                     .arg(chart.x()).arg(main.x())));
    QVERIFY(chart.width() >= minimum.width() && chart.height() >= minimum.height());
    QCOMPARE(placement.main != before.topLeft(), mainMoves);
    if (mainMoves)
        QVERIFY(available.contains(main));
    // At its own size beside the main window, or taking the rest of the screen.
    const bool ownSize = chart.size() == size.boundedTo(available.size());
    const bool theRest = chart.right() == available.right() && chart.height() == available.height()
        && main.left() == available.left();
    QVERIFY(ownSize || theRest);
    QCOMPARE(theRest && !ownSize, mainMoves || available.width() < 624 + 8 + size.width());
}

// Text and lines grow with the view (twice the size, twice the text), with
// the zoom keys on top; "课堂展示" (F11) gives the chart the rest of the screen
// beside the main window, and puts it back again.
void TestChartPlacement::growsForAClassroom()
{
    RecordOneDie({10, 20, 30, 10, 20, 10});
    FrequencyView view;
    view.resize(560, 360);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.Unit(), 1.0);
    const int small = QFontInfo(view.font()).pixelSize();
    QVERIFY(small >= 12);
    view.resize(1120, 720);
    QCOMPARE(view.Unit(), 2.0);
    QCOMPARE(QFontInfo(view.font()).pixelSize(), 2 * small);
    view.resize(1120, 400);   // the smaller of the two ways
    QCOMPARE(view.Unit(), 400.0 / 360);
    // Zoomed, up to a quarter more than the size gives (the labels stay
    // apart, the plot keeps half of the view); zoomed out, text stays 12
    // pixels or more.
    view.resize(1120, 720);
    view.SetZoom(1.25);
    QCOMPARE(view.Unit(), 2.5);
    view.SetZoom(1.5625);
    QCOMPARE(view.Unit(), 2.5);
    view.resize(560, 360);
    view.SetZoom(0.8);
    QCOMPARE(view.Unit(), 1.0);
    QCOMPARE(QFontInfo(view.font()).pixelSize(), small);

    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    Controls::Find<QAction>(&main, "ShowChart")->trigger();
    auto *chart = ShownChart(main);
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    auto *frequencies = Controls::Find<FrequencyView>(chart, "FrequencyView");
    for (const auto &[key, zoom] : std::initializer_list<std::pair<QKeySequence, double>>{
             {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1.25},
             {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1.5625},
             {QKeySequence(Qt::CTRL | Qt::Key_0), 1.0},
             {QKeySequence(Qt::CTRL | Qt::Key_Minus), 0.8},
             {QKeySequence(Qt::CTRL | Qt::Key_Minus), 0.8}}) {   // no smaller than 0.8
        QTest::keySequence(chart->windowHandle(), key);
        QCOMPARE(chart->Zoom(), zoom);
        QCOMPARE(frequencies->Zoom(), zoom);
    }
    for (int k = 0; k < 10; ++k)
        QTest::keySequence(chart->windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_Equal));
    QCOMPARE(chart->Zoom(), 3.0);   // no larger than 3
}

void TestChartPlacement::openingAgainRaisesAndCloseEndsWithMain()
{
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QVERIFY(!main.Chart());   // nothing of it until asked for
    QTest::keyClick(main.windowHandle(), Qt::Key_J, Qt::ControlModifier);
    auto *chart = ShownChart(main);
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    QVERIFY(chart->isWindow());
    QVERIFY(chart->minimumWidth() < chart->maximumWidth());   // resizable
    QTest::keyClick(main.windowHandle(), Qt::Key_J, Qt::ControlModifier);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.cbegin(), windows.cend(),
                           [](QWidget *w) { return qobject_cast<ChartWindow *>(w); }),
             1);
    QVERIFY(chart->isVisible());

    Controls::Find<QPushButton>(&main, "Command2")->click();   // Close
    QVERIFY(main.isHidden());
    QVERIFY(chart->isHidden());
}

QTEST_MAIN(TestChartPlacement)
#include "tst_chartplacement.moc"
