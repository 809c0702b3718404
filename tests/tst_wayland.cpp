// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows on a real Wayland compositor (run by tests/desktop/wayland.sh under a
// Weston of its own): their sizes, the throw count typed on the compositor's
// keyboard, no decorations of Qt's (whose buttons would
// ask the fixed-size throwing window to maximise, which ends the connection),
// the throwing window's own border, the modal run to its end and its results,
// and Close ending the program.

#include "core/module1.h"
#include "ui/common/windowframe.h"
#include "ui/chart/chartwindow.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"
#include "tests/support/qtest.h"
#include "tests/support/run.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

using namespace Module1;

namespace {

// xdotool on the X11 window that Weston draws into (tests/desktop/wayland.sh
// tells its display): the window found, then commands on it ("%1").
void OnCompositor(const QStringList &commands)
{
    const QString display = qEnvironmentVariable("VORLAT_WESTON_X11_DISPLAY");
    QVERIFY2(!display.isEmpty(), "VORLAT_WESTON_X11_DISPLAY is not set: run under tests/desktop/wayland.sh");
    QProcess xdotool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    xdotool.setProcessEnvironment(env);
    xdotool.start(QStringLiteral("xdotool"),
                  QStringList{QStringLiteral("search"), QStringLiteral("--class"), QStringLiteral("weston")} + commands);
    QVERIFY(xdotool.waitForFinished(10000));
    QCOMPARE(xdotool.exitCode(), 0);
}

// Types keys on the compositor's keyboard; with none, only gives its window
// the X focus.
void TypeOnCompositor(const QString &keys)
{
    OnCompositor(QStringList{QStringLiteral("windowfocus")}
                 + (keys.isEmpty() ? QStringList() : QStringList{QStringLiteral("type"), keys}));
}

// A click of the compositor's pointer at x, y of its output (one pixel a
// pixel of the window it draws into).
void ClickOnCompositor(int x, int y)
{
    OnCompositor({QStringLiteral("mousemove"), QStringLiteral("--window"), QStringLiteral("%1"), QString::number(x),
                  QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
}

// Which windows took a mouse press, while it lives.
class PressWatch : public QObject {
public:
    PressWatch() { qApp->installEventFilter(this); }
    QList<QPointer<QWidget>> pressed;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
            pressed << static_cast<QWidget *>(watched)->window();
        return false;
    }
};

} // namespace

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void runFromStartToResults();
    void classroomViewAndARun();
    void dropDownsWithoutSeat();
    void closeEndsProgram();
};

void TestWayland::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

void TestWayland::runFromStartToResults()
{
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QCOMPARE(main.size(), QSize(624, 471));
    QCOMPARE(main.windowHandle()->frameMargins(), QMargins());

    main.findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentIndex(1);
    // The throw count typed on the compositor's keyboard, as a user types it:
    // the key comes through Weston and Qt's keyboard handling of Wayland.
    auto *count = main.findChild<QLineEdit *>(QStringLiteral("Text1"));
    // Weston hands its window's keys on once that window has the X focus:
    // a key typed before then is lost, and typed again.
    count->setFocus();
    for (int attempt = 0; attempt < 5 && count->text() != QLatin1String("3"); ++attempt) {
        count->clear();
        TypeOnCompositor(QStringLiteral("3"));
        (void)QTest::qWaitFor([&] { return !count->text().isEmpty(); }, 1000);
    }
    QCOMPARE(count->text(), QStringLiteral("3"));
    RunFixture::ScriptedDice dice({3, 6});

    const bool opened = RunFixture::DuringRun(main, [&](Form2 &run) {
        auto check = [&] {
            QVERIFY(QTest::qWaitForWindowExposed(&run));
            QVERIFY(run.isModal());
            QCOMPARE(QApplication::activeModalWidget(), &run);
            QCOMPARE(run.size(), QSize(512, 168));
            // No decorations of Qt's: no title bar, no buttons.
            QCOMPARE(run.windowHandle()->frameMargins(), QMargins());
            QVERIFY(run.windowFlags() & Qt::FramelessWindowHint);
            // The border the window draws itself.
            const QImage image = run.grab().toImage();
            QCOMPARE(image.pixelColor(0, 84), WindowFrame::ActiveBorder);
            QCOMPARE(image.pixelColor(256, 0), WindowFrame::ActiveBorder);
            QCOMPARE(image.pixelColor(1, 84), QColor::fromRgb(171, 202, 236));
        };
        check();
        RunFixture::StartDrivenRun(run);
        for (int k = 0; k < 3 && run.isVisible(); ++k)
            RunFixture::Tick(run);
    });
    QVERIFY(opened);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(ThrowCount, 3);
    QCOMPARE(Tally(3, 0), 3);
    QCOMPARE(Tally(6, 1), 3);
    QCOMPARE(main.findChild<QLabel *>(QStringLiteral("Label4(2)"))->text(), QStringLiteral("3"));
    QCOMPARE(main.findChild<QLabel *>(QStringLiteral("Label3"))->text(), SummaryText(2, 3));
}

// 课堂展示 on a compositor that sizes windows itself (a maximised window that
// came with a size of the program's own ended the connection): the chart
// takes the screen, the main window steps aside, a run shows over the
// chart and goes on when the chart is clicked, and Esc gives it all back.
void TestWayland::classroomViewAndARun()
{
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.findChild<QAction *>(QStringLiteral("Classroom"))->trigger();
    ChartWindow *chart = main.Chart();
    QVERIFY(chart && QTest::qWaitForWindowExposed(chart));
    QVERIFY(chart->InClassroom());
    QTRY_VERIFY(!main.isVisible());
    QTest::qWait(500);   // the compositor's configure, answered
    QVERIFY(chart->isVisible());
    main.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("3"));
    RunFixture::ScriptedDice dice({2});
    QVERIFY(RunFixture::DuringRun(main, [&](Form2 &run) {
        QVERIFY(QTest::qWaitForWindowExposed(&run));
        // A check that fails closes the run (else it would wait for ever).
        const auto closing = qScopeGuard([&] {
            if (run.isVisible())
                run.reject();
        });
        RunFixture::StartDrivenRun(run);
        RunFixture::Tick(run);
        // The chart clicked with the compositor's pointer while the run goes
        // on (the chart takes input then, the main window does not): the
        // click reaches it, and the run and its window go on. Where the
        // compositor put the throwing window is its own affair: one of the
        // screen's four quarters is the chart's.
        PressWatch watch;
        for (const QPoint at : {QPoint(200, 300), QPoint(1080, 300), QPoint(200, 900), QPoint(1080, 900)}) {
            ClickOnCompositor(at.x(), at.y());
            if (QTest::qWaitFor([&] { return watch.pressed.contains(chart); }, 1000))
                break;
        }
        QVERIFY2(watch.pressed.contains(chart), "no click on the screen reached the chart");
        QVERIFY(!watch.pressed.contains(&main));
        QTest::qWait(300);   // anything the click set off, answered
        QVERIFY(run.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), &run);
        QVERIFY(chart->isVisible() && chart->InClassroom());
        for (int k = 0; k < 3 && run.isVisible(); ++k)
            RunFixture::Tick(run);
    }));
    QCOMPARE(Tally(2, 0), 3);
    chart->SetClassroom(false);
    QTRY_VERIFY(main.isVisible());
    QTest::qWait(500);
    QVERIFY(!chart->InClassroom());
}

// What a screen reader's "activate" does to a drop-down list: its press
// action opens the popup. On a compositor without a seat (no keyboard, no
// pointer: tests/desktop/wayland.sh runs this on a headless Weston) Qt's Wayland
// platform has no input device to give the popup, and opening it crashed the
// program. There the lists stay shut and the program goes on. (With a seat,
// the popups open as ever: the X11 tests open them.)
void TestWayland::dropDownsWithoutSeat()
{
    if (qEnvironmentVariableIsEmpty("VORLAT_WESTON_SEATLESS"))
        QSKIP("run on the headless Weston only");
    Reset();
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QVERIFY(!main.isActiveWindow());
    auto *combo = main.findChild<QComboBox *>(QStringLiteral("Combo1"));
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(combo);
    QVERIFY(access && access->actionInterface());
    access->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(200);
    QVERIFY(!combo->view()->isVisible());
    combo->setCurrentIndex(3);
    QCOMPARE(main.grab().size(), main.size());
}

void TestWayland::closeEndsProgram()
{
    Reset();
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTimer::singleShot(0, this, [&] {
        main.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    });
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(99); });   // only if it hangs
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(main.isHidden());
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
