// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/form1.h"

#include "rawpictures.h"
#include "ui/chart/chartwindow.h"
#include "ui/chart/classroombar.h"
#include "ui/class/classwindow.h"
#include "ui/class/pupilwindow.h"
#include "core/module1.h"
#include "core/runhistory.h"
#include "core/runrecord.h"
#include "ui/common/accessiblewindow.h"
#include "ui/common/appearance.h"
#include "ui/common/dragwindow.h"
#include "ui/common/svgpicture.h"
#include "ui/common/transparentlabel.h"
#include "ui/common/windowframe.h"
#include "ui/common/windowplace.h"
#include "ui/common/fontnames.h"
#include "ui/common/picturebutton.h"
#include "ui/common/pictureview.h"
#include "ui/common/twips.h"
#include "ui/main/form1controls.h"
#include "ui/main/inputrules.h"
#include "ui/throw/form2.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

using namespace Module1;

namespace {

constexpr QSize WindowSize = Twips::Size(9360, 7065);

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(Appearance::SetUpFirst(parent), Qt::Window | Qt::FramelessWindowHint)
{
    AnnounceAsWindow(this);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Vorlat程序"));
    setWindowIcon(Appearance::WindowIcon());
    setFont(QFont(FontNames::SongTi, 9));
    setFixedSize(WindowSize);
    CentreOnScreen(this);

    // Where the build did not prerender them (at other ratios than 100%),
    // the pictures of the first frame are rendered while the widgets are built.
    SvgPicture::Prefetch({{QStringLiteral(":/assets/background.svg"), RawPictures::Background},
                          {QStringLiteral(":/assets/table.svg"), RawPictures::Table},
                          {QStringLiteral(":/assets/hand.svg"), RawPictures::Hand},
                          {QStringLiteral(":/assets/start.svg"), RawPictures::Start},
                          {QStringLiteral(":/assets/close.svg"), RawPictures::Close}},
                         devicePixelRatioF());
    BuildControls();
    Form_Load();
}

Form1::~Form1()
{
    // The chart first, while what filters its fields' events is still here;
    // they are no longer filtered from then on.
    classroomFields_.clear();
    chart_.reset();
}

ChartWindow *Form1::Chart() const
{
    return chart_.get();
}

void Form1::BuildControls()
{
    const Form1Controls controls = Form1Controls::Build(this);
    Command4 = controls.Command4;
    Command1 = controls.Command1;
    Command2 = controls.Command2;
    Frame1 = controls.settings.Frame1;
    Text1 = controls.settings.Text1;
    Combo1 = controls.settings.Combo1;
    Label2 = controls.settings.Label2;
    Label1 = controls.settings.Label1;
    Command3 = controls.Command3;
    Label7 = controls.Label7;
    Label6 = controls.Label6;
    cells_ = controls.cells;
    Image1 = controls.Image1;

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    // The key filters see every key of both fields, and of the dice list.
    for (QObject *field : {static_cast<QObject *>(Combo1), static_cast<QObject *>(Combo1->view()),
                           static_cast<QObject *>(Text1)})
        field->installEventFilter(this);

    BuildActions();

    setTabOrder(Combo1, Text1);
    setTabOrder(Text1, Command3);
    // The results table, after Start, is reached only while a screen
    // reader runs (it takes the focus then alone); Qt places in the order
    // only a widget that takes it, so it does for the placing.
    const Qt::FocusPolicy tablePolicy = Image1->focusPolicy();
    Image1->setFocusPolicy(Qt::TabFocus);
    setTabOrder(Command3, Image1);
    setTabOrder(Image1, Command2);
    Image1->setFocusPolicy(tablePolicy);
    setTabOrder(Command2, Command4);
    setTabOrder(Command4, Command1);
    Combo1->setFocus();
}

void Form1::Form_Load()
{
    // Adding the first item makes "1" the shown text; nothing else is selected.
    for (int dice = 1; dice <= MaxDice; ++dice)
        Combo1->addItem(QString::number(dice));
    ClearResults();
    CurrentDie = 1;
    DiceCount = 1;
}

bool Form1::Combo1_KeyPress(const QKeyEvent *event) const
{
    return InputRules::DiceFieldRefuses(event);
}

bool Form1::Text1_KeyPress(const QKeyEvent *event) const
{
    const std::optional<char16_t> typed = InputRules::TypedCharacter(event);
    return typed && InputRules::ThrowFieldRefuses(Text1->text(), *typed);
}

void Form1::Command3_Click()
{
    // The run window shuts out this window while it is open, but a click
    // can still arrive in the moment between its closing and Start
    // returning; one run at a time. Once the window is closing, a click
    // that was already on its way starts nothing: the program is ending.
    if (throwWindow_ || closing_)
        return;
    ClearResults();
    RefreshChart();
    CurrentDie = 1;
    ShowDieCaption();
    Command1->setEnabled(true);
    Command4->setEnabled(true);
    DiceCount = InputRules::DiceCountOf(Combo1->currentText());
    ThrowCount = InputRules::ThrowCountOf(Text1->text());
    if (ThrowCount == 0) {
        QMessageBox box(QMessageBox::Critical, tr("错误"),
                        tr("请设置投掷次数！"), QMessageBox::Ok, MessageParent());
        box.button(QMessageBox::Ok)->setText(tr("确定"));
        box.exec();
        return;
    }
    // A die loaded in secret among another number of dice is moved among
    // this run's, so that it is thrown.
    FitSecretDie(QRandomGenerator::global()->generate64());
    // A window of its own for every run, gone when Start returns. It lives
    // on this frame, so nothing that runs while it is open can delete it.
    Form2 window(this);
    connect(&window, &Form2::RunFinished, this, &Form1::PublishRun);
    connect(&window, &Form2::ThrowCompleted, this, [this] {
        if (chart_)
            chart_->FollowThrow();
    });
    // Ctrl+J opens the chart from the run window too (F1 the help), and the
    // chart takes input while the run goes on: the run shuts out this window
    // only.
    window.addAction(showChartAction_);
    auto *help = new QAction(&window);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, [this, &window] { ShowAboutOver(&window); });
    window.addAction(help);
    window.setWindowModality(Qt::WindowModal);
    throwWindow_ = &window;
    KeepRunInSight();
    // Again once it is shown, and once framed at its true size.
    QTimer::singleShot(0, this, &Form1::KeepRunInSight);
    runFramed_ = false;
    window.installEventFilter(this);
    RefreshChart();   // the new run, before its first throw
    window.exec();
    throwWindow_ = nullptr;
    RefreshChart();
    // The window system hands the focus back to this window, under the
    // classroom view: the lesson goes on there.
    if (chart_ && chart_->InClassroom() && chart_->isVisible()) {
        chart_->raise();
        chart_->activateWindow();
    }
}

void Form1::RunWindowMoved()
{
    // A window system frames the run's window a moment after it shows,
    // where the program's guess at a frame put it (xfwm4's is taller: the
    // window reached below the screen's edge): once framed, it goes to its
    // place again, at its true size, and is then the user's to move.
    Form2 *run = throwWindow_;
    if (!runFramed_ && run->frameGeometry() != run->geometry()) {
        runFramed_ = true;
        QTimer::singleShot(0, this, &Form1::KeepRunInSight);
    }
}

QWidget *Form1::MessageParent()
{
    if (chart_ && chart_->InClassroom() && chart_->isVisible())
        return chart_.get();
    return this;
}

void Form1::Command2_Click()
{
    close();
}

void Form1::Command1_Click()
{
    if (CurrentDie >= DiceCount) {
        Command1->setEnabled(false);
        return;
    }
    Command4->setEnabled(true);
    Increment(CurrentDie);
    ShowDieCaption();
    ShowDieResults(CurrentDie);
}

void Form1::Command4_Click()
{
    if (CurrentDie <= 1) {
        Command4->setEnabled(false);
        return;
    }
    Command1->setEnabled(true);
    --CurrentDie;
    ShowDieCaption();
    ShowDieResults(CurrentDie);
}

void Form1::Form_MouseDown(QMouseEvent *event)
{
    DragWindow(this, event);
}

void Form1::ShowDieResults(int n)
{
    cells_.ShowDie(n);
    tableDie_ = n;
    RefreshChart();   // it shows the die the table shows
}

void Form1::RefreshChart()
{
    // The chart shows what the table shows, or the run going on.
    if (chart_)
        chart_->Refresh(throwWindow_ ? CurrentDie : tableDie_, throwWindow_ != nullptr);
}

void Form1::PublishRun()
{
    if (ThrowCount == 0)
        return;
    // Kept among the runs of this use, before the chart looks again; the
    // table shows it.
    if (History.Dice() == DiceCount && History.Throws() == ThrowCount) {
        Runs.SetShown(Runs.Keep(History, ThrowSpeed));
        // In a class over the school's network: at once to the teacher.
        if (const KeptRun *run = Runs.Find(Runs.Shown()); pupil_ && run)
            pupil_->Send(*run);
    }
    ShowDieResults(1);   // and the chart, all of it
    cells_.ShowRunEnd();
    published_ = true;
}

void Form1::ClearResults()
{
    cells_.Clear();
    Runs.SetShown(0);
    published_ = false;
    tableDie_ = 0;
}

void Form1::ShowDieCaption()
{
    SetSizedText(Label6, tr("骰子%1").arg(CurrentDie));
}

void Form1::PressDefaultButton()
{
    // A focused button takes Enter for itself; everywhere else Enter is Start.
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    QPushButton *button = focused && focused->isEnabled() ? focused : Command3;
    if (button->isEnabled())
        button->click();
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched && watched == throwWindow_) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            RunWindowMoved();
        return false;
    }
    // The classroom view's two fields take what these two take. They are
    // told by their addresses alone: they also send events while the chart
    // is being destroyed, when nothing of it may be called.
    if (watched && classroomFields_.contains(watched)) {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod)
            return false;
        return ClassroomFieldFilter(watched, event, *chart_->Bar());
    }
    const bool inCombo = watched == Combo1 || watched == Combo1->view();
    // Text that an input method commits would pick an item by its first
    // character, as typing would; the list takes no text of any kind.
    if (event->type() == QEvent::InputMethod && inCombo)
        return true;
    if (event->type() != QEvent::KeyPress || (watched != Text1 && !inCombo))
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);

    // Ctrl+C in the throw field copies its selection; with nothing selected
    // there, it copies the results, as everywhere else in the window.
    if (watched == Text1 && key->matches(QKeySequence::Copy) && !Text1->hasSelectedText()) {
        CopyResults();
        return true;
    }
    // Enter belongs to the default button before any field sees it; in the
    // open list it still picks the highlighted item.
    if (InputRules::IsEnterKey(key) && watched != Combo1->view()) {
        PressDefaultButton();
        return true;
    }
    return inCombo ? Combo1_KeyPress(key) : Text1_KeyPress(key);
}

bool Form1::ClassroomFieldFilter(QObject *watched, QEvent *event, ClassroomBar &bar)
{
    const bool inCombo = watched != bar.Throws();
    if (event->type() == QEvent::InputMethod && inCombo)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Enter starts, as this window's default button does.
    if (InputRules::IsEnterKey(key) && watched != bar.Dice()->view()) {
        bar.Start()->click();
        return true;
    }
    if (inCombo)
        return Combo1_KeyPress(key);
    // The bar's throw count is the lesson's own field: it edits as fields
    // do (a selection typed over, Backspace with five digits in it), digits
    // only, at most five of them (its validator).
    const std::optional<char16_t> typed = InputRules::TypedCharacter(key);
    return typed && InputRules::NotThrowCountCharacter(*typed);
}

void Form1::keyPressEvent(QKeyEvent *event)
{
    if (InputRules::IsEnterKey(event)) {
        PressDefaultButton();
        return;
    }
    // Escape has no role in this window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form1::mousePressEvent(QMouseEvent *event)
{
    // Presses on a control belong to that control; only the window's own
    // surface starts a drag.
    if (!childAt(event->position().toPoint()))
        Form_MouseDown(event);
    event->accept();
}

void Form1::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, SvgPicture::Render(QStringLiteral(":/assets/background.svg"),
                                                RawPictures::Background, devicePixelRatioF()));
}

void Form1::changeEvent(QEvent *event)
{
    WindowFrame::KeepState(this, event, Qt::WindowMaximized | Qt::WindowFullScreen);
    QWidget::changeEvent(event);
}

void Form1::showEvent(QShowEvent *event)
{
    closing_ = false;   // shown again after a close: open for business
    QWidget::showEvent(event);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The program ends only from here; not while a run is open.
    if (throwWindow_) {
        event->ignore();
        return;
    }
    closing_ = true;
    // The program ends with this window: the chart, and the class over the
    // network with its windows (which a window system may count as windows
    // of the program still open).
    if (pupil_)
        pupil_->close();
    if (class_)
        class_->close();
    if (chart_)
        chart_->close();
    QWidget::closeEvent(event);
}
