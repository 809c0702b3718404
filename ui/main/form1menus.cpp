// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's keys and menu, and what they do beside the designed
// controls: copying the run and the runs, the chart window, how fast runs
// throw, the loaded dice, About.

#include "ui/main/form1.h"

#include "core/module1.h"
#include "core/runexport.h"
#include "core/runhistory.h"
#include "core/runrecord.h"
#include "ui/chart/chartwindow.h"
#include "ui/chart/classroombar.h"
#include "ui/class/classline.h"
#include "ui/class/classwindow.h"
#include "ui/class/joindialog.h"
#include "ui/class/pupilwindow.h"
#include "ui/common/pictureview.h"
#include "ui/common/windowplace.h"
#include "ui/main/inputrules.h"
#include "ui/main/loadingdialog.h"
#include "ui/throw/form2.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QWindow>

#include <utility>

using namespace Module1;

void Form1::BuildActions()
{
    // Copying the whole run, every die, for a spreadsheet, and the pictures
    // of the run in a window of their own (built when first asked for): by
    // their keys anywhere in the window, and in the results table's menu.
    copyResultsAction_ = NewAction("CopyResults", tr("复制结果"), QKeySequence::Copy,
                                   &Form1::CopyResults);
    showChartAction_ = NewAction("ShowChart", tr("显示统计图"),
                                 QKeySequence(Qt::CTRL | Qt::Key_J), &Form1::ShowChart);
    aboutAction_ = NewAction("About", tr("关于 Vorlat"), QKeySequence(Qt::Key_F1),
                             &Form1::ShowAbout);
    // 课堂展示 from here too: the chart, opened where it is not, takes the
    // screen.
    NewAction("Classroom", tr("课堂展示"), QKeySequence(Qt::Key_F11), &Form1::ShowClassroom);
    // Ctrl+Q does what Close does, and is refused while a run is open as
    // Close is; it is in no menu.
    NewAction("Quit", tr("退出"), QKeySequence(Qt::CTRL | Qt::Key_Q), &Form1::Command2_Click);

    // How fast runs throw: the design's pace at every start, faster when the
    // teacher chooses (here and in the chart window), never stored.
    speedActions_ = new QActionGroup(this);
    for (const SpeedEntry &entry : Speeds) {
        const Speed speed = entry.speed;
        auto *action = new QAction(SpeedText(speed), speedActions_);
        action->setObjectName(QLatin1String("Speed") + QLatin1String(entry.name));
        action->setCheckable(true);
        action->setData(int(speed));
        action->setChecked(speed == ThrowSpeed);
        connect(action, &QAction::triggered, this, [this, speed = speed] { SetSpeed(speed); });
    }

    loadingAction_ = NewAction("DiceSettings", tr("骰子设置…"), QKeySequence(), &Form1::ShowLoading);

    // The runs of this use of the program, for a spreadsheet and from other
    // machines, and the throws of the run shown one by one.
    copyRunsAction_ = NewAction("CopyRuns", tr("复制各轮"), QKeySequence(), &Form1::CopyRuns);
    pasteRunsAction_ = NewAction("PasteRuns", tr("粘贴各轮"), QKeySequence(), &Form1::PasteRuns);
    copyThrowsAction_ = NewAction("CopyThrows", tr("复制每次抛掷"), QKeySequence(), &Form1::CopyThrows);
    joinClassAction_ = NewAction("JoinClass", tr("加入课堂…"), QKeySequence(), &Form1::JoinClass);
}

QAction *Form1::NewAction(const char *name, const QString &text, const QKeySequence &keys,
                          void (Form1::*triggered)())
{
    auto *action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    addAction(action);
    connect(action, &QAction::triggered, this, triggered);
    return action;
}

void Form1::ShowChart()
{
    // A window of its own, not a child of this one: a child would be shut
    // out with this window while a run is open.
    if (!chart_) {
        chart_ = std::make_unique<ChartWindow>();
        connect(chart_.get(), &ChartWindow::ClassroomToggled, this, &Form1::ClassroomToggled);
        connect(chart_.get(), &ChartWindow::SpeedChosen, this, &Form1::SetSpeed);
        connect(chart_.get(), &ChartWindow::LoadingAsked, this, &Form1::ShowLoading);
        connect(chart_.get(), &ChartWindow::RevealAsked, this, &Form1::Reveal);
        connect(chart_.get(), &ChartWindow::HelpAsked, this, [this] { ShowAboutOver(chart_.get()); });
        connect(chart_.get(), &ChartWindow::ClassAsked, this, &Form1::StartClass);
        connect(chart_.get(), &ChartWindow::JoinAsked, this, &Form1::JoinClass);
        chart_->ShowSpeed(ThrowSpeed);
        chart_->SetThrowingFrame(chart_->FrameSizeFor(Form2::WindowSize()));
        ConnectClassroomBar();
        // And the class over the network, in the bar.
        classLine_ = new ClassLine(chart_->Bar()->font());
        chart_->Bar()->SetClassRow(classLine_);
        connect(classLine_, &ClassLine::Asked, this, &Form1::StartClass);
        RefreshChart();
    }
    // Beside this window, wholly on its screen; where there is no room, this
    // window moves to the screen's left edge and the chart takes the rest.
    if (!chart_->isVisible() && screen()) {
        const ChartWindow::Placement placement =
            ChartWindow::Arrange(frameGeometry(), chart_->FrameSizeFor(chart_->size()),
                                 chart_->FrameSizeFor(chart_->minimumSizeHint()), screen()->availableGeometry());
        if (placement.main != frameGeometry().topLeft())
            move(placement.main);
        chart_->ShowAt(placement.chart);
    } else {
        chart_->ShowAt(chart_->frameGeometry());
    }
    KeepRunInSight();
}

void Form1::ShowClassroom()
{
    ShowChart();
    chart_->SetClassroom(true);
}

void Form1::ConnectClassroomBar()
{
    // The bar's settings are this window's own, shown twice: the same
    // rules for what they take (the key filters, the validator), each
    // change copied to the other, and Start and "<" / ">" do what this
    // window's buttons do, with the same checks and messages.
    ClassroomBar *bar = chart_->Bar();
    bar->Throws()->setValidator(InputRules::NewThrowCountValidator(bar->Throws()));
    for (QObject *field : {static_cast<QObject *>(bar->Dice()), static_cast<QObject *>(bar->Dice()->view()),
                           static_cast<QObject *>(bar->Throws())}) {
        field->installEventFilter(this);
        classroomFields_.insert(field);
    }
    bar->Dice()->setCurrentIndex(Combo1->currentIndex());
    bar->Throws()->setText(Text1->text());
    connect(bar->Dice(), &QComboBox::currentIndexChanged, Combo1, &QComboBox::setCurrentIndex);
    connect(Combo1, &QComboBox::currentIndexChanged, bar->Dice(), &QComboBox::setCurrentIndex);
    connect(bar->Throws(), &QLineEdit::textChanged, Text1, [this](const QString &text) {
        if (Text1->text() != text)
            Text1->setText(text);
    });
    connect(Text1, &QLineEdit::textChanged, bar->Throws(), [bar](const QString &text) {
        if (bar->Throws()->text() != text)
            bar->Throws()->setText(text);
    });
    connect(bar, &ClassroomBar::StartAsked, this, &Form1::Command3_Click);
    connect(bar, &ClassroomBar::ThrowingPlaceMoved, this, &Form1::KeepRunInSight);
    connect(bar, &ClassroomBar::DieStepAsked, this, [this](int step) {
        if (!throwWindow_)
            (step < 0 ? Command4 : Command1)->click();
    });
}

void Form1::ClassroomToggled(bool on)
{
    // A window system raises this window with the throwing window, its own,
    // and so over the chart, whenever that is raised (clicked, shown): while
    // the chart fills the screen this window is hidden, which nothing can
    // raise. All it offers a lesson is in the classroom view's bar, the
    // results in the chart; its runs go on (a hidden window's modal one
    // included). It comes back where it was when the view is left.
    // The class's window gives the view the screen: its number, address and
    // who has joined are in the bar.
    if (class_ && class_->IsOpen())
        class_->setVisible(!on);
    if (on && isVisible()) {
        beforeClassroom_ = pos();
        hide();
    } else if (!on && beforeClassroom_ && !closing_) {
        move(*std::exchange(beforeClassroom_, std::nullopt));
        show();
        if (!chart_->isVisible())
            activateWindow();
    }
    KeepRunInSight();
}

void Form1::KeepRunInSight()
{
    // While a run goes on with the chart open, its window stays above the
    // chart and covers none of it: in the place the classroom view keeps
    // for it, else in the screen's part that the chart leaves free (where
    // there is room). With the chart closed it stays where it opened.
    Form2 *run = throwWindow_;
    if (!run || !chart_ || !chart_->isVisible())
        return;
    if (run->isVisible() && run->windowHandle())
        run->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, true);
    else
        run->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    const QSize frame = run->isVisible() ? run->frameGeometry().size() : chart_->FrameSizeFor(run->size());
    std::optional<QPoint> place;
    if (chart_->InClassroom() && chart_->Bar() && chart_->Bar()->ThrowingPlace().isValid()) {
        QRect centred(QPoint(0, 0), frame);
        centred.moveCenter(chart_->Bar()->ThrowingPlace().center());
        place = centred.topLeft();
    } else if (chart_->InClassroom() && chart_->screen()) {
        // A screen too small to keep it a place: its bottom right corner.
        place = chart_->screen()->availableGeometry().bottomRight() - QPoint(frame.width(), frame.height()) + QPoint(1, 1);
    }
    else if (const QScreen *where = chart_->screen())
        place = ClearOf(frame, where->availableGeometry(), chart_->frameGeometry());
    if (place)
        run->move(*place);
    run->raise();
}

void Form1::ShowLoading()
{
    // Loaded dice are the teacher's choice for the runs to come; the run
    // going on keeps the dice it started with.
    // A die chosen at random is shown to nobody, the dialog's rows neither.
    LoadingDialog dialog(MessageParent());   // over the classroom view while it fills the screen
    dialog.SetDice(SecretDie ? std::array<Loading::Die, MaxDice>{} : DiceLoadings, MysteryDice);
    dialog.SetSecret(SecretDie);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.Secret()) {
        if (!SecretDie) {   // among the dice the next run will throw
            const Loading::Secret secret =
                Loading::RandomSecret(QRandomGenerator::global()->generate64(), Combo1->currentIndex() + 1);
            DiceLoadings = {};
            DiceLoadings[std::size_t(secret.die)] = secret.loading;
            SecretDie = true;
            SecretDice = Combo1->currentIndex() + 1;
        }
    } else {
        SecretDie = false;
        DiceLoadings = dialog.Dice();
    }
    MysteryDice = dialog.Mystery();
    // Revealing (or hiding) concerns the run shown already.
    History.SetLoadings(History.LoadingsOfRun(), MysteryDice);
    RefreshChart();
}

void Form1::Reveal()
{
    // "揭晓": which die of the run shown was loaded, and how, a sentence a
    // die; from now on the chart shows it, and the dice settings too. The
    // dice stay as they are set for the runs to come: said, so that a class
    // does not take the next run for a fair one.
    QStringList told;
    for (int s = 0; s < History.Dice(); ++s) {
        const Loading::Die &die = History.LoadingsOfRun()[std::size_t(s)];
        if (die.Valid() && !die.Fair())
            told << tr("骰子%1 做了手脚：%2。").arg(s + 1).arg(Loading::LoadingSentence(die));
    }
    if (told.isEmpty())
        told << tr("这一轮的骰子都是公平的。");
    MysteryDice = false;
    SecretDie = false;
    History.SetLoadings(History.LoadingsOfRun(), false);
    RefreshChart();
    QStringList next;
    for (int s = 0; s < Combo1->currentIndex() + 1; ++s)
        if (DiceLoadings[std::size_t(s)].Valid() && !DiceLoadings[std::size_t(s)].Fair())
            next << tr("骰子%1").arg(s + 1);
    told << (next.isEmpty() ? tr("以后的各轮，骰子都是公平的。")
                            : tr("以后的各轮，%1 仍然照“骰子设置…”做了手脚，直到在那里改掉。").arg(next.join(tr("、"))));
    QMessageBox::information(chart_ ? static_cast<QWidget *>(chart_.get()) : this, tr("揭晓"),
                             told.join(QLatin1Char('\n')));
}

void Form1::SetSpeed(Speed speed)
{
    ThrowSpeed = speed;
    for (QAction *action : speedActions_->actions())
        action->setChecked(action->data().toInt() == int(speed));
    if (chart_)
        chart_->ShowSpeed(speed);
    if (throwWindow_)
        throwWindow_->ApplySpeed();
}

QString Form1::ResultsText() const
{
    return published_ ? RunAsTabSeparatedText(DiceCount, ThrowCount, Tally, &History) : QString();
}

void Form1::CopyRuns()
{
    if (!Runs.Runs().empty())
        ChartWindow::CopyRuns();
}

void Form1::PasteRuns()
{
    if (ChartWindow::PasteRuns(this))
        RefreshChart();
}

void Form1::CopyThrows()
{
    // The throws of the run the table shows, which History still holds.
    if (published_ && Runs.Shown() != 0 && History.Throws() == ThrowCount) {
        const QString text = ThrowsAsTabSeparatedText(History);
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
    }
}

void Form1::CopyResults()
{
    // Without a published run there is nothing to copy, and the clipboard
    // keeps what it holds.
    const QString text = ResultsText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void Form1::contextMenuEvent(QContextMenuEvent *event)
{
    // Only the results table has a menu; it adds no control to the window.
    // Its area is the table picture's, the cells and buttons over it included,
    // so the menu is shown here rather than by the picture beneath them.
    if (!Image1->geometry().contains(event->pos())) {
        QWidget::contextMenuEvent(event);
        return;
    }
    QMenu menu(this);
    menu.addAction(copyResultsAction_);
    menu.addAction(showChartAction_);
    QMenu *speed = menu.addMenu(tr("投掷速度"));
    speed->addActions(speedActions_->actions());
    menu.addAction(loadingAction_);
    menu.addSeparator();
    menu.addAction(copyRunsAction_);
    menu.addAction(pasteRunsAction_);
    menu.addAction(copyThrowsAction_);
    menu.addAction(joinClassAction_);
    menu.addSeparator();
    menu.addAction(aboutAction_);
    copyResultsAction_->setEnabled(published_);
    copyRunsAction_->setEnabled(!Runs.Runs().empty());
    copyThrowsAction_->setEnabled(published_ && Runs.Shown() != 0);
    menu.exec(event->globalPos());
    for (QAction *action : {copyResultsAction_, copyRunsAction_, copyThrowsAction_})
        action->setEnabled(true);
}

void Form1::StartClass()
{
    if (class_ && class_->IsOpen()) {
        class_->End();   // "下课"
        return;
    }
    if (pupil_ && pupil_->InClass()) {
        QMessageBox::information(chart_.get(), tr("开始上课"),
                                 tr("这台电脑正在别人的课堂上。要在这里开课，先在“课堂”窗口里离开课堂。"));
        return;
    }
    if (!class_) {
        class_ = new ClassWindow(chart_.get());
        connect(class_, &ClassWindow::Changed, this, &Form1::ShowClassState);
        connect(class_, &ClassWindow::RunKept, this, [this](std::uint64_t number) {
            if (chart_)
                chart_->FollowClassRun(number);
        });
        connect(class_, &ClassWindow::RunsRemoved, this, &Form1::RefreshChart);
    }
    if (!class_->Open())
        return;
    // On the side of the screen the chart leaves, or covers least: the
    // chart shows the runs as they come.
    const QRect chart = chart_->frameGeometry();
    const QRect free = chart_->screen()->availableGeometry();
    const QSize size = class_->sizeHint().boundedTo(free.size());
    class_->resize(size);
    class_->move(chart.center().x() >= free.center().x() ? free.left() + 16 : free.right() - size.width() - 16,
                 free.top() + 16);
    class_->show();
    class_->raise();
}

void Form1::ShowClassState()
{
    const QString summary = class_ ? class_->Summary() : QString();
    if (chart_)
        chart_->ShowClass(summary);
    if (classLine_)
        classLine_->Show(summary);
}

void Form1::JoinClass()
{
    QWidget *over = sender() == chart_.get() ? static_cast<QWidget *>(chart_.get()) : MessageParent();
    if (class_ && class_->IsOpen()) {
        QMessageBox::information(over, tr("加入课堂"), tr("这台电脑正在上课（开始上课）。下课后才能加入别的课堂。"));
        return;
    }
    if (pupil_ && pupil_->InClass()) {
        pupil_->show();
        pupil_->raise();
        return;
    }
    JoinDialog dialog(Runs.Name(), over);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const JoinDialog::Choice choice = dialog.Chosen();
    // The name this machine's copies carry from now on too, where no pupil's
    // runs here have it.
    Runs.SetName(choice.name);
    if (!pupil_) {
        pupil_ = new PupilWindow(this);
        // Below this window, or where the screen has no room for it there,
        // at the screen's foot over this window's lower margin.
        const QRect frame = frameGeometry();
        const QSize size = pupil_->sizeHint();
        const QRect free = screen()->availableGeometry();
        // Its frame is not known before it is shown: room for a usual title
        // bar and border.
        constexpr int Frame = 32;
        pupil_->resize(size);
        pupil_->move(frame.left(), std::min(frame.bottom() + 8, free.bottom() - size.height() - Frame));
    }
    pupil_->Join(choice);
    pupil_->show();
    pupil_->raise();
}

void Form1::ShowAbout()
{
    ShowAboutOver(MessageParent());
}

void Form1::ShowAboutOver(QWidget *over)
{
    QString text = tr("<p><b>Vorlat</b> %1</p>"
                      "<p>模拟抛掷 1 到 6 枚骰子、统计各点数出现的频数和频率的课堂教学工具。</p>"
                      "<p>按键：F1 帮助；Ctrl+J 统计图；F11 课堂展示，Esc 退出课堂展示；"
                      "Ctrl+C 复制结果（统计图中复制图片）；Ctrl+= 放大，Ctrl+- 缩小，Ctrl+0 原始大小；"
                      "Ctrl+Q 退出。</p>"
                      "<p>课堂（各轮比较里的“开始上课”和“加入课堂…”）：同学的名字和各轮的次数"
                      "在学校的网络上不加密传送，不传送同学电脑上的别的东西；不上课时本程序不用网络。</p>"
                      "<p>Copyright © 2026 The Vorlat developers</p>"
                      "<p>许可证：GPL-3.0-or-later<br>"
                      "<a href=\"https://www.gnu.org/licenses/gpl-3.0.html\">"
                      "https://www.gnu.org/licenses/gpl-3.0.html</a></p>")
                       .arg(QStringLiteral(VORLAT_VERSION));
    const QString homepage = QStringLiteral(VORLAT_HOMEPAGE);
    if (!homepage.isEmpty())
        text += tr("<p>主页：<a href=\"%1\">%1</a></p>").arg(homepage.toHtmlEscaped());
    QMessageBox::about(over, tr("关于 Vorlat"), text);
}
