// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Runs as the tests and benchmarks drive them through the windows: a run
// window whose ticks the test delivers one by one, and answers to the modal
// windows that Start opens (with, from state.h, runs put straight into the
// shared state and faces drawn from a script).

#include "tests/support/state.h"

#include <QMessageBox>
#include <QString>

#include <functional>

class Form1;
class Form2;
class QPushButton;
class QTimer;

namespace RunFixture {

// What a modal window opened by an action showed.
struct ModalSeen {
    // The message box, if one opened.
    bool shown = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    Qt::TextFormat format = Qt::AutoText;
    // The throwing window, if one opened: the run it was opened for.
    bool runOpened = false;
    int runDice = 0;
    int runTarget = 0;
};

// Runs action and answers the modal window that it may open: a message box
// with OK, a throwing window with Cancel before any throw.
ModalSeen AnswerModal(const std::function<void()> &action);

// Presses Start on the main window (with press, or by a plain click) and,
// once the throwing window is open, hands it to drive, which must see to it
// that the run ends. Returns whether a throwing window opened.
bool DuringRun(Form1 &main, const std::function<void(Form2 &)> &drive,
               const std::function<void(QPushButton *)> &press = {});

// A timer interval so long that a run window's timer never fires by itself.
constexpr int DrivenInterval = 3600 * 1000;

// The run window's timer.
QTimer *RunTimer(const Form2 &form);

// Slows a run window's timer to DrivenInterval, so that only the test's own
// ticks (Tick) throw.
void SlowDown(Form2 &form);

// Presses the throw button of a run window with its timer slowed down: the
// test then delivers every tick with Tick().
void StartDrivenRun(Form2 &form);

// One tick of a running run window, delivered as its timer's own event.
void Tick(Form2 &form);

} // namespace RunFixture
