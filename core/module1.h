// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The run state shared by the main window and the throwing window, and the
// rules that turn it into what the user sees. No widgets here: the windows read
// and write this state directly and call these rules.

#include "core/loading.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace Module1 {

// The most dice a run can have; the list offers 1 to this.
inline constexpr int MaxDice = 6;
// The most throws a run can have: as many digits as the throw count field
// takes, all nines.
inline constexpr int MaxThrowDigits = 5;
inline constexpr std::int32_t MaxThrows = [] {
    std::int32_t most = 0;
    for (int d = 0; d < MaxThrowDigits; ++d)
        most = 10 * most + 9;
    return most;
}();

// Number of dice in the run, 1 to MaxDice.
extern std::int32_t DiceCount;
// Before a run: the throws asked for. From the moment the throwing window loads:
// the throws completed so far, which is the divisor of every percentage.
extern std::int32_t ThrowCount;
// 1-based number of the die whose results the table shows.
extern std::int32_t CurrentDie;

// How fast a run throws, chosen by the teacher for the time the program runs
// (never stored): the design's ten throws a second at every start, a hundred
// a second, or the rest of the run at once (in slices that keep the windows
// answering).
enum class Speed { Standard, Fast, Instant };
extern Speed ThrowSpeed;

// The one list of the speeds, in the order the menus show them: each its
// name (the menu actions are "Speed" and it: "SpeedStandard"...), the
// throwing window's tick in milliseconds (0: a slice of throws as soon as
// the windows have had their events) and the menus' words for it. A speed
// added here is in the menu and the chart's list at once.
struct SpeedEntry {
    Speed speed;
    const char *name;
    int tickMilliseconds;
    const char *text;   // translated by SpeedText()
};
inline constexpr std::array<SpeedEntry, 3> Speeds{{
    {Speed::Standard, "Standard", 100, QT_TRANSLATE_NOOP("Module1", "标准（每秒 10 次）")},   // the design's
    {Speed::Fast, "Fast", 10, QT_TRANSLATE_NOOP("Module1", "快（每秒 100 次）")},
    {Speed::Instant, "Instant", 0, QT_TRANSLATE_NOOP("Module1", "立即完成")},
}};
const SpeedEntry &EntryOf(Speed speed);
int TickMilliseconds(Speed speed);
QString SpeedText(Speed speed);

// Each die of the next run, fair or loaded as the teacher set it (never
// stored); a run takes them when it starts. With MysteryDice the chart shows
// nothing of which die is loaded until the teacher reveals it.
extern std::array<Loading::Die, MaxDice> DiceLoadings;
extern bool MysteryDice;
// Whether the loaded die was chosen at random (Loading::RandomSecret) and has
// not been revealed: then nothing shows which it is, the dice settings
// neither. SecretDice is how many dice it is hidden among; a run of another
// number moves it (FitSecretDie) so that it is thrown.
extern bool SecretDie;
extern int SecretDice;
// Before a run of DiceCount dice: the secret die moved among them where it
// was hidden among another number (Loading::SecretDieAmong, from seed), its
// loading the same. Nothing without a secret die.
void FitSecretDie(std::uint64_t seed);

// The 7 x 7 table of counters, indexed (face, die slot), both 0 to 6.
// Only faces 1 to 6 and slots 0 to 5 are ever counted; row 0 and slot 6 stay 0.
// Any index outside 0..6 throws std::out_of_range; an increment past the
// 32-bit range throws std::overflow_error.
class TallyTable {
public:
    static constexpr int Size = 7;

    std::int32_t operator()(int face, int slot) const;
    void Increment(int face, int slot);
    void Clear();

private:
    static int Index(int face, int slot);
    std::array<std::int32_t, Size * Size> counters_{};
};

extern TallyTable Tally;

// Adds one to a counter; throws std::overflow_error instead of wrapping.
void Increment(std::int32_t &counter);

// Throws one die: reseeds from the time of day, draws r uniform in [0, 1) and
// returns floor(r * 6 + 1), a face 1 to 6.
int DrawFace();
// The r of a draw alone, reseeded as DrawFace reseeds: what a loaded die
// (core/loading.h) turns into its face.
float DrawUniform();

// The text of a percentage cell: count / throws, truncated (never rounded) to
// one decimal place, shortest decimal form, then "%": 7 of 40 is "17.5%",
// 2 of 3 is "66.6%". Empty when throws is not positive, so nothing is divided by 0.
QString PercentText(std::int32_t count, std::int32_t throws);

// The text of a count cell: a plain decimal integer.
QString CountText(std::int32_t count);

// "骰子数目为：2 枚   各抛掷次数为：40次" for 2 dice and 40 throws.
QString SummaryText(std::int32_t dice, std::int32_t throws);

// Puts the run state back as it is at process start (the run history and
// the kept runs too).
void Reset();

// Seams for tests: the clock that seeds each draw (nanoseconds of the time of
// day) and the uniform source that turns a seed into r in [0, 1).
// Passing an empty function restores the real one.
namespace Seams {
using Clock = std::function<std::uint64_t()>;
using Uniform = std::function<float(std::uint64_t seed)>;
void SetClock(Clock clock);
void SetUniform(Uniform uniform);
// The real pieces, so tests can combine a fake clock with the real uniform source.
std::uint64_t SystemClock();
float MixedUniform(std::uint64_t seed);
} // namespace Seams

} // namespace Module1
