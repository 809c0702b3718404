// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/class/pupilwindow.h"

#include "core/runrecord.h"
#include "net/classclient.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// Keeps a pupil connected to one class and shows how far each run has got. Join() remembers the
// choice and calls the client, whose signals then change the state text and the runs' lines, each
// found again by its run's number. After a dropped connection Out() starts retry_, which joins
// again with the remembered choice; while it runs the pupil still counts as in the class.
// wasJoined_ tells such a drop from a class never reached, and only Join() resets it.
PupilWindow::PupilWindow(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("PupilWindow"));
    setWindowTitle(tr("课堂"));
    client_ = new ClassClient(this);
    state_ = new QLabel;
    state_->setObjectName(QStringLiteral("ClassState"));
    state_->setTextFormat(Qt::PlainText);   // names from the network
    state_->setWordWrap(true);
    QFont larger = state_->font();
    // At least 16 pixels, more where the font is already larger. QFontInfo gives a pixel size even
    // for a font set in points, where QFont::pixelSize() is -1.
    larger.setPixelSize(std::max(16, QFontInfo(larger).pixelSize()));
    state_->setFont(larger);
    runs_ = new QListWidget;
    runs_->setObjectName(QStringLiteral("SentRuns"));
    runs_->setAccessibleName(tr("交给老师的各轮"));
    leave_ = new QPushButton(tr("离开课堂"));
    leave_->setObjectName(QStringLiteral("LeaveClass"));
    rejoin_ = new QPushButton(tr("重新加入"));
    rejoin_->setObjectName(QStringLiteral("Rejoin"));
    // Small enough to sit below the main window on a 1024x768 screen.
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(rejoin_);
    buttons->addWidget(leave_);
    buttons->addStretch(1);
    auto *rows = new QHBoxLayout;
    rows->addWidget(runs_, 1);
    rows->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->addWidget(state_);
    layout->addLayout(rows, 1);

    retry_ = new QTimer(this);
    // Fires once for each start; an attempt that ends in Out() again starts it anew.
    retry_->setSingleShot(true);
    retry_->setInterval(RetryMs);
    // Calls the client directly: this window's own Join() would clear wasJoined_, and the first
    // failed attempt would then end the retrying.
    connect(retry_, &QTimer::timeout, this, [this] { client_->Join(choice_.host, choice_.port, choice_.classNumber, choice_.name); });
    connect(client_, &ClassClient::StateChanged, this, [this] {
        // Stays true once Joined has been seen, as the state may have moved on by the time Out()
        // asks.
        wasJoined_ = wasJoined_ || client_->Now() == ClassClient::State::Joined;
        ShowState();
    });
    connect(client_, &ClassClient::Delivered, this, &PupilWindow::Delivered);
    connect(client_, &ClassClient::Refused, this, &PupilWindow::Refused);
    connect(client_, &ClassClient::Out, this, &PupilWindow::Out);
    connect(leave_, &QPushButton::clicked, this, [this] {
        // Stopped first, so that no attempt still pending joins the class again after the pupil
        // has left.
        retry_->stop();
        client_->Leave();
    });
    // Join() gets a reference to choice_ itself, so it must not clear choice_ before reading its
    // argument.
    connect(rejoin_, &QPushButton::clicked, this, [this] { Join(choice_); });
    ShowState();
}

PupilWindow::~PupilWindow() = default;

QSize PupilWindow::sizeHint() const
{
    return {460, 150};
}

// The old reason, wasJoined_ and the timer are reset before the client is called, so a signal sent
// during that call already finds the new state.
void PupilWindow::Join(const JoinDialog::Choice &choice)
{
    choice_ = choice;
    outWhy_.clear();
    wasJoined_ = false;
    retry_->stop();
    client_->Join(choice.host, choice.port, choice.classNumber, choice.name);
    ShowState();
}

// The timer counts too, so Send() still takes runs that end while the connection is being made
// again.
bool PupilWindow::InClass() const
{
    return client_->Now() != ClassClient::State::Out || retry_->isActive();
}

void PupilWindow::Send(const Module1::KeptRun &run)
{
    if (!InClass() || run.pasted)
        return;
    auto *item = new QListWidgetItem;
    item->setData(RunRole, QVariant::fromValue<qulonglong>(run.number));
    item->setData(NameRole, tr("第 %1 轮（%2 枚骰子，各 %3 次）").arg(run.number).arg(run.dice).arg(run.throws));
    Tell(item, tr("正在交给老师…"), true);
    runs_->addItem(item);
    runs_->scrollToItem(item);
    // Comes last, so that the run's line is already in the list if Delivered or Refused answers
    // during this call.
    client_->Send(run);
}

// The text is built from NameRole rather than from the text shown, so a new state replaces the old
// one instead of being added to it.
void PupilWindow::Tell(QListWidgetItem *item, const QString &state, bool waiting)
{
    item->setText(item->data(NameRole).toString() + tr("：") + state);
    item->setData(WaitingRole, waiting);
}

// Searches from the bottom, so the latest line is taken if a number is listed twice. Null when
// there is none, which callers check.
QListWidgetItem *PupilWindow::ItemOf(std::uint64_t own)
{
    for (int row = runs_->count() - 1; row >= 0; --row)
        if (runs_->item(row)->data(RunRole).toULongLong() == own)
            return runs_->item(row);
    return nullptr;
}

void PupilWindow::Delivered(std::uint64_t own)
{
    if (QListWidgetItem *item = ItemOf(own))
        Tell(item, tr("已交给老师"), false);
}

// With own 0 no line is looked for and the list stays as it is.
void PupilWindow::Refused(std::uint64_t own, const QString &why)
{
    if (QListWidgetItem *item = own != 0 ? ItemOf(own) : nullptr)
        Tell(item, tr("没有交上：%1").arg(why), false);
}

// An empty reason is taken as the pupil's own leaving. Retrying needs a reason, one that did not
// come from the teacher, and a class joined since the last Join(): a drop in mid-class is tried
// again after 2000 ms, while a first attempt that fails ends here with its reason shown.
void PupilWindow::Out(const QString &why)
{
    outWhy_ = why.isEmpty() ? tr("你离开了课堂。") : why;
    if (!why.isEmpty() && !client_->TeacherSaid() && wasJoined_) {
        // Dropped: joined again as soon as the teacher's program answers.
        retry_->start();
        // Follows the timer's start, because ShowState() tells reconnecting from being out by
        // whether the timer is active.
        ShowState();
        return;
    }
    // Runs on their way go again on joining again.
    for (int row = 0; row < runs_->count(); ++row)
        if (QListWidgetItem *item = runs_->item(row); item->data(WaitingRole).toBool())
            Tell(item, tr("还没交上，重新加入后再交"), true);
    ShowState();
}

void PupilWindow::ShowState()
{
    const QString where = choice_.teacher.isEmpty() ? tr("课堂 %1").arg(choice_.classNumber)
                                                    : tr("%1 的课堂 %2").arg(choice_.teacher).arg(choice_.classNumber);
    switch (client_->Now()) {
    case ClassClient::State::Joining:
        state_->setText(tr("正在加入%1……").arg(where));
        break;
    case ClassClient::State::Joined:
        // One arg() call with both texts fills the places in a single pass, so a "%2" inside the
        // class's description is not filled in by the name.
        state_->setText(tr("已加入%1，名字：%2。每轮结束都会交给老师。").arg(where, client_->Name()));
        break;
    case ClassClient::State::Out:
        if (retry_->isActive()) {
            state_->setText(tr("和老师的连接断开了，正在重新连接%1……").arg(where));
            break;
        }
        // Number 0 is what a fresh Choice holds, so no class has been asked for yet; the same test
        // below hides 重新加入, as there is nothing to join again.
        state_->setText(choice_.classNumber == 0
                            ? tr("没有加入课堂。")
                            : tr("已经不在%1里：%2\n你的各轮还在这台电脑上，“复制各轮”仍然可以用。").arg(where, outWhy_));
        break;
    }
    // Both buttons hang on InClass(), so they are never shown together, and while reconnecting the
    // pupil can still leave.
    leave_->setVisible(InClass());
    rejoin_->setVisible(!InClass() && choice_.classNumber != 0);
}
