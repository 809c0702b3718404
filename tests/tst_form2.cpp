// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The throwing window: how it opens, a run tick by tick to its end, pause and
// resume, Cancel, closes that arrive while a tick lets events through, Escape,
// dragging, and whole runs started from the main window.

#include "core/module1.h"
#include "core/runhistory.h"
#include "core/runrecord.h"
#include "ui/common/progressbar.h"
#include "ui/common/shape.h"
#include "ui/common/windowframe.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"
#include "tests/support/controls.h"
#include "tests/support/qtest.h"
#include "tests/support/run.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>

#include <utility>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

using namespace Module1;
using RunFixture::DuringRun;
using RunFixture::ScriptedDice;
using RunFixture::StartDrivenRun;
using RunFixture::Tick;

namespace {

using Dots = QSet<int>;

constexpr int TrackWidth = 240;   // 3600 twips

template <typename T>
T *Control(const QWidget *window, const QString &name)
{
    return Controls::Find<T>(window, name);
}

QPushButton *Button(const QWidget *window, const char *name)
{
    return Control<QPushButton>(window, QLatin1String(name));
}

QTimer *Timer(const Form2 &form)
{
    return Control<QTimer>(&form, QStringLiteral("Timer1"));
}

ProgressBar *Bar(const Form2 &form)
{
    return Control<ProgressBar>(&form, QStringLiteral("Shape12"));
}

QString Number(const Form2 &form, int s)
{
    return Control<QLabel>(&form, QStringLiteral("Label1(%1)").arg(s))->text();
}

Dots ShownDots(const Form2 &form, int s)
{
    Dots shown;
    for (int d = 1; d <= 10; ++d)
        if (!Control<QWidget>(&form, QStringLiteral("Shape%1(%2)").arg(d).arg(s))->isHidden())
            shown.insert(d);
    return shown;
}

Dots FaceDotSet(int face)
{
    const auto dots = FaceDots(face);
    return Dots(dots.begin(), dots.end());
}

std::array<int, 6> SlotSums()
{
    std::array<int, 6> sums{};
    for (int s = 0; s < 6; ++s)
        for (int face = 0; face <= 6; ++face)
            sums[s] += Tally(face, s);
    return sums;
}

std::array<int, 6> Filled(int value)
{
    std::array<int, 6> all{};
    all.fill(value);
    return all;
}

// A snapshot of what every slot shows.
struct SlotsShown {
    std::array<QString, 6> numbers;
    std::array<Dots, 6> dots;
    bool operator==(const SlotsShown &) const = default;
};

SlotsShown Shown(const Form2 &form)
{
    SlotsShown shown;
    for (int s = 0; s < 6; ++s) {
        shown.numbers[s] = Number(form, s);
        shown.dots[s] = ShownDots(form, s);
    }
    return shown;
}

} // namespace

class TestForm2 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAtLoad();
    void slotsInUse_data();
    void slotsInUse();
    void runClosesAfterLastThrow();
    void throwButtonPausesAndResumes();
    void cancelBeforeFirstThrow();
    void closeDuringYield_data();
    void closeDuringYield();
    void pauseAndResumeDuringYieldDoNotReenter();
    void escapeDoesNothing();
    void dragFromSurface();
    void borderWithoutTitle();
    void refusesStatesItsSizeCannotTake_data();
    void refusesStatesItsSizeCannotTake();

    void cancelPartWay_data();
    void cancelPartWay();
    void mainWindowStaysWhileRunIsOpen();
    void wholeRunThroughRealTimer();
    void speeds_data();
    void speeds();
    void speedChangesMidRun();
    void cancelAtOnce();
    void loadedDiceAsSet();
};

void TestForm2::init()
{
    Reset();
}

void TestForm2::cleanup()
{
    Seams::SetClock({});
    Seams::SetUniform({});
    Reset();
}

void TestForm2::windowAtLoad()
{
    DiceCount = 2;
    ThrowCount = 40;
    Tally.Increment(3, 0);   // left over from an earlier run
    Tally.Increment(6, 5);
    Form2 form;

    QCOMPARE(form.Target(), 40);
    QCOMPARE(ThrowCount, 0);
    QCOMPARE(SlotSums(), Filled(0));

    QCOMPARE(form.size(), QSize(512, 168));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & (Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                       | Qt::WindowMinMaxButtonsHint)));
    QVERIFY(form.windowTitle().isEmpty());
    QVERIFY(!form.windowIcon().isNull());
    QCOMPARE(form.palette().color(QPalette::Window), QColor(171, 202, 236));

    QCOMPARE(Control<QLabel>(&form, QStringLiteral("Label2"))->text(), QStringLiteral("抛掷进度："));
    QCOMPARE(Bar(form)->FractionalWidth(), 0.0);
    QCOMPARE(Bar(form)->geometry().topLeft(), QPoint(159, 143));
    QCOMPARE(Control<Shape>(&form, QStringLiteral("Shape11"))->geometry(), QRect(159, 143, 240, 11));

    QTimer *timer = Timer(form);
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 100);
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);

    auto *throwButton = Button(&form, "Command2");
    QVERIFY(throwButton->isDefault());
    QCOMPARE(throwButton->geometry(), QRect(8, 136, 75, 26));
    QCOMPARE(Button(&form, "Command1")->geometry(), QRect(426, 137, 76, 24));
    for (const char *name : {"Command1", "Command2"})
        QCOMPARE(Button(&form, name)->cursor().shape(), Qt::BitmapCursor);

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(QApplication::focusWidget(), throwButton);
}

void TestForm2::slotsInUse_data()
{
    QTest::addColumn<int>("dice");
    for (int dice : {1, 2, 3, 6})
        QTest::addRow("%d dice", dice) << dice;
}

void TestForm2::slotsInUse()
{
    QFETCH(int, dice);
    DiceCount = dice;
    ThrowCount = 40;
    Form2 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    for (int s = 1; s < 6; ++s) {
        QWidget *panel = Control<QWidget>(&form, QStringLiteral("Picture1(%1)").arg(s - 1));
        QCOMPARE(panel->isVisible(), s < dice);
        QCOMPARE(panel->palette().color(QPalette::Window),
                 s < dice ? QColor(171, 202, 236) : QColor(0xC0, 0xFF, 0xFF));
    }
    // An unthrown die: the centre dot (the large one over the small one), no number.
    for (int s = 0; s < dice; ++s) {
        QCOMPARE(ShownDots(form, s), (Dots{1, 10}));
        QVERIFY(Number(form, s).isEmpty());
    }

    // Left to right on the screen: slots 4, 3, 0, 1, 2, 5, as far as in use.
    QList<int> order;
    for (int s : {4, 3, 0, 1, 2, 5}) {
        QWidget *body = Control<QWidget>(&form, QStringLiteral("Shape0(%1)").arg(s));
        if (body->isVisible())
            order.append(body->mapTo(&form, QPoint(0, 0)).x());
    }
    QCOMPARE(order.size(), dice);
    QVERIFY(std::is_sorted(order.begin(), order.end()));
}

void TestForm2::runClosesAfterLastThrow()
{
    DiceCount = 2;
    ThrowCount = 7;
    // Die 1 then die 2, throw by throw.
    const std::vector<int> faces{3, 6, 1, 1, 2, 5, 6, 6, 4, 2, 5, 3, 6, 1};
    ScriptedDice dice(faces);
    Form2 form;
    QSignalSpy announced(&form, &Form2::RunFinished);
    QSignalSpy finished(&form, &QDialog::finished);
    StartDrivenRun(form);

    for (int k = 1; k <= 7; ++k) {
        Tick(form);
        QCOMPARE(ThrowCount, k);
        for (int s = 0; s < 2; ++s) {
            const int face = faces[(k - 1) * 2 + s];
            QCOMPARE(Number(form, s), QString::number(face));
            QCOMPARE(ShownDots(form, s), FaceDotSet(face));
        }
        QCOMPARE(SlotSums(), (std::array<int, 6>{k, k, 0, 0, 0, 0}));
        // The bar grows by a seventh of the track each throw, fractions and all.
        QCOMPARE(Bar(form)->FractionalWidth(), double(k) / 7 * TrackWidth);
        QCOMPARE(announced.size(), k == 7 ? 1 : 0);
    }

    QCOMPARE(Bar(form)->FractionalWidth(), double(TrackWidth));
    QCOMPARE(Bar(form)->width(), TrackWidth);
    QVERIFY(!Timer(form)->isActive());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    // Die 1 threw 3, 1, 2, 6, 4, 5, 6; die 2 threw 6, 1, 5, 6, 2, 3, 1.
    const std::array<int, 6> dieOne{1, 1, 1, 1, 1, 2};
    const std::array<int, 6> dieTwo{2, 1, 1, 0, 1, 2};
    for (int face = 1; face <= 6; ++face) {
        QCOMPARE(Tally(face, 0), dieOne[face - 1]);
        QCOMPARE(Tally(face, 1), dieTwo[face - 1]);
        QCOMPARE(Tally(face, 2), 0);
    }
    QCOMPARE(Tally(0, 0), 0);
    QCOMPARE(dice.draws(), 14);
}

void TestForm2::throwButtonPausesAndResumes()
{
    DiceCount = 3;
    ThrowCount = 40;
    ScriptedDice dice({2, 4, 6, 1, 3, 5});
    Form2 form;
    StartDrivenRun(form);
    QVERIFY(Timer(form)->isActive());
    for (int k = 0; k < 3; ++k)
        Tick(form);

    QPushButton *throwButton = Button(&form, "Command2");
    throwButton->click();
    QVERIFY(!Timer(form)->isActive());
    const SlotsShown paused = Shown(form);
    const qreal bar = Bar(form)->FractionalWidth();
    QCOMPARE(bar, 3.0 / 40 * TrackWidth);
    // Back to the designed 100 ms: a timer that the pause had left running
    // would now throw twice during the wait.
    Timer(form)->setInterval(100);
    QTest::qWait(250);
    QCOMPARE(Shown(form), paused);
    QCOMPARE(Bar(form)->FractionalWidth(), bar);
    QCOMPARE(ThrowCount, 3);

    throwButton->click();
    QVERIFY(Timer(form)->isActive());
    RunFixture::SlowDown(form);   // the test's own ticks again
    Tick(form);
    QCOMPARE(ThrowCount, 4);
    QCOMPARE(Bar(form)->FractionalWidth(), 4.0 / 40 * TrackWidth);
    QCOMPARE(SlotSums(), (std::array<int, 6>{4, 4, 4, 0, 0, 0}));
}

void TestForm2::cancelBeforeFirstThrow()
{
    DiceCount = 6;
    ThrowCount = 40;
    Form2 form;
    QSignalSpy announced(&form, &Form2::RunFinished);
    QSignalSpy finished(&form, &QDialog::finished);
    Button(&form, "Command1")->click();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    QCOMPARE(announced.size(), 0);
    QCOMPARE(ThrowCount, 0);
    QVERIFY(!Timer(form)->isActive());
    // A closed window stays closed: the throw button no longer starts it.
    Button(&form, "Command2")->click();
    QVERIFY(!Timer(form)->isActive());
}

void TestForm2::closeDuringYield_data()
{
    QTest::addColumn<int>("die");
    QTest::addColumn<QString>("how");
    for (int die = 0; die < 6; ++die)
        for (const char *how : {"Cancel", "close()", "window system", "reject()"})
            QTest::addRow("die %d, %s", die, how) << die << QString::fromLatin1(how);
}

// A close handled while the third throw lets events through: the run ends
// with the two completed throws, announced once, and the unfinished throw
// leaves no trace in the tallies.
void TestForm2::closeDuringYield()
{
    QFETCH(int, die);
    QFETCH(QString, how);
    DiceCount = 6;
    ThrowCount = 40;
    ScriptedDice dice({1, 2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 1, 2, 2, 2, 2, 2, 2});
    Form2 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    int announcedThrows = -1;
    std::array<int, 6> announcedSums{};
    int announcements = 0;
    connect(&form, &Form2::RunFinished, this, [&] {
        ++announcements;
        announcedThrows = ThrowCount;
        announcedSums = SlotSums();
    });

    StartDrivenRun(form);
    Tick(form);
    Tick(form);
    const SlotsShown before = Shown(form);
    const qreal barBefore = Bar(form)->FractionalWidth();

    dice.beforeDraw = [&](int draw) {
        if (draw != 12 + die)
            return;
        QMetaObject::invokeMethod(&form, [&] {
            if (how == QLatin1String("Cancel"))
                Button(&form, "Command1")->click();
            else if (how == QLatin1String("close()"))
                form.close();
            else if (how == QLatin1String("window system"))
                form.windowHandle()->close();
            else
                form.reject();
        }, Qt::QueuedConnection);
    };
    Tick(form);

    QCOMPARE(announcements, 1);
    QCOMPARE(announcedThrows, 2);
    QCOMPARE(announcedSums, Filled(2));
    // Nothing moved after the close: no draw, no count, no face, no bar.
    QCOMPARE(dice.draws(), 12 + die + 1);
    QCOMPARE(ThrowCount, 2);
    QCOMPARE(SlotSums(), Filled(2));
    QCOMPARE(Bar(form)->FractionalWidth(), barBefore);
    const SlotsShown after = Shown(form);
    for (int s = 0; s < 6; ++s) {
        if (s < die) {
            QCOMPARE(after.numbers[s], QStringLiteral("2"));
        } else {
            QCOMPARE(after.numbers[s], before.numbers[s]);
            QCOMPARE(after.dots[s], before.dots[s]);
        }
    }
    QVERIFY(form.isHidden());
    QVERIFY(!Timer(form)->isActive());

    // A timer event that was already on its way finds the run over.
    Button(&form, "Command2")->click();
    QVERIFY(!Timer(form)->isActive());
    QCOMPARE(announcements, 1);
}

// Pausing and resuming while a tick lets events through registers the timer
// anew, so Qt no longer holds its next event back until the tick ends; the
// window must not start a second tick inside the first.
void TestForm2::pauseAndResumeDuringYieldDoNotReenter()
{
    DiceCount = 6;
    ThrowCount = 40;
    ScriptedDice dice({3});
    Form2 form;
    StartDrivenRun(form);
    Tick(form);

    bool resumed = false;
    dice.beforeDraw = [&](int draw) {
        if (draw != 6 + 2)
            return;
        QMetaObject::invokeMethod(&form, [&] {
            QPushButton *throwButton = Button(&form, "Command2");
            throwButton->click();   // pause
            throwButton->click();   // resume
            resumed = Timer(form)->isActive();
            QTimerEvent due(Timer(form)->timerId());
            QCoreApplication::sendEvent(Timer(form), &due);
        }, Qt::QueuedConnection);
    };
    Tick(form);

    QVERIFY(resumed);
    QCOMPARE(dice.draws(), 12);
    QCOMPARE(ThrowCount, 2);
    QCOMPARE(SlotSums(), Filled(2));
    QVERIFY(Timer(form)->isActive());
    Tick(form);
    QCOMPARE(ThrowCount, 3);
}

void TestForm2::escapeDoesNothing()
{
    DiceCount = 1;
    ThrowCount = 40;
    Form2 form;
    QSignalSpy finished(&form, &QDialog::finished);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (QWidget *target : {static_cast<QWidget *>(&form),
                            static_cast<QWidget *>(Button(&form, "Command2")),
                            static_cast<QWidget *>(Button(&form, "Command1"))}) {
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(form.isVisible());
    }
    QCOMPARE(finished.size(), 0);
}

// Offscreen there is no window manager, so this takes the manual move.
void TestForm2::dragFromSurface()
{
    DiceCount = 2;
    ThrowCount = 40;
    Form2 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWindow *window = form.windowHandle();

    // The die drawn on the window is part of its surface.
    const QPoint onDie(178, 66);
    QVERIFY(!form.childAt(onDie));
    const QPoint start = form.pos();
    QTest::mousePress(window, Qt::RightButton, {}, onDie);
    QTest::mouseMove(window, onDie + QPoint(20, 9));
    QTRY_COMPARE(form.pos(), start + QPoint(20, 9));
    QTest::mouseRelease(window, Qt::RightButton, {}, onDie + QPoint(20, 9));

    // A die's panel is a control of its own.
    const QPoint moved = form.pos();
    const QPoint onPanel(256, 10);
    QCOMPARE(form.childAt(onPanel)->objectName(), QStringLiteral("Picture1(0)"));
    QTest::mousePress(window, Qt::LeftButton, {}, onPanel);
    QTest::mouseMove(window, onPanel + QPoint(30, 10));
    QTest::mouseRelease(window, Qt::LeftButton, {}, onPanel + QPoint(30, 10));
    QCoreApplication::processEvents();
    QCOMPARE(form.pos(), moved);
}

// No title bar, menu or buttons. The offscreen platform frames a dialog like
// this as a window manager would, so here the window draws no border of its
// own (where a platform gives none, the Wayland check sees it drawn).
void TestForm2::borderWithoutTitle()
{
    DiceCount = 6;
    ThrowCount = 40;
    Form2 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(!(flags & (Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                       | Qt::WindowCloseButtonHint | Qt::FramelessWindowHint)));
    QCOMPARE(form.size(), QSize(512, 168));
    QVERIFY(WindowFrame::HasSystemFrame(&form));
    const QImage framed = form.grab().toImage();
    QCOMPARE(framed.pixelColor(0, 84), QColor::fromRgb(171, 202, 236));

    // Painted as it is where the window system draws no frame.
    QImage image(form.size(), QImage::Format_RGB32);
    image.fill(QColor::fromRgb(171, 202, 236));
    {
        QPainter painter(&image);
        WindowFrame::PaintBorderIfNone(painter, nullptr, form.rect());
    }
    const QColor border = QColor::fromRgb(0xB4B4B4);
    for (const QPoint at : {QPoint(0, 0), QPoint(511, 0), QPoint(0, 167), QPoint(511, 167),
                            QPoint(256, 0), QPoint(256, 167), QPoint(0, 84), QPoint(511, 84)})
        QCOMPARE(image.pixelColor(at), border);
    // Just the outermost pixels.
    QCOMPARE(image.pixelColor(1, 84), QColor::fromRgb(171, 202, 236));
    QCOMPARE(image.pixelColor(510, 84), QColor::fromRgb(171, 202, 236));
}

void TestForm2::refusesStatesItsSizeCannotTake_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("maximised") << int(Qt::WindowMaximized);
    QTest::newRow("full screen") << int(Qt::WindowFullScreen);
    QTest::newRow("minimised") << int(Qt::WindowMinimized);
}

// Whatever asks the window into another state, it comes back as it was, and
// the run goes on.
void TestForm2::refusesStatesItsSizeCannotTake()
{
    QFETCH(int, state);
    DiceCount = 2;
    ThrowCount = 3;
    Form2 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ScriptedDice dice({2, 5});
    StartDrivenRun(form);
    Tick(form);
    form.setWindowState(Qt::WindowState(state));
    QTRY_COMPARE(form.windowState(), Qt::WindowNoState);
    QCOMPARE(form.size(), QSize(512, 168));
    QVERIFY(form.isVisible());
    Tick(form);
    QCOMPARE(ThrowCount, 2);
    QCOMPARE(Tally(2, 0), 2);
}

void TestForm2::cancelPartWay_data()
{
    QTest::addColumn<int>("thrown");
    QTest::addColumn<QStringList>("counts");
    QTest::addColumn<QStringList>("percents");
    // One throw is a run too: its table is published like any other.
    QTest::newRow("after 1 of 40") << 1 << QStringList{"1", "0", "0", "0", "0", "0", "0"}
                                   << QStringList{"100%", "0%", "0%", "0%", "0%", "0%", "0%"};
    QTest::newRow("after 10 of 40") << 10 << QStringList{"3", "2", "1", "1", "1", "2", "0"}
                                    << QStringList{"30%", "20%", "10%", "10%", "10%", "20%", "0%"};
}

void TestForm2::cancelPartWay()
{
    QFETCH(int, thrown);
    QFETCH(QStringList, counts);
    QFETCH(QStringList, percents);
    Form1 main;
    Control<QLineEdit>(&main, QStringLiteral("Text1"))->setText(QStringLiteral("40"));
    ScriptedDice dice({1, 2, 3, 4, 5, 6, 1, 1, 2, 6});
    int target = 0;
    const bool opened = DuringRun(main, [&](Form2 &run) {
        target = run.Target();
        StartDrivenRun(run);
        for (int k = 0; k < thrown; ++k)
            Tick(run);
        Button(&run, "Command1")->click();
    });
    QVERIFY(opened);
    QCOMPARE(target, 40);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!main.findChild<Form2 *>());   // gone with the run

    for (int k = 0; k < 7; ++k) {
        QCOMPARE(Control<QLabel>(&main, QStringLiteral("Label4(%1)").arg(k))->text(), counts[k]);
        QCOMPARE(Control<QLabel>(&main, QStringLiteral("Label5(%1)").arg(k))->text(), percents[k]);
    }
    QCOMPARE(Control<QLabel>(&main, QStringLiteral("Label3"))->text(),
             QStringLiteral("骰子数目为：1 枚   各抛掷次数为：%1次").arg(thrown));
    // Kept among the runs, as every run that threw is.
    QCOMPARE(Runs.Runs().back().throws, thrown);
}

void TestForm2::mainWindowStaysWhileRunIsOpen()
{
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    bool closedDuringRun = true;
    bool secondRunOpened = false;
    const bool opened = DuringRun(main, [&](Form2 &run) {
        closedDuringRun = main.close();
        // A second Start while this run is open opens nothing (should it
        // open, this closes it again so the test can go on).
        Form2 *first = &run;
        QTimer::singleShot(0, qApp, [&secondRunOpened, first] {
            auto *modal = qobject_cast<Form2 *>(QApplication::activeModalWidget());
            if (modal && modal != first) {
                secondRunOpened = true;
                modal->close();
            }
        });
        Button(&main, "Command3")->click();
        Button(&run, "Command1")->click();
    });
    QVERIFY(opened);
    QVERIFY(!closedDuringRun);
    QVERIFY(!secondRunOpened);
    QVERIFY(main.isVisible());
    QVERIFY(main.close());
}

void TestForm2::wholeRunThroughRealTimer()
{
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    Control<QLineEdit>(&main, QStringLiteral("Text1"))->setText(QStringLiteral("40"));
    QCOMPARE(Control<QComboBox>(&main, QStringLiteral("Combo1"))->currentText(), QStringLiteral("1"));

    qreal barAtEnd = -1;
    int throwsAtEnd = -1;
    const auto mouseClick = [](QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); };
    const bool opened = DuringRun(main, [&](Form2 &run) {
        connect(&run, &Form2::RunFinished, this, [&] {
            barAtEnd = Bar(run)->FractionalWidth();
            throwsAtEnd = ThrowCount;
        });
        QTimer::singleShot(20000, &run, &QWidget::close);   // only if it hangs
        mouseClick(Button(&run, "Command2"));
    }, mouseClick);

    QVERIFY(opened);
    QCOMPARE(throwsAtEnd, 40);
    QCOMPARE(barAtEnd, double(TrackWidth));
    int sum = 0;
    for (int k = 0; k < 6; ++k)
        sum += Control<QLabel>(&main, QStringLiteral("Label4(%1)").arg(k))->text().toInt();
    QCOMPARE(sum, 40);
    QCOMPARE(Control<QLabel>(&main, QStringLiteral("Label4(6)"))->text(), QStringLiteral("0"));
    QCOMPARE(Control<QLabel>(&main, QStringLiteral("Label3"))->text(),
             QStringLiteral("骰子数目为：1 枚   各抛掷次数为：40次"));
}

void TestForm2::speeds_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("dice");
    QTest::addColumn<int>("throws");
    // The menu's action and tick of each speed as the list of speeds gives
    // them; the standard one's tick is the design's 100 ms whatever the list says.
    const auto action = [](Speed speed) { return QLatin1String("Speed") + QLatin1String(EntryOf(speed).name); };
    QTest::newRow("standard, the design's") << action(Speed::Standard) << 100 << 1 << 12;
    QTest::newRow("fast") << action(Speed::Fast) << TickMilliseconds(Speed::Fast) << 3 << 60;
    QTest::newRow("at once") << action(Speed::Instant) << 0 << 2 << 1000;
    QTest::newRow("at once, 6 x 20000") << action(Speed::Instant) << 0 << 6 << 20000;
    // Every speed of the list is in the menu.
    for (const SpeedEntry &entry : Speeds)
        QTest::newRow(entry.name) << action(entry.speed) << entry.tickMilliseconds << 2 << 30;
}

// Each speed through the real timer and the results table, as a teacher
// would choose it in the table's menu: every throw of every die counted once,
// the last throw's faces drawn, the bar full, the results published as for a
// run that ends by itself.
void TestForm2::speeds()
{
    QFETCH(QString, action);
    QFETCH(int, interval);
    QFETCH(int, dice);
    QFETCH(int, throws);
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QCOMPARE(ThrowSpeed, Speed::Standard);   // at every start
    main.findChild<QAction *>(action)->trigger();
    Control<QComboBox>(&main, QStringLiteral("Combo1"))->setCurrentIndex(dice - 1);
    Control<QLineEdit>(&main, QStringLiteral("Text1"))->setText(QString::number(throws));
    int seenInterval = -1, throwsAtEnd = -1;
    qreal barAtEnd = -1;
    bool facesShown = false;
    const bool opened = DuringRun(main, [&](Form2 &run) {
        seenInterval = run.findChild<QTimer *>(QStringLiteral("Timer1"))->interval();
        connect(&run, &Form2::RunFinished, this, [&] {
            barAtEnd = Bar(run)->FractionalWidth();
            throwsAtEnd = ThrowCount;
            facesShown = true;
            for (int s = 0; s < dice; ++s)
                facesShown = facesShown && !Number(run, s).isEmpty();
        });
        QTimer::singleShot(30000, &run, &QWidget::close);   // only if it hangs
        Button(&run, "Command2")->click();
    });
    QVERIFY(opened);
    QCOMPARE(seenInterval, interval);
    QCOMPARE(throwsAtEnd, throws);
    QCOMPARE(barAtEnd, double(TrackWidth));
    QVERIFY(facesShown);
    for (int s = 0; s < dice; ++s) {
        int sum = 0;
        for (int face = 1; face <= 6; ++face)
            sum += Tally(face, s);
        QCOMPARE(sum, throws);
    }
    QCOMPARE(History.Throws(), throws);
    QCOMPARE(Control<QLabel>(&main, QStringLiteral("Label3"))->text(),
             QStringLiteral("骰子数目为：%1 枚   各抛掷次数为：%2次").arg(dice).arg(throws));
    // The published table, as a pupil reads it: die 1's counts add up to the
    // throws, each percentage the run rule's for its count.
    int shown = 0;
    for (int k = 0; k < 6; ++k) {
        const int count = Control<QLabel>(&main, QStringLiteral("Label4(%1)").arg(k))->text().toInt();
        shown += count;
        QCOMPARE(Control<QLabel>(&main, QStringLiteral("Label5(%1)").arg(k))->text(), PercentText(count, throws));
    }
    QCOMPARE(shown, throws);
}

// The speed changed while the run goes on (as from the chart window): the
// throws so far stay, the rest come at the new pace, none lost or counted twice.
void TestForm2::speedChangesMidRun()
{
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    Control<QComboBox>(&main, QStringLiteral("Combo1"))->setCurrentIndex(1);
    Control<QLineEdit>(&main, QStringLiteral("Text1"))->setText(QStringLiteral("500"));
    QList<int> intervals;
    const bool opened = DuringRun(main, [&](Form2 &run) {
        auto *timer = run.findChild<QTimer *>(QStringLiteral("Timer1"));
        RunFixture::StartDrivenRun(run);
        for (int k = 0; k < 5; ++k)
            RunFixture::Tick(run);
        main.findChild<QAction *>(QStringLiteral("SpeedFast"))->trigger();
        intervals << timer->interval();
        for (int k = 0; k < 5; ++k)
            RunFixture::Tick(run);
        main.findChild<QAction *>(QStringLiteral("SpeedInstant"))->trigger();
        intervals << timer->interval();
        while (run.isVisible())
            RunFixture::Tick(run);   // slices to the end
    });
    QVERIFY(opened);
    QCOMPARE(intervals, (QList<int>{10, 0}));
    QCOMPARE(ThrowCount, 500);
    QCOMPARE(History.Throws(), 500);
    for (int s = 0; s < 2; ++s) {
        int sum = 0;
        for (int face = 1; face <= 6; ++face)
            sum += Tally(face, s);
        QCOMPARE(sum, 500);
    }
}

// At once, a long run still takes Cancel between its slices: it ends with
// the throws made so far published, every one of them whole.
void TestForm2::cancelAtOnce()
{
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.findChild<QAction *>(QStringLiteral("SpeedInstant"))->trigger();
    Control<QComboBox>(&main, QStringLiteral("Combo1"))->setCurrentIndex(5);
    Control<QLineEdit>(&main, QStringLiteral("Text1"))->setText(QStringLiteral("99999"));
    int made = -1;
    bool closed = false;
    const bool opened = DuringRun(main, [&](Form2 &run) {
        Button(&run, "Command2")->click();
        // Asked for with the first throw, so it comes at the first slice's
        // end (a time would race a fast machine: 99999 throws of six dice
        // can be done in under 30 ms).
        bool asked = false;
        connect(&run, &Form2::ThrowCompleted, &run, [&run, &asked] {
            if (!std::exchange(asked, true))
                QTimer::singleShot(0, &run, [&run] { Button(&run, "Command1")->click(); });
        });
        closed = QTest::qWaitFor([&] { return !run.isVisible(); }, 10000);
        made = ThrowCount;
    });
    QVERIFY(opened);
    QVERIFY(closed);
    QVERIFY2(made > 0 && made < 99999, qPrintable(QString::number(made)));
    for (int s = 0; s < 6; ++s) {
        int sum = 0;
        for (int face = 1; face <= 6; ++face)
            sum += Tally(face, s);
        QCOMPARE(sum, made);
    }
    QCOMPARE(History.Throws(), made);
}

// A run with die 1 loaded (6 three times as likely) and die 2 fair: each
// die's faces come up as its weights say (chi-square against them), and a
// change to the settings during the run applies from the next run only.
void TestForm2::loadedDiceAsSet()
{
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    DiceLoadings[0] = Loading::OneFace(6, 3);
    main.findChild<QAction *>(QStringLiteral("SpeedInstant"))->trigger();
    Control<QComboBox>(&main, QStringLiteral("Combo1"))->setCurrentIndex(1);
    Control<QLineEdit>(&main, QStringLiteral("Text1"))->setText(QStringLiteral("16000"));
    Loading::Die duringRun;
    bool closed = false;
    const bool opened = DuringRun(main, [&](Form2 &run) {
        DiceLoadings[1] = Loading::OneFace(1, 2);   // for the next run
        Button(&run, "Command2")->click();
        closed = QTest::qWaitFor([&] { return !run.isVisible(); }, 20000);
        duringRun = History.LoadingOf(1);
    });
    QVERIFY(opened);
    QVERIFY(closed);
    QVERIFY(duringRun.Fair());
    QCOMPARE(ThrowCount, 16000);
    const std::array<Loading::Die, 2> dice{Loading::OneFace(6, 3), Loading::Die()};
    for (int s = 0; s < 2; ++s) {
        double chiSquare = 0;
        for (int face = 1; face <= 6; ++face) {
            const double expected = 16000 * dice[std::size_t(s)].Chance(face);
            chiSquare += (Tally(face, s) - expected) * (Tally(face, s) - expected) / expected;
        }
        // Chi-square with 5 degrees of freedom exceeds 35.89 with probability 1e-6.
        QVERIFY2(chiSquare < 35.89, qPrintable(QStringLiteral("die %1: chi-square %2").arg(s + 1).arg(chiSquare)));
    }
    // Die 1 against a fair die: far off (3/8 of its throws are sixes).
    QVERIFY(Tally(6, 0) > 16000 / 3);
}

QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
