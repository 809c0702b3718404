// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/throw/form2.h"

#include "core/module1.h"
#include "core/runhistory.h"
#include "ui/common/accessiblewindow.h"
#include "ui/common/appearance.h"
#include "ui/common/fontnames.h"
#include "ui/common/dragwindow.h"
#include "ui/common/picturebutton.h"
#include "ui/common/progressbar.h"
#include "ui/common/shape.h"
#include "ui/common/transparentlabel.h"
#include "ui/common/twips.h"
#include "ui/common/windowframe.h"
#include "ui/common/windowplace.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <stdexcept>
#include <string>

using namespace Module1;

namespace {

constexpr QSize FixedSize = Twips::Size(7680, 2520);
constexpr QSize PlateSize(75, 25);
constexpr int TrackTwips = 3600;
constexpr int DesignedBarTwips = 90;
const QColor RunBackground = QColor::fromRgb(171, 202, 236);
const QColor PanelDesignedBackground = QColor::fromRgb(0xC0FFFF);

// The controls of the window, in twips, and where each slot's die stands:
// slot 0 on the window itself, slots 1 to 5 in panels of their own. Left to
// right the window shows slots 4, 3, 0, 1, 2, 5.
constexpr Twips::Place Layout[] = {
    {"Label2", 1500, 2130},   // sized to its text
    {"Shape11", 2385, 2145, TrackTwips, 165},
    {"Shape12", 2385, 2145, DesignedBarTwips, 165},
    {"Command1", 6390, 2055, 1140, 360},
    {"Command2", 120, 2040, 1125, 390},
    {"slot 0", 2580, 75},
    {"Picture1(0)", 3795, 60, 1170, 1920},
    {"Picture1(1)", 5085, 30, 1170, 1965},
    {"Picture1(2)", 1365, 60, 1170, 1920},
    {"Picture1(3)", 150, 60, 1170, 1920},
    {"Picture1(4)", 6390, 15, 1170, 1920},
};

using Twips::At;

constexpr std::array<QRect, Form2::SlotCount - 1> PanelRects{
    At(Layout, "Picture1(0)"), At(Layout, "Picture1(1)"),
    At(Layout, "Picture1(2)"), At(Layout, "Picture1(3)"),
    At(Layout, "Picture1(4)")};

void SetBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

} // namespace

Form2::Form2(QWidget *parent)
    : QDialog(Appearance::SetUpFirst(parent), WindowFrame::BorderOnlyDialogFlags())
{
    // A fixed border with no title bar, no system menu and no buttons. As a
    // dialog of its parent the window stays out of the task bar.

    setObjectName(QStringLiteral("Form2"));
    setWindowIcon(Appearance::WindowIcon());
    setFont(QFont(FontNames::SongTi, 9));
    setFixedSize(FixedSize);
    CentreOnScreen(this, parent ? parent->screen() : nullptr);

    BuildControls();
    Form_Load();
}

QSize Form2::WindowSize()
{
    return FixedSize;
}

Form2::~Form2() = default;

void Form2::BuildControls()
{
    // Siblings made later are drawn on top: from the bottom of the stack up.
    Label2 = NewTransparentLabel(this, QStringLiteral("Label2"),
                                 palette().color(QPalette::WindowText), tr("取数进度："));
    Label2->move(At(Layout, "Label2").topLeft());
    Label2->adjustSize();

    Shape11 = new Shape(Shape::Kind::Rectangle, QColor::fromRgb(0xC0C0FF),
                        palette().color(QPalette::WindowText), this);
    Shape11->setObjectName(QStringLiteral("Shape11"));
    Shape11->setGeometry(At(Layout, "Shape11"));

    Shape12 = new ProgressBar(QColor::fromRgb(0x0000FF), this);
    Shape12->setObjectName(QStringLiteral("Shape12"));
    Shape12->setGeometry(At(Layout, "Shape12"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(Module1::TickMilliseconds(ThrowSpeed));
    // The default coarse timer may fire up to 5% early; a run of N throws
    // must take at least N ticks of 100 ms.
    Timer1->setTimerType(Qt::PreciseTimer);

    Command1 = new PictureButton(QStringLiteral(":/assets/cancel.svg"), QString(), PlateSize,
                                 tr("取消"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(At(Layout, "Command1"));
    Command1->setCursor(Appearance::HandCursor());

    Command2 = new PictureButton(QStringLiteral(":/assets/throw.svg"),
                                 QStringLiteral(":/assets/throw-pressed.svg"), PlateSize,
                                 tr("抛掷"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(At(Layout, "Command2"));
    Command2->setCursor(Appearance::HandCursor());
    Command2->setDefault(true);

    slots_[0] = DieSlot::Build(this, At(Layout, "slot 0").topLeft(), 0);
    for (int s = 1; s < SlotCount; ++s) {
        auto *panel = new QWidget(this);
        panel->setObjectName(QStringLiteral("Picture1(%1)").arg(s - 1));
        panel->setGeometry(PanelRects[s - 1]);
        panel->setAutoFillBackground(true);
        SetBackground(panel, PanelDesignedBackground);
        panel->hide();
        Picture1[s - 1] = panel;
        slots_[s] = DieSlot::Build(panel, QPoint(0, 0), s);
    }

    // To a screen reader: the buttons, the bar and each die's number, which
    // says its face; the shapes are drawn for the eye (they passed for 72
    // unnamed fillers).
    AnnounceAsWindow(this);
    for (QWidget *panel : Picture1)
        AnnounceAsGroup(panel);
    for (Shape *shape : findChildren<Shape *>())
        AccessibleElsewhere(shape);
    setAccessibleName(tr("抛掷窗口"));
    Command2->setAccessibleDescription(tr("开始、暂停或继续抛掷"));
    Command1->setAccessibleDescription(tr("结束这次抛掷，显示已完成的结果"));
    Shape12->setAccessibleName(tr("抛掷进度"));

    setTabOrder(Command2, Command1);
    Command2->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(Timer1, &QTimer::timeout, this, &Form2::Timer1_Timer);
}

void Form2::Form_Load()
{
    Shape12->SetFractionalWidth(0);
    J = ThrowCount;
    ThrowCount = 0;
    // To a screen reader the bar counts the throws made of the run's.
    Shape12->setRange(0, std::max<std::int32_t>(J, 1));
    Shape12->setValue(0);
    SetBackground(this, RunBackground);
    for (PictureButton *button : {Command1, Command2})
        button->SetBackground(RunBackground);
    // Its room ends where the bar's frame begins, or as far as the Chinese
    // reaches (which the frame, drawn over it, meets by a few pixels).
    static const QString Designed = QStringLiteral("抛掷进度：");
    SetFittedText(Label2, tr("抛掷进度："),
                  std::max(Shape11->x() - Label2->x() - 2, Label2->fontMetrics().horizontalAdvance(Designed)));
    Label2->adjustSize();
    for (int s = 0; s < SlotsInUse(); ++s) {
        if (s > 0) {
            QWidget *panel = Picture1[s - 1];
            panel->show();
            SetBackground(panel, RunBackground);
        }
        ShowNumber(s, 0);
        for (int dot = 2; dot <= 9; ++dot)
            slots_[s].Dots[dot]->hide();
    }
    // The dice not thrown are named too (in their hidden panels).
    for (int s = SlotsInUse(); s < SlotCount; ++s)
        ShowNumber(s, 0);
    Tally.Clear();
    History.Start(SlotsInUse(), J);
    // The dice's loading is fixed for the run when it starts; a change in
    // the settings applies from the next run.
    for (int s = 0; s < SlotCount; ++s) {
        const Loading::Die &die = DiceLoadings[std::size_t(s)];
        loaded_[std::size_t(s)] = die.Valid() && !die.Fair();
        bounds_[std::size_t(s)] = Loading::Bounds(loaded_[std::size_t(s)] ? die : Loading::Die());
    }
    History.SetLoadings(DiceLoadings, MysteryDice);
}

// The dice of the run; the main window only ever asks for 1 to 6.
int Form2::SlotsInUse() const
{
    return std::clamp<int>(DiceCount, 1, SlotCount);
}

void Form2::Shaiz(std::int32_t Shu, std::int32_t i)
{
    if (i < 0 || i >= SlotCount)
        throw std::out_of_range("no die slot " + std::to_string(i));
    DieSlot &slot = slots_[i];
    for (int dot = 1; dot <= DieSlot::DotCount; ++dot)
        slot.Dots[dot]->hide();
    for (int dot : FaceDots(Shu))
        slot.Dots[dot]->show();
}

// The number above die s; 0 leaves it empty. A screen reader hears the die
// and its face: "骰子2：5点".
void Form2::ShowNumber(int s, std::int32_t face)
{
    QLabel *number = slots_[s].Label1;
    SetSizedText(number, face == 0 ? QString() : QString::number(face));
    number->setAccessibleName(face == 0 ? tr("骰子%1：未抛掷").arg(s + 1)
                                        : tr("骰子%1：%2点").arg(s + 1).arg(face));
}

// Die s's face: the design's DrawFace for a fair die, its weights for a
// loaded one.
std::int32_t Form2::Throw(int s) const
{
    return loaded_[std::size_t(s)] ? Loading::Draw(bounds_[std::size_t(s)]) : DrawFace();
}

void Form2::ApplySpeed()
{
    // A running timer starts again at its new interval; the throws made so
    // far stay as they are, and the next one comes at the new pace.
    Timer1->setInterval(Module1::TickMilliseconds(ThrowSpeed));
}

void Form2::Command2_Click()
{
    if (closing_)
        return;
    if (Timer1->isActive())
        Timer1->stop();
    else
        Timer1->start();
}

void Form2::Command1_Click()
{
    close();
}

void Form2::Timer1_Timer()
{
    // A tick lets events through while it throws, and among them may be a
    // second timer event (after a pause and a resume the timer is a new one
    // that Qt does not hold back) or the window's close.
    if (ticking_ || closing_)
        return;
    if (ThrowCount >= J) {   // only a window opened without a throw count
        close();
        return;
    }
    QScopedValueRollback<bool> ticking(ticking_, true);
    if (ThrowSpeed == Speed::Instant) {
        ThrowSlice();
        return;
    }

    const int n = SlotsInUse();
    std::array<std::int32_t, SlotCount> faces{};
    for (int s = 0; s < n; ++s) {
        const std::int32_t face = Throw(s);
        QCoreApplication::processEvents();
        // Closed while events went through: the run has been wound up with
        // the throws completed before this one; leave everything as it is.
        if (closing_)
            return;
        ShowNumber(s, face);
        Shaiz(face, s);
        faces[s] = face;
    }
    // The faces are counted once the whole throw has completed, so the
    // tallies never hold part of a throw.
    for (int s = 0; s < n; ++s)
        Tally.Increment(faces[s], s);
    History.Record(std::span(faces.data(), std::size_t(n)));
    Increment(ThrowCount);
    ShowProgress();
}

// The bar at the throws made, the news of them, and the window's close after
// the last.
void Form2::ShowProgress()
{
    Shape12->SetFractionalWidth(double(ThrowCount) / J * TrackTwips / Twips::TwipsPerPixel);
    Shape12->setValue(ThrowCount);
    emit ThrowCompleted();
    if (ThrowCount == J)
        close();
}

void Form2::ThrowSlice()
{
    // As many whole throws as about 5 ms allow, counted as a tick counts
    // them; the faces of the slice's last throw are drawn, and the bar
    // advanced, once at its end. Between slices the windows have their
    // events: pause and Cancel answer within a slice.
    QElapsedTimer slice;
    slice.start();
    const int n = SlotsInUse();
    std::array<std::int32_t, SlotCount> faces{};
    do {
        for (int s = 0; s < n; ++s)
            faces[s] = Throw(s);
        for (int s = 0; s < n; ++s)
            Tally.Increment(faces[s], s);
        History.Record(std::span(faces.data(), std::size_t(n)));
        Increment(ThrowCount);
    } while (ThrowCount < J && slice.elapsed() < 5);
    for (int s = 0; s < n; ++s) {
        ShowNumber(s, faces[s]);
        Shaiz(faces[s], s);
    }
    ShowProgress();
}

void Form2::done(int result)
{
    if (!closing_) {
        close();
        return;
    }
    QDialog::done(result);
}

void Form2::closeEvent(QCloseEvent *event)
{
    // Every close comes here: Cancel, the last throw, the window system, or
    // done(). The window always closes and winds the run up once.
    if (!closing_) {
        closing_ = true;
        Timer1->stop();
        Form_Unload();
        // Ends exec(): accepted when every throw asked for was made.
        QDialog::done(J > 0 && ThrowCount == J ? Accepted : Rejected);
    }
    event->accept();
}

void Form2::Form_Unload()
{
    if (ThrowCount == 0)
        return;
    emit RunFinished();
}

void Form2::showEvent(QShowEvent *event)
{
    WindowFrame::AskForBorderOnly(this);
    QDialog::showEvent(event);
}

void Form2::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    WindowFrame::PaintBorderIfNone(painter, this, rect());
}

void Form2::changeEvent(QEvent *event)
{
    // Minimised, too, the run would be out of sight while the main window
    // waits for it.
    if (!closing_)
        WindowFrame::KeepState(this, event,
                               Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
    QDialog::changeEvent(event);
}

void Form2::keyPressEvent(QKeyEvent *event)
{
    // Escape has no role here; a dialog would otherwise close on it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form2::mousePressEvent(QMouseEvent *event)
{
    // Presses on the buttons, the labels and the panels belong to them; the
    // window's surface, and the shapes drawn on it, move the window.
    if (!childAt(event->position().toPoint()))
        Form_MouseDown(event);
    event->accept();
}

void Form2::Form_MouseDown(QMouseEvent *event)
{
    DragWindow(this, event);
}
