// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/runhistory.h"

#include "core/module1.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Module1 {

// Keeps one run, throw by throw, in a single shared object. Start() clears the last run and sets
// dice_, which decides how many faces Record() accepts and how packed_ is read back. SetLoadings()
// has to follow Start(), which resets the loadings.
RunHistory History;

void RunHistory::Start(int dice, std::int32_t planned)
{
    // Reset() raises this too, so a run number is not reused after it.
    ++run_;
    dice_ = std::clamp(dice, 1, MaxDice);
    planned_ = std::max<std::int32_t>(0, planned);
    loadings_ = {};
    mystery_ = false;
    throws_ = 0;
    sums_.fill(0);
    current_ = Point{};
    points_.clear();
    points_.reserve(64);
    packed_.clear();
    // clear() alone keeps the capacity; this asks for the previous run's memory back before
    // reserving for the new one.
    packed_.shrink_to_fit();
    packed_.reserve(std::size_t(std::min<std::int32_t>(planned_, MaxThrows)));
    lastIsScheduled_ = true;
    nextScheduled_ = 1;
}

bool RunHistory::Scheduled(std::int32_t throws) const
{
    return throws >= nextScheduled_;
}

void RunHistory::Record(std::span<const std::int32_t> faces)
{
    // Both checks come before any write, so a rejected throw leaves the history unchanged.
    if (int(faces.size()) != dice_)
        throw std::invalid_argument("a throw has one face for each die");
    for (const std::int32_t face : faces)
        if (face < 1 || face > Faces)
            throw std::invalid_argument("a face is 1 to 6");
    int total = 0;
    std::uint32_t packed = 0;
    // Going from the last slot down leaves slot 0 as the lowest base-6 digit: faces 3 and 5 pack
    // as 4 * 6 + 2 = 26.
    for (int s = dice_ - 1; s >= 0; --s) {
        Increment(current_.counts[s][faces[s] - 1]);
        total += faces[s];
        packed = packed * Faces + std::uint32_t(faces[s] - 1);   // 6^6 - 1 fits 16 bits
    }
    packed_.push_back(std::uint16_t(packed));
    Increment(sums_[total]);
    Increment(throws_);
    current_.throws = throws_;

    // The latest throw is always the last point: it replaces a last point
    // that was only there for being the latest.
    const bool scheduled = Scheduled(throws_) && int(points_.size()) < MaxPoints - 1;
    // Scheduling stops one short of MaxPoints, leaving room for a last point that each later throw
    // overwrites.
    if (!points_.empty() && !lastIsScheduled_)
        points_.back() = current_;
    else
        points_.push_back(current_);
    lastIsScheduled_ = scheduled;
    if (scheduled) {
        // Throw 204 schedules 209, as 208.08 rounds up.
        nextScheduled_ = throws_ < EveryThrowUpTo
            ? throws_ + 1
            : std::max<std::int32_t>(throws_ + 1, std::int32_t(std::ceil(throws_ * 1.02)));
    }
}

int RunHistory::FaceAt(std::int32_t throwIndex, int slot) const
{
    if (throwIndex < 0 || std::size_t(throwIndex) >= packed_.size() || slot < 0 || slot >= dice_)
        return 0;
    std::uint32_t packed = packed_[std::size_t(throwIndex)];
    for (int s = 0; s < slot; ++s)
        packed /= Faces;
    // For 26, slot 0 gives 26 % 6 + 1 = 3; slot 1 divides once and gives 5.
    return int(packed % Faces) + 1;
}

std::int32_t RunHistory::SumCount(int total) const
{
    return total >= dice_ && total <= Faces * dice_ ? sums_[total] : 0;
}

void RunHistory::SetLoadings(const std::array<Loading::Die, MaxDice> &loadings, bool mystery)
{
    loadings_ = loadings;
    mystery_ = mystery;
}

} // namespace Module1
