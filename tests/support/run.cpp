// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/run.h"

#include "tests/support/controls.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace RunFixture {

ModalSeen AnswerModal(const std::function<void()> &action)
{
    ModalSeen seen;
    // Queued before action runs, because action blocks while a modal window is open: the timer
    // then fires inside that window's event loop.
    QTimer::singleShot(0, qApp, [&seen] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen.shown = true;
            seen.text = box->text();
            seen.title = box->windowTitle();
            seen.icon = box->icon();
            seen.buttons = box->buttons().size();
            seen.format = box->textFormat();
            // Everything is read before the click, which closes the box and lets action return.
            box->button(QMessageBox::Ok)->click();
        } else if (auto *run = qobject_cast<Form2 *>(modal)) {
            seen.runOpened = true;
            seen.runDice = Module1::DiceCount;
            seen.runTarget = run->Target();
            Controls::Find<QPushButton>(run, "Command1")->click();
        }
    });
    action();
    // If no modal window opened, the timer is still waiting. It has to fire here, while seen
    // exists, and then finds no window to answer.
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
        // Runs inside the press or click below, nested in the throwing window's event loop, so
        // opened is settled by the time that call returns.
        drive(*run);
    });
    auto *start = Controls::Find<QPushButton>(&main, "Command3");
    if (press)
        press(start);
    else
        start->click();
    return opened;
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
    // Slowed before the click, so that no tick of the timer's own can slip in ahead of the test's.
    SlowDown(form);
    Controls::Find<QPushButton>(&form, "Command2")->click();
}

void Tick(Form2 &form)
{
    QTimer *timer = RunTimer(form);
    if (!timer->isActive())
        qFatal("tick on a stopped timer");
    // QTimer reacts only to an event with its own id. sendEvent delivers it directly, so the work
    // of the tick is done when this returns.
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

} // namespace RunFixture
