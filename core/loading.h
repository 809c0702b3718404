// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Loaded dice, chosen by the teacher for the time the program runs and never
// stored: each die of a run fair (the design's DrawFace) or loaded, with a
// weight for each face. A loaded die draws the same 24-bit r as a fair one
// and turns it into a face through the cumulative weights, in whole steps of
// 2^-24, so that every face gets exactly its share of the 2^24 values of r,
// to within one value.

#include <QString>

#include <array>
#include <cstdint>

namespace Loading {

inline constexpr double MaxWeight = 1000;
inline constexpr std::array<double, 5> Factors{1.1, 1.25, 1.5, 2.0, 3.0};

struct Die {
    std::array<double, 6> weights{1, 1, 1, 1, 1, 1};   // faces 1 to 6

    bool Fair() const;
    // Weights that can be drawn from: each from 0 to MaxWeight, one above 0.
    bool Valid() const;
    // The chance of face (1 to 6): its weight over all of them.
    double Chance(int face) const;
    bool operator==(const Die &) const = default;
};

// A die whose one face comes up factor times as often as each of the others.
Die OneFace(int face, double factor);

// Of the 2^24 values k of r = k / 2^24, those below Bounds(die)[f - 1] and
// from Bounds(die)[f - 2] up give face f: the cumulative weights rounded to
// whole values.
std::array<std::uint32_t, 6> Bounds(const Die &die);

// The face of r (0 <= r < 1, a multiple of 2^-24) for a die with bounds.
int FaceOf(float r, const std::array<std::uint32_t, 6> &bounds);

// Throws a loaded die: DrawUniform(), then FaceOf.
int Draw(const std::array<std::uint32_t, 6> &bounds);

// A face's chance exactly, "2/7（28.57%）", the fraction alone, "2/7", and
// all six's, "点数1：1/7（14.29%）；...".
QString ChanceText(const Die &die, int face);
QString FractionText(const Die &die, int face);
QString ChancesText(const Die &die);

// How a loaded die differs from a fair one, in one clause for a class:
// "点数6的机会是其他点数的 2 倍（2/7，公平的骰子是 1/6）", faces loaded alike
// together ("点数5和6的机会各是…"), the faces beside the most common weight
// (held by at least three faces) told against it; a die with no such
// weight has its six chances told (ChancesText).
QString LoadingSentence(const Die &die);

// A die loaded at random for a class to find: which of dice dice (0-based),
// and its loading, one face of six made one of SecretFactors as likely as
// each other face, every choice alike likely, all from seed.
inline constexpr std::array<double, 4> SecretFactors{1.25, 1.5, 2.0, 3.0};
struct Secret {
    int die = 0;
    Die loading;
};
Secret RandomSecret(std::uint64_t seed, int dice);

// The secret die (0-based) when a run throws to dice where it was hidden
// among from: so that it is always thrown, and each of the to dice alike
// likely. Fewer dice: the same die while it is still thrown, else one of
// them at random; more: the same die with the chance from / to, else one of
// the new ones at random. The same number: the same die.
int SecretDieAmong(int die, int from, int to, std::uint64_t seed);

// The one face (1 to 6) loaded against five alike, as "一个点数做了手脚" makes
// it; 0 for any other die.
int OddFace(const Die &die);

} // namespace Loading
