// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The course of a run, for the pictures of it: how often each sum of the
// dice came up, and each die's face counts as they stood after chosen throws
// (every throw early in the run, then fewer and fewer, about 2% further
// apart, so that a run of any length keeps a bounded, roughly log-spaced
// record). Recorded once per completed throw, where the tallies count it, so
// it always agrees with Tally and ThrowCount. No widgets here.

#include "core/module1.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Module1 {

class RunHistory {
public:
    static constexpr int Faces = 6;
    // Every throw up to here is recorded; after it, about every 2%.
    static constexpr std::int32_t EveryThrowUpTo = 200;
    // The most points a run can keep (a 99999-throw run keeps about 520):
    // with 148 bytes a point, at most 150 KiB, whatever the run's length.
    static constexpr int MaxPoints = 1024;

    using DieCounts = std::array<std::int32_t, Faces>;   // faces 1 to 6

    // The counts after one throw of the run.
    struct Point {
        std::int32_t throws = 0;
        std::array<DieCounts, MaxDice> counts{};   // [die slot][face - 1]
    };

    // A new run of dice (1 to MaxDice) of planned throws: nothing recorded.
    void Start(int dice, std::int32_t planned = 0);

    // One completed throw: faces[s] is the face (1 to 6) of die slot s, one
    // for each die of the run. Throws std::invalid_argument for a face out of
    // range or a wrong number of faces.
    void Record(std::span<const std::int32_t> faces);

    int Dice() const { return dice_; }
    // Which run this is: one more with every Start().
    std::uint64_t Run() const { return run_; }
    std::int32_t Throws() const { return throws_; }
    // The throws the run was started for (it may end sooner, cancelled).
    std::int32_t Planned() const { return planned_; }

    // How each die of the run is loaded (fair until told), and whether the
    // teacher keeps that from the class.
    void SetLoadings(const std::array<Loading::Die, MaxDice> &loadings, bool mystery);
    const Loading::Die &LoadingOf(int slot) const { return loadings_[std::size_t(std::clamp(slot, 0, MaxDice - 1))]; }
    bool Mystery() const { return mystery_; }
    const std::array<Loading::Die, MaxDice> &LoadingsOfRun() const { return loadings_; }

    // How many throws had total as the sum of their dice (0 outside Dice()
    // to 6 x Dice()).
    std::int32_t SumCount(int total) const;

    // The recorded points, in order of throws; the last one is always the
    // latest throw. Empty before the first throw.
    std::span<const Point> Points() const { return points_; }

    // The face (1 to 6) of die slot at throw (0 to Throws() - 1): every
    // throw is kept for "复制每次抛掷", its faces packed into two bytes (a
    // number in base 6), 200 KB for the longest run.
    int FaceAt(std::int32_t throwIndex, int slot) const;

    // Puts it back as at process start.
    void Reset() { Start(1); }

private:
    bool Scheduled(std::int32_t throws) const;

    std::uint64_t run_ = 0;
    int dice_ = 1;
    std::int32_t planned_ = 0;
    std::array<Loading::Die, MaxDice> loadings_{};
    bool mystery_ = false;
    std::int32_t throws_ = 0;
    std::array<std::int32_t, MaxDice * Faces + 1> sums_{};
    Point current_;
    std::vector<Point> points_;
    std::vector<std::uint16_t> packed_;
    bool lastIsScheduled_ = true;
    std::int32_t nextScheduled_ = 1;
};

extern RunHistory History;

} // namespace Module1
