// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Runs as the tests and benchmarks drive them: a finished run put straight
// into the shared state, faces drawn from a script, a run window whose ticks
// the test delivers one by one, and answers to the modal windows that Start
// opens.

#include "core/module1.h"
#include "core/runhistory.h"

#include <QMessageBox>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class Form1;
class Form2;
class QPushButton;
class QTimer;

namespace RunFixture {

// Counts of faces 1 to 6 of one die.
using DieCounts = std::array<int, 6>;

// Puts a finished run into the shared state as the throwing window leaves it:
// counts[slot] for the dice 1, 2, ...
void LoadRun(int dice, int throws, const std::vector<DieCounts> &counts);

// Records a run of dice into the history throw by throw, as a run records
// it: faces(t, s) is die slot s's face (1 to 6) at throw t.
template <typename Faces>
void RecordRun(int dice, std::int32_t throws, Faces faces)
{
    Module1::History.Start(dice, throws);
    std::vector<std::int32_t> one(static_cast<std::size_t>(dice));
    for (std::int32_t t = 0; t < throws; ++t) {
        for (int s = 0; s < dice; ++s)
            one[std::size_t(s)] = faces(t, s);
        Module1::History.Record(one);
    }
}

// Makes the program's draws repeat from one run of a test to the next: each
// draw is still the program's own mix of a seed, but the seeds count up from
// one figure, starting again at every call, instead of following the clock.
// A check on simulated fair runs, allowed 3 standard errors, then fails for a
// fault and reproducibly, not for one sample in a few hundred.
void RepeatableDraws();

// A pupil's copy of "复制各轮": its name line when named, the header, and
// runs 1, 2, ... of one die of throws, each all on face (run % 6) + 1; sep
// stands between the cells.
QString PupilCopy(const QString &name, int runs, int throws, const QString &sep = QStringLiteral("\t"));

// What a modal window opened by an action showed.
struct ModalSeen {
    // The message box, if one opened.
    bool shown = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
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

// Makes every face drawn come from a script, in turn and round again, for as
// long as it lives. beforeDraw, if set, runs just before each draw with the
// draw's number (0-based): in a tick that is right before the yield of that die.
class ScriptedDice {
public:
    explicit ScriptedDice(std::vector<int> faces);
    ~ScriptedDice();
    ScriptedDice(const ScriptedDice &) = delete;
    ScriptedDice &operator=(const ScriptedDice &) = delete;

    int draws() const { return draws_; }
    std::function<void(int draw)> beforeDraw;

private:
    std::vector<int> faces_;
    int draws_ = 0;
};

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
