// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/form1.h"

#include "rawpictures.h"
#include "ui/chart/chartwindow.h"
#include "core/module1.h"
#include "core/runhistory.h"
#include "core/runexport.h"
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
#include "ui/main/loadingdialog.h"
#include "ui/throw/form2.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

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

Form1::~Form1() = default;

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

    // Copying the whole run, every die, for a spreadsheet, and the pictures
    // of the run in a window of their own (built when first asked for): by
    // their keys anywhere in the window, and in the results table's menu.
    copyResultsAction_ = NewAction("CopyResults", tr("复制结果"), QKeySequence::Copy,
                                   &Form1::CopyResults);
    showChartAction_ = NewAction("ShowChart", tr("显示统计图"),
                                 QKeySequence(Qt::CTRL | Qt::Key_J), &Form1::ShowChart);
    aboutAction_ = NewAction("About", tr("关于 Vorlat"), QKeySequence(Qt::Key_F1),
                             &Form1::ShowAbout);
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

    setTabOrder(Combo1, Text1);
    setTabOrder(Text1, Command3);
    setTabOrder(Command3, Command2);
    setTabOrder(Command2, Command4);
    setTabOrder(Command4, Command1);
    Combo1->setFocus();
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
                        tr("请设置投掷次数！"), QMessageBox::Ok, this);
        box.button(QMessageBox::Ok)->setText(tr("确定"));
        box.exec();
        return;
    }
    // A window of its own for every run, gone when Start returns. It lives
    // on this frame, so nothing that runs while it is open can delete it.
    Form2 window(this);
    connect(&window, &Form2::RunFinished, this, &Form1::PublishRun);
    connect(&window, &Form2::ThrowCompleted, this, [this] {
        if (chart_)
            chart_->FollowThrow();
    });
    // Ctrl+J opens the chart from the run window too, and the chart takes
    // input while the run goes on: the run shuts out this window only.
    window.addAction(showChartAction_);
    window.setWindowModality(Qt::WindowModal);
    throwWindow_ = &window;
    RefreshChart();   // the new run, before its first throw
    window.exec();
    throwWindow_ = nullptr;
    RefreshChart();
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

void Form1::ShowChart()
{
    // A window of its own, not a child of this one: a child would be shut
    // out with this window while a run is open.
    if (!chart_) {
        chart_ = std::make_unique<ChartWindow>();
        connect(chart_.get(), &ChartWindow::ClassroomToggled, this, &Form1::Classroom);
        connect(chart_.get(), &ChartWindow::SpeedChosen, this, &Form1::SetSpeed);
        connect(chart_.get(), &ChartWindow::LoadingAsked, this, &Form1::ShowLoading);
        chart_->ShowSpeed(ThrowSpeed);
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
}

void Form1::ShowLoading()
{
    // Loaded dice are the teacher's choice for the runs to come; the run
    // going on keeps the dice it started with.
    LoadingDialog dialog(this);
    dialog.SetDice(DiceLoadings, MysteryDice);
    if (dialog.exec() != QDialog::Accepted)
        return;
    DiceLoadings = dialog.Dice();
    MysteryDice = dialog.Mystery();
    // Revealing (or hiding) concerns the run shown already.
    History.SetLoadings(History.LoadingsOfRun(), MysteryDice);
    RefreshChart();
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

void Form1::Classroom(bool on)
{
    // For a lesson the chart takes all of the screen that this window leaves
    // (this window at the left edge); afterwards it goes back where it was.
    if (!chart_ || !screen())
        return;
    if (on) {
        chartBeforeClassroom_ = chart_->frameGeometry();
        const QRect available = screen()->availableGeometry();
        const ChartWindow::Placement placement = ChartWindow::Arrange(
            frameGeometry(), available.size(), chart_->FrameSizeFor(chart_->minimumSizeHint()), available);
        if (placement.main != frameGeometry().topLeft())
            move(placement.main);
        chart_->PlaceAt(placement.chart);
    } else if (chartBeforeClassroom_.isValid()) {
        chart_->PlaceAt(chartBeforeClassroom_);
    }
    chart_->raise();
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
    if (History.Dice() == DiceCount && History.Throws() == ThrowCount)
        Runs.SetShown(Runs.Keep(History, ThrowSpeed));
    ShowDieResults(1);   // and the chart, all of it
    cells_.ShowRunEnd();
    published_ = true;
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

void Form1::ClearResults()
{
    cells_.Clear();
    Runs.SetShown(0);
    published_ = false;
    tableDie_ = 0;
}

void Form1::ShowDieCaption()
{
    SetSizedText(Label6, tr("骰子") + QString::number(CurrentDie));
}

void Form1::CopyResults()
{
    // Without a published run there is nothing to copy, and the clipboard
    // keeps what it holds.
    const QString text = ResultsText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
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
    menu.addSeparator();
    menu.addAction(aboutAction_);
    copyResultsAction_->setEnabled(published_);
    copyRunsAction_->setEnabled(!Runs.Runs().empty());
    copyThrowsAction_->setEnabled(published_ && Runs.Shown() != 0);
    menu.exec(event->globalPos());
    for (QAction *action : {copyResultsAction_, copyRunsAction_, copyThrowsAction_})
        action->setEnabled(true);
}

void Form1::ShowAbout()
{
    QString text = tr("<p><b>Vorlat</b> %1</p>"
                      "<p>模拟抛掷 1 到 6 枚骰子、统计各点数出现的频数和频率的课堂教学工具。</p>"
                      "<p>Copyright © 2026 The Vorlat developers</p>"
                      "<p>许可证：GPL-3.0-or-later<br>"
                      "<a href=\"https://www.gnu.org/licenses/gpl-3.0.html\">"
                      "https://www.gnu.org/licenses/gpl-3.0.html</a></p>")
                       .arg(QStringLiteral(VORLAT_VERSION));
    const QString homepage = QStringLiteral(VORLAT_HOMEPAGE);
    if (!homepage.isEmpty())
        text += tr("<p>主页：<a href=\"%1\">%1</a></p>").arg(homepage.toHtmlEscaped());
    QMessageBox::about(this, tr("关于 Vorlat"), text);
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
    if (chart_)
        chart_->close();   // the program ends with this window
    QWidget::closeEvent(event);
}
