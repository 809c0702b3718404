// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Runs in the shared state alone, for tests of the program's core that take
// in no window: a finished run put straight into the shared state, a run
// recorded into the history, a pupil's copied runs, and draws that repeat
// from one run of a test to the next or follow a script.

#include "core/module1.h"
#include "core/runhistory.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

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

// Puts a finished run of one die into the history and the tallies alike, as
// the throwing window records it: counts[f] throws of face f + 1.
void RecordOneDie(const DieCounts &counts);

// Puts a finished run of two dice into the history and the tallies: each
// pair is one throw (die 1, die 2).
void RecordTwoDice(const std::vector<std::array<std::int32_t, 2>> &throws);

// Makes the program's draws repeat from one run of a test to the next: each
// draw is still the program's own mix of a seed, but the seeds count up from
// one figure, starting again at every call, instead of following the clock.
// A check on simulated fair runs, allowed 3 standard errors, then fails for a
// fault and reproducibly, not for one sample in a few hundred.
void RepeatableDraws();

// The shared state as the program starts: draws from the clock again, no run.
void StartState();

// A pupil's copy of "复制各轮": its name line when named, the header, and
// runs 1, 2, ... of one die of throws, each all on face (run % 6) + 1; sep
// stands between the cells.
QString PupilCopy(const QString &name, int runs, int throws, const QString &sep = QStringLiteral("\t"));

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

} // namespace RunFixture
