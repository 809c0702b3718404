// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/run.h"

#include "tests/support/controls.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace RunFixture {

void LoadRun(int dice, int throws, const std::vector<DieCounts> &counts)
{
    using namespace Module1;
    DiceCount = dice;
    ThrowCount = throws;
    CurrentDie = 1;
    Tally.Clear();
    for (int slot = 0; slot < int(counts.size()); ++slot)
        for (int face = 1; face <= 6; ++face)
            for (int i = 0; i < counts[slot][face - 1]; ++i)
                Tally.Increment(face, slot);
}

void RepeatableDraws()
{
    Module1::Seams::SetUniform([seed = std::uint64_t{20270101}](std::uint64_t) mutable {
        return Module1::Seams::MixedUniform(seed += 0x9E3779B97F4A7C15ULL);
    });
}

ModalSeen AnswerModal(const std::function<void()> &action)
{
    ModalSeen seen;
    QTimer::singleShot(0, qApp, [&seen] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen.shown = true;
            seen.text = box->text();
            seen.title = box->windowTitle();
            seen.icon = box->icon();
            seen.buttons = box->buttons().size();
            box->button(QMessageBox::Ok)->click();
        } else if (auto *run = qobject_cast<Form2 *>(modal)) {
            seen.runOpened = true;
            seen.runDice = Module1::DiceCount;
            seen.runTarget = run->Target();
            Controls::Find<QPushButton>(run, "Command1")->click();
        }
    });
    action();
    QCoreApplication::processEvents();
    return seen;
}

bool DuringRun(Form1 &main, const std::function<void(Form2 &)> &drive,
               const std::function<void(QPushButton *)> &press)
{
    bool opened = false;
    QTimer::singleShot(0, qApp, [&] {
        auto *run = qobject_cast<Form2 *>(QApplication::activeModalWidget());
        if (!run)
            return;
        opened = true;
        drive(*run);
    });
    auto *start = Controls::Find<QPushButton>(&main, "Command3");
    if (press)
        press(start);
    else
        start->click();
    return opened;
}

ScriptedDice::ScriptedDice(std::vector<int> faces) : faces_(std::move(faces))
{
    Module1::Seams::SetClock([this] {
        if (beforeDraw)
            beforeDraw(draws_);
        return std::uint64_t{0};
    });
    Module1::Seams::SetUniform([this](std::uint64_t) {
        const int face = faces_[std::size_t(draws_) % faces_.size()];
        ++draws_;
        return (float(face) - 0.5f) / 6.0f;
    });
}

ScriptedDice::~ScriptedDice()
{
    Module1::Seams::SetClock({});
    Module1::Seams::SetUniform({});
}

QTimer *RunTimer(const Form2 &form)
{
    return Controls::Find<QTimer>(&form, "Timer1");
}

void SlowDown(Form2 &form)
{
    RunTimer(form)->setInterval(DrivenInterval);
}

void StartDrivenRun(Form2 &form)
{
    SlowDown(form);
    Controls::Find<QPushButton>(&form, "Command2")->click();
}

void Tick(Form2 &form)
{
    QTimer *timer = RunTimer(form);
    if (!timer->isActive())
        qFatal("tick on a stopped timer");
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

QString PupilCopy(const QString &name, int runs, int throws, const QString &sep)
{
    QStringList header{QStringLiteral("轮次"), QStringLiteral("骰子数目"), QStringLiteral("骰子"), QStringLiteral("抛掷次数")};
    for (int f = 1; f <= 6; ++f)
        header << QStringLiteral("点数%1").arg(f);
    header << QStringLiteral("骰子设置");
    QString text;
    if (!name.isEmpty())
        text += QStringLiteral("名字") + sep + name + QLatin1Char('\n');
    text += header.join(sep) + QLatin1Char('\n');
    for (int r = 1; r <= runs; ++r) {
        QStringList row{QString::number(r), QStringLiteral("1"), QStringLiteral("1"), QString::number(throws)};
        for (int f = 0; f < 6; ++f)
            row << QString::number(f == r % 6 ? throws : 0);
        row << QStringLiteral("公平");
        text += row.join(sep) + QLatin1Char('\n');
    }
    return text;
}

} // namespace RunFixture
