// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows on a real Wayland compositor (run by tests/wayland.sh under a
// headless Weston): their sizes, no decorations of Qt's (whose buttons would
// ask the fixed-size throwing window to maximise, which ends the connection),
// the throwing window's own border, the modal run to its end and its results,
// and Close ending the program.

#include "core/module1.h"
#include "ui/common/windowframe.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"
#include "tests/support/run.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace Module1;

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void runFromStartToResults();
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
    main.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("3"));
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
