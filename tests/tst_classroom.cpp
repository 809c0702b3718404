// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart on the screens of classrooms (this program is run on a screen of
// each size: 1024x768, 1280x1024, 1366x768, 1920x1080, and 1920x1080 at
// 200%): every zoom step keeps the plot and its words readable and apart;
// "课堂展示" fills the screen with what a lesson needs, keeps a place for the
// throwing window that covers nothing of the chart, and gives the screen
// back as it was; the window never outgrows the screen.

#include "core/loading.h"
#include "core/module1.h"
#include "core/runhistory.h"
#include "core/runrecord.h"
#include "support/controls.h"
#include "support/drawntext.h"
#include "support/qtest.h"
#include "support/run.h"
#include "ui/chart/chartview.h"
#include "ui/chart/chartwindow.h"
#include "ui/chart/classroombar.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>

#include <cmath>

using namespace Module1;

namespace {

// Every page's view, drawn as it stands; the problems found, one a line:
// text under least pixels (LeastTextPixels unless given), labels that run
// together or out of the view, a view or plot that keeps too little room,
// and where legendThird, 各轮比较's legend over more than a third of its plot.
QStringList LabelProblems(ChartWindow &chart, const QString &where, int least = ChartView::LeastTextPixels,
                          bool legendThird = false)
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
        for (const QString &p : drawn.SmallerThan(least))
            problems << here + QStringLiteral("small ") + p;
        // Every word whole: nothing cut short with "…".
        for (const DrawnText::Piece &piece : drawn.Pieces())
            if (piece.text.contains(QChar(0x2026)))
                problems << here + QStringLiteral("cut short: ") + piece.text;
        if (view->height() < tabs->currentWidget()->height() / 2)
            problems << here + QStringLiteral("the view has %1 of the page's %2 pixels' height")
                                   .arg(view->height()).arg(tabs->currentWidget()->height());
        const QRectF plot = view->Plot();
        if (plot.height() < view->height() / 2.0 || plot.width() < view->width() / 2.0)
            problems << here + QStringLiteral("the plot is %1x%2").arg(plot.width()).arg(plot.height());
        // 各轮比较's legend (the words in its plot) over at most a third of it.
        QRectF legend;
        for (const DrawnText::Piece &piece : drawn.Pieces())
            if (legendThird && view->objectName() == QStringLiteral("ComparisonView") && plot.contains(piece.box)
                && !piece.text.startsWith(QStringLiteral("×")))
                legend = legend.united(piece.box);
        if (legend.width() * legend.height() > plot.width() * plot.height() / 3)
            problems << here + QStringLiteral("the legend's words take %1x%2 of the plot's %3x%4")
                                   .arg(legend.width()).arg(legend.height()).arg(plot.width()).arg(plot.height());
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
    void classroomViewFillsTheScreen();
    void throwingWindowCoversNothing();
    void keysOfTheLesson();
    void neverOutgrowsTheScreen();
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
    // And five pupils' runs, named in 各轮比较's legend.
    QString chat;
    int throws = 30;
    for (const char *name : {"小明", "小红", "阿杰", "丽丽", "王伟"})
        chat += RunFixture::PupilCopy(QString::fromUtf8(name), 2, throws *= 2);
    QVERIFY(Runs.Paste(chat).isEmpty());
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

namespace {

// The views of the chart's pages, where they are on the screen.
QList<QRect> ViewsOnScreen(ChartWindow &chart)
{
    QList<QRect> views;
    for (ChartView *view : chart.findChildren<ChartView *>())
        if (view->isVisible())
            views << QRect(view->mapToGlobal(QPoint(0, 0)), view->size());
    return views;
}

ChartWindow *OpenChart(Form1 &main)
{
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return nullptr;
    Controls::Find<QAction>(&main, "ShowChart")->trigger();
    ChartWindow *chart = main.Chart();
    return chart && QTest::qWaitForWindowExposed(chart) ? chart : nullptr;
}

} // namespace

// F11 makes the chart the whole of the screen's free area, over the main
// window, with the lesson's settings under it (this window's own, with its
// rules and messages); Esc gives the screen back with both windows as they
// were.
void TestClassroom::classroomViewFillsTheScreen()
{
    Form1 main;
    ChartWindow *chart = OpenChart(main);
    QVERIFY(chart);
    chart->Refresh(1);   // the two runs kept, the second shown
    QTest::qWait(250);   // the window system's frame, as it settles
    const QRect mainBefore = main.frameGeometry(), chartBefore = chart->frameGeometry();
    QTest::keyClick(chart->windowHandle(), Qt::Key_F11);
    QVERIFY(chart->InClassroom());
    const QRect screen = chart->screen()->availableGeometry();
    QTRY_COMPARE(chart->frameGeometry(), screen);
    // Never larger than the screen's free area: what it needs at the least
    // fits in it, at every size and scale factor.
    const QSize least = chart->minimumSizeHint();
    QVERIFY2(least.width() <= screen.width() && least.height() <= screen.height(),
             qPrintable(QStringLiteral("needs %1x%2 of %3x%4").arg(least.width()).arg(least.height())
                            .arg(screen.width()).arg(screen.height())));
    QVERIFY(chart->windowFlags() & Qt::FramelessWindowHint);
    // The main window steps aside (a window system would raise it over the
    // chart with every run's window).
    QVERIFY(!main.isVisible());
    // Its picture for a worksheet is a sheet's shape, not the screen's flat
    // strip, and its title says all the view does (a loaded die's black
    // lines).
    std::array<Loading::Die, MaxDice> loadings{};
    loadings[0] = Loading::OneFace(6, 2);
    History.SetLoadings(loadings, false);
    chart->Refresh(1);
    const QImage sheet = chart->CurrentPicture();
    QVERIFY2(std::abs(double(sheet.width()) / sheet.height() - ChartView::SheetProportion) < 0.02,
             qPrintable(QStringLiteral("%1x%2").arg(sheet.width()).arg(sheet.height())));
    QVERIFY2(chart->PictureTitle().contains(QStringLiteral("做了手脚，黑线是它真正的机会")), qPrintable(chart->PictureTitle()));
    History.SetLoadings({}, false);
    chart->Refresh(1);
    ClassroomBar *bar = chart->Bar();
    QVERIFY(bar && bar->isVisible());
    // Its place for the throwing window lies on the screen, under no view;
    // on a screen too small for it (a 1280x800 laptop at 150%) it keeps none.
    const QRect place = bar->ThrowingPlace();
    QCOMPARE(place.isValid(), screen.width() >= 1000 && screen.height() >= 700);
    if (place.isValid()) {
    QVERIFY2(screen.contains(place), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(place.x()).arg(place.y())
                                                    .arg(place.width()).arg(place.height())));
    QVERIFY(place.width() >= Form2::WindowSize().width() && place.height() >= Form2::WindowSize().height());
    for (const QRect &view : ViewsOnScreen(*chart))
        QVERIFY(!view.intersects(place));
    }
    // The back row reads it: every text of the views at least 20 pixels on
    // a screen 768 high (the same share of any other), apart at every zoom
    // step, and each step larger where the screen has room; the reading's
    // first sentence as large; 各轮比较's marks at least 14 pixels across,
    // and its legend over at most a third of the plot.
    const int back = int(std::ceil(20.0 * screen.height() / 768));
    QStringList problems;
    QMap<ChartView *, int> before;
    for (const double zoom : {1.0, 1.25, 1.5625, 3.0}) {
        chart->SetZoom(zoom);
        problems << LabelProblems(*chart, QStringLiteral("classroom, zoom %1").arg(zoom), back, true);
        for (ChartView *view : chart->findChildren<ChartView *>()) {
            const int pixels = QFontInfo(view->font()).pixelSize();
            // (On a screen under 768 high the views are as large as their
            // plots allow already at zoom 1.)
            if (zoom == 1.25 && pixels <= before.value(view) && screen.height() >= 768)
                problems << QStringLiteral("%1: %2 pixels at zoom 1.25, %3 at 1").arg(view->objectName()).arg(pixels).arg(before.value(view));
            before[view] = pixels;
        }
        const int reading = QFontInfo(Controls::Find<QWidget>(chart, "FairnessReading")->font()).pixelSize();
        if (reading < back)
            problems << QStringLiteral("zoom %1: the reading's text is %2 pixels").arg(zoom).arg(reading);
        const double mark = 8 * Controls::Find<ChartView>(chart, "ComparisonView")->Unit();
        if (mark < 14.0 * screen.height() / 768)
            problems << QStringLiteral("zoom %1: 各轮比较's marks are %2 pixels").arg(zoom).arg(mark);
    }
    chart->SetZoom(1);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    // The settings are the main window's, both ways, with its rules.
    auto *combo = Controls::Find<QComboBox>(&main, "Combo1");
    auto *text = Controls::Find<QLineEdit>(&main, "Text1");
    bar->Dice()->setCurrentIndex(2);
    QCOMPARE(combo->currentIndex(), 2);
    text->setText(QStringLiteral("12"));
    QCOMPARE(bar->Throws()->text(), QStringLiteral("12"));
    bar->Throws()->setFocus();
    bar->Throws()->end(false);
    QTest::keyClicks(bar->Throws(), QStringLiteral("a-3456"));   // five digits, no letter or sign
    QCOMPARE(bar->Throws()->text(), QStringLiteral("12345"));
    QCOMPARE(text->text(), QStringLiteral("12345"));
    // Start with the same checks and messages, shown over the chart.
    bar->Throws()->clear();
    RunFixture::ModalSeen seen = RunFixture::AnswerModal([bar] { bar->Start()->click(); });
    QVERIFY(seen.shown);
    QCOMPARE(seen.text, QStringLiteral("请设置投掷次数！"));
    bar->Throws()->setText(QStringLiteral("300"));
    seen = RunFixture::AnswerModal([bar] { QTest::keyClick(bar->Throws(), Qt::Key_Return); });
    QVERIFY(seen.runOpened);
    QCOMPARE(seen.runDice, 3);
    QCOMPARE(seen.runTarget, 300);

    // 骰子设置 from the bar opens over the chart (and gives the focus back
    // there, not to the main window underneath).
    QWidget *settingsOver = nullptr;
    QTimer::singleShot(0, chart, [&settingsOver] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            settingsOver = dialog->parentWidget();
            dialog->reject();
        }
    });
    Controls::Find<QPushButton>(bar, "DiceSettingsButton")->click();
    QCOMPARE(settingsOver, static_cast<QWidget *>(chart));

    // (A window system gives the focus back to the dialog's parent; the
    // offscreen platform leaves that to the program.)
    chart->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(chart));
    QTest::keyClick(chart->windowHandle(), Qt::Key_Escape);
    QVERIFY(!chart->InClassroom());
    QVERIFY(!(chart->windowFlags() & Qt::FramelessWindowHint));
    QTRY_COMPARE(chart->frameGeometry(), chartBefore);
    QVERIFY(main.isVisible());
    QCOMPARE(main.frameGeometry(), mainBefore);
    QVERIFY(!bar->isVisible());

    // Closed in the classroom view (Ctrl+W, the window system's close), the
    // chart gives the screen back and the main window comes back: the
    // program is never left without a window.
    chart->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(chart));
    QTest::keyClick(chart->windowHandle(), Qt::Key_F11);
    QVERIFY(chart->InClassroom() && !main.isVisible());
    chart->close();
    QVERIFY(!chart->isVisible());
    QVERIFY(!chart->InClassroom());
    QVERIFY(main.isVisible());
    QCOMPARE(main.frameGeometry(), mainBefore);
}

// During a run with the chart open, the throwing window stays above it and
// covers none of its views: in the classroom view's place, else beside the
// chart where the screen has room.
void TestClassroom::throwingWindowCoversNothing()
{
    Form1 main;
    ChartWindow *chart = OpenChart(main);
    QVERIFY(chart);
    Controls::Find<QLineEdit>(&main, "Text1")->setText(QStringLiteral("5"));
    for (const bool classroom : {false, true}) {
        chart->SetClassroom(classroom);
        QRect where;
        bool above = false;
        QVERIFY(RunFixture::DuringRun(main, [&](Form2 &run) {
            // A check that fails closes the run (else it would wait for ever).
            const auto closing = qScopeGuard([&] {
                if (run.isVisible())
                    run.reject();
            });
            QCoreApplication::processEvents();   // placed again once shown
            if (classroom && chart->Bar()->ThrowingPlace().isValid()) {
                // The view made shorter while the run goes on (a window
                // system's configure that only sizes it): the bar moves
                // down with the window's bottom edge, and the run's window
                // with the place.
                const QRect before = chart->Bar()->ThrowingPlace();
                chart->resize(chart->width(), chart->height() - 40);
                QCoreApplication::processEvents();
                QCOMPARE(chart->Bar()->ThrowingPlace().top(), before.top() - 40);
                QVERIFY2(chart->Bar()->ThrowingPlace().contains(run.frameGeometry()),
                         "the throwing window stayed where the place was before the view was sized");
            }
            where = run.frameGeometry();
            above = run.windowHandle()->flags() & Qt::WindowStaysOnTopHint;
            Controls::Find<QPushButton>(&run, "Command1")->click();
        }));
        QVERIFY(above);
        const QRect screen = chart->screen()->availableGeometry();
        if (classroom && !chart->Bar()->ThrowingPlace().isValid()) {
            // No place kept: the screen's bottom right corner.
            QCOMPARE(where.bottomRight(), screen.bottomRight());
            continue;
        }
        if (classroom)
            QVERIFY2(chart->Bar()->ThrowingPlace().contains(where), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5,%6 %7x%8").arg(where.x()).arg(where.y()).arg(where.width()).arg(where.height()).arg(chart->Bar()->ThrowingPlace().x()).arg(chart->Bar()->ThrowingPlace().y()).arg(chart->Bar()->ThrowingPlace().width()).arg(chart->Bar()->ThrowingPlace().height())));
        const bool room = screen.width() - chart->frameGeometry().width() >= where.width();
        if (classroom || room)
            for (const QRect &view : ViewsOnScreen(*chart))
                QVERIFY2(!view.intersects(where), classroom ? "classroom" : "beside");
    }
    chart->SetClassroom(false);
}

namespace {

// The message box that key opens in window, answered at once: over which
// window it opened (nullptr: none opened).
QWidget *BoxOver(QWindow *window, Qt::Key key)
{
    QWidget *over = nullptr;
    QTimer::singleShot(0, qApp, [&over] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            over = box->parentWidget();
            box->accept();
        }
    });
    QTest::keyClick(window, key);
    return over;
}

} // namespace

// The keys a lesson at the projector uses: F11 from the main window, Esc
// first letting go of the runs chosen in 各轮比较 wherever the focus is on
// its page, F1 from every window, and the classroom bar's throw count
// editing as fields do.
void TestClassroom::keysOfTheLesson()
{
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QCOMPARE(BoxOver(main.windowHandle(), Qt::Key_F1), static_cast<QWidget *>(&main));
    // F1 in the throwing window opens the help over it.
    Controls::Find<QLineEdit>(&main, "Text1")->setText(QStringLiteral("5"));
    QWidget *over = nullptr;
    QVERIFY(RunFixture::DuringRun(main, [&over](Form2 &run) {
        run.activateWindow();
        if (QTest::qWaitFor([&run] { return QApplication::activeWindow() == &run; })) {
            over = BoxOver(run.windowHandle(), Qt::Key_F1);
        } else {
            // A platform that makes another window the active one here
            // (Wine's, with no window manager): the window's own F1, as the
            // key would.
            const QList<QAction *> actions = run.actions();
            const auto f1 = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
                return action->shortcut() == QKeySequence(Qt::Key_F1);
            });
            QVERIFY(f1 != actions.end());
            QTimer::singleShot(0, qApp, [&over] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    over = box->parentWidget();
                    box->accept();
                }
            });
            (*f1)->trigger();
        }
        Controls::Find<QPushButton>(&run, "Command1")->click();
    }));
    QVERIFY2(over && over->objectName() == QStringLiteral("Form2"), over ? qPrintable(over->objectName()) : "no box");
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(main.windowHandle(), Qt::Key_F11);
    ChartWindow *chart = main.Chart();
    QVERIFY(chart && chart->isVisible() && chart->InClassroom());
    chart->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(chart));
    QCOMPARE(BoxOver(chart->windowHandle(), Qt::Key_F1), static_cast<QWidget *>(chart));

    // 全选 clicked (the focus on it), then Esc: the choice goes, the view stays.
    auto *tabs = Controls::Find<QTabWidget>(chart, "Views");
    tabs->setCurrentIndex(3);
    auto *selectAll = Controls::Find<QPushButton>(chart, "SelectAllRuns");
    selectAll->setFocus();
    selectAll->click();
    QVERIFY(!chart->ChosenRuns().empty());
    chart->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(chart));
    QTest::keyClick(chart->windowHandle(), Qt::Key_Escape);
    QVERIFY(chart->ChosenRuns().empty());
    QVERIFY(chart->InClassroom());
    QTest::keyClick(chart->windowHandle(), Qt::Key_Escape);
    QVERIFY(!chart->InClassroom());

    // The bar's throw count: five digits, typed over when selected, and
    // Backspace; still no sixth digit and no letter.
    chart->SetClassroom(true);
    QLineEdit *throws = chart->Bar()->Throws();
    throws->setText(QStringLiteral("12345"));
    throws->setFocus();
    throws->end(false);
    QTest::keyClicks(throws, QStringLiteral("6x"));
    QCOMPARE(throws->text(), QStringLiteral("12345"));
    QTest::keyClick(throws, Qt::Key_Backspace);
    QCOMPARE(throws->text(), QStringLiteral("1234"));
    throws->selectAll();
    QTest::keyClicks(throws, QStringLiteral("70"));
    QCOMPARE(throws->text(), QStringLiteral("70"));
    QCOMPARE(Controls::Find<QLineEdit>(&main, "Text1")->text(), QStringLiteral("70"));

}

// The chart as a lesson opens it beside the main window covers none of the
// main window's controls, on a screen that holds both at their least; on
// one narrower (1280x800 at 150%), it is at its least at the right edge,
// and leaves the settings, 开始 and 关闭 clear (not the die's arrows over the
// table). After every tab, every zoom step and a run, its frame is still
// on the screen, and its views keep every word whole, and 各轮比较's legend
// over at most a third of its plot where the chart has room.
void TestClassroom::neverOutgrowsTheScreen()
{
    Form1 main;
    ChartWindow *chart = OpenChart(main);
    QVERIFY(chart);
    const QRect screen = chart->screen()->availableGeometry();
    auto *tabs = Controls::Find<QTabWidget>(chart, "Views");
    Controls::Find<QLineEdit>(&main, "Text1")->setText(QStringLiteral("20"));
    chart->Refresh(1);   // the two runs kept, the second shown
    QStringList problems;
    QTest::qWait(250);   // the window system's frame, as it settles
    const QRect frame = chart->frameGeometry();
    const bool room = screen.width() >= main.frameGeometry().width() + ChartWindow::BesideGap + chart->FrameSizeFor(chart->minimumSizeHint()).width();
    if (!room)
        QCOMPARE(frame.width(), chart->FrameSizeFor(chart->minimumSizeHint()).width());
    for (QWidget *control : main.findChildren<QWidget *>()) {
        if (!control->isVisible() || !(qobject_cast<QAbstractButton *>(control) || qobject_cast<QComboBox *>(control)
                                       || qobject_cast<QLineEdit *>(control)))
            continue;
        if (!room && (control->objectName() == QStringLiteral("Command1") || control->objectName() == QStringLiteral("Command4")))
            continue;
        const QRect at(control->mapToGlobal(QPoint(0, 0)), control->size());
        if (frame.intersects(at))
            problems << QStringLiteral("the chart (%1,%2 %3x%4) covers %5 at %6,%7 %8x%9")
                            .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                            .arg(control->objectName()).arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height());
    }
    for (const double zoom : {1.0, 1.25, 1.5625, 1.953125, 2.44140625, 3.0}) {
        chart->SetZoom(zoom);
        QTest::qWait(250);   // the window system's frame, as it settles
        // Beside the main window, as narrow as the screen leaves it, too.
        problems << LabelProblems(*chart, QStringLiteral("beside the main window, zoom %1").arg(zoom),
                                  ChartView::LeastTextPixels, room);
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            QTRY_VERIFY2(screen.contains(chart->frameGeometry()),
                     qPrintable(QStringLiteral("zoom %1, %2: %3x%4 at %5,%6").arg(zoom).arg(tabs->tabText(page))
                                    .arg(chart->frameGeometry().width()).arg(chart->frameGeometry().height())
                                    .arg(chart->frameGeometry().x()).arg(chart->frameGeometry().y())));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QVERIFY(RunFixture::DuringRun(main, [](Form2 &run) {
        Controls::Find<QPushButton>(&run, "Command1")->click();
    }));
    QTRY_VERIFY(screen.contains(chart->frameGeometry()));
}

QTEST_MAIN(TestClassroom)
#include "tst_classroom.moc"
