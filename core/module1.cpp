// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/module1.h"

#include "core/runhistory.h"
#include "core/runrecord.h"


#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <QCoreApplication>

namespace {
// The texts of the results' summary line, for translators (Qt's tr()).
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Module1)
};
} // namespace

namespace Module1 {

std::int32_t DiceCount = 1;
std::int32_t ThrowCount = 0;
std::int32_t CurrentDie = 1;
TallyTable Tally;

int TallyTable::Index(int face, int slot)
{
    if (face < 0 || face >= Size || slot < 0 || slot >= Size)
        throw std::out_of_range("Tally index (" + std::to_string(face) + ", "
                                + std::to_string(slot) + ") outside 0..6");
    return face * Size + slot;
}

std::int32_t TallyTable::operator()(int face, int slot) const
{
    return counters_[Index(face, slot)];
}

void TallyTable::Increment(int face, int slot)
{
    Module1::Increment(counters_[Index(face, slot)]);
}

void TallyTable::Clear()
{
    counters_.fill(0);
}

void Increment(std::int32_t &counter)
{
    if (counter == std::numeric_limits<std::int32_t>::max())
        throw std::overflow_error("counter would pass the 32-bit range");
    ++counter;
}

namespace {

Seams::Clock clock_;
Seams::Uniform uniform_;
std::uint64_t drawNumber_ = 0;

// SplitMix64's finaliser: a bijection on 64 bits that spreads every input bit
// over the whole word.
std::uint64_t Mix64(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

namespace Seams {

void SetClock(Clock clock) { clock_ = std::move(clock); }
void SetUniform(Uniform uniform) { uniform_ = std::move(uniform); }

std::uint64_t SystemClock()
{
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count());
}

float MixedUniform(std::uint64_t seed)
{
    // The top 24 bits give every float k / 2^24 in [0, 1) exactly.
    return static_cast<float>(Mix64(seed) >> 40) * 0x1.0p-24f;
}

} // namespace Seams

float DrawUniform()
{
    // A fresh seed for every draw. The clock alone would repeat within one tick
    // (several dice would then show the same face), so each draw also adds its
    // own step of a Weyl sequence: two draws never share a seed, even when the
    // clock has not moved.
    const std::uint64_t now = clock_ ? clock_() : Seams::SystemClock();
    const std::uint64_t seed = now + ++drawNumber_ * 0x9E3779B97F4A7C15ULL;
    return uniform_ ? uniform_(seed) : Seams::MixedUniform(seed);
}

int DrawFace()
{
    const float r = DrawUniform();
    // In double precision r * 6 + 1 is exact for every float r, so the largest
    // r below 1 still gives 6. The value is at least 1, where converting to
    // int (which truncates) is the floor, without a call into the maths library.
    return static_cast<int>(static_cast<double>(r) * 6.0 + 1.0);
}

QString PercentText(std::int32_t count, std::int32_t throws)
{
    if (throws <= 0)
        return {};
    double q = static_cast<double>(count) / static_cast<double>(throws);
    q = q * 1000.0;
    q = std::floor(q);
    q = q / 10.0;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, q, std::chars_format::fixed);
    return QString::fromLatin1(buffer, result.ptr - buffer) + QLatin1Char('%');
}

QString CountText(std::int32_t count)
{
    return QString::number(count);
}

QString SummaryText(std::int32_t dice, std::int32_t throws)
{
    return Words::tr("骰子数目为：%1 枚   各抛掷次数为：%2次")
        .arg(dice)
        .arg(throws);
}

Speed ThrowSpeed = Speed::Standard;
std::array<Loading::Die, MaxDice> DiceLoadings{};
bool MysteryDice = false;
bool SecretDie = false;
int SecretDice = 1;

void FitSecretDie(std::uint64_t seed)
{
    if (!SecretDie || SecretDice == DiceCount)
        return;
    int die = 0;
    for (int s = 0; s < MaxDice; ++s)
        if (!DiceLoadings[std::size_t(s)].Fair())
            die = s;
    const Loading::Die loading = DiceLoadings[std::size_t(die)];
    DiceLoadings = {};
    DiceLoadings[std::size_t(Loading::SecretDieAmong(die, SecretDice, DiceCount, seed))] = loading;
    SecretDice = DiceCount;
}

const SpeedEntry &EntryOf(Speed speed)
{
    for (const SpeedEntry &entry : Speeds)
        if (entry.speed == speed)
            return entry;
    return Speeds.front();
}

int TickMilliseconds(Speed speed)
{
    return EntryOf(speed).tickMilliseconds;
}

QString SpeedText(Speed speed)
{
    return Words::tr(EntryOf(speed).text);
}

void Reset()
{
    ThrowSpeed = Speed::Standard;
    DiceLoadings = {};
    MysteryDice = false;
    SecretDie = false;
    SecretDice = 1;
    DiceCount = 1;
    ThrowCount = 0;
    CurrentDie = 1;
    Tally.Clear();
    History.Reset();
    Runs.Clear();
}

} // namespace Module1
