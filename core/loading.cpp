// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/loading.h"

#include "core/module1.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <random>
#include <vector>

namespace {
// The texts of the loadings, for translators (Qt's tr()).
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Loading)
};

// A double holds each multiple of 2^-24 below 1 and its product with this factor exactly, so going
// from r to its whole value k loses nothing.
constexpr double Values = 16777216.0;   // 2^24 values of r
} // namespace

namespace Loading {

bool Die::Fair() const
{
    // Equal weights of any size count as fair, six 2s as much as six 1s. The test above zero keeps
    // a die of six zeros from passing as fair.
    return std::all_of(weights.begin(), weights.end(), [&](double w) { return w == weights[0]; })
        && weights[0] > 0;
}

bool Die::Valid() const
{
    bool positive = false;
    for (const double w : weights) {
        if (!(w >= 0 && w <= MaxWeight))   // NaN too
            return false;
        positive = positive || w > 0;
    }
    return positive;
}

double Die::Chance(int face) const
{
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    return face >= 1 && face <= 6 && total > 0 ? weights[std::size_t(face - 1)] / total : 0.0;
}

Die OneFace(int face, double factor)
{
    Die die;
    // Any other face number leaves all six weights at 1, a fair die.
    if (face >= 1 && face <= 6)
        die.weights[std::size_t(face - 1)] = factor;
    return die;
}

std::array<std::uint32_t, 6> Bounds(const Die &die)
{
    std::array<std::uint32_t, 6> bounds{};
    const double total = std::accumulate(die.weights.begin(), die.weights.end(), 0.0);
    double sum = 0;
    for (std::size_t f = 0; f < 6; ++f) {
        sum += die.weights[f];
        // Rounding the running sum, not each weight, keeps rounding errors from adding up from
        // face to face. With weights 1, 1, 1, 1, 1, 2 the first bound is 2^24 / 7, rounded to
        // 2396745, and the second 4793490. The die must be Valid: with a total of zero this would
        // divide zero by zero.
        bounds[f] = std::uint32_t(std::llround(sum / total * Values));
    }
    bounds[5] = std::uint32_t(Values);   // every r has a face
    return bounds;
}

int FaceOf(float r, const std::array<std::uint32_t, 6> &bounds)
{
    const auto k = std::uint32_t(double(r) * Values);
    // The first bound above k wins. A face of weight 0 has the same bound as the face before it
    // (or 0 for face 1), so the strict comparison never picks it.
    for (int f = 0; f < 6; ++f)
        if (k < bounds[std::size_t(f)])
            return f + 1;
    return 6;
}

int Draw(const std::array<std::uint32_t, 6> &bounds)
{
    return FaceOf(Module1::DrawUniform(), bounds);
}

QString FractionText(const Die &die, int face)
{
    // Weights of up to two decimals (what the dialog takes) as whole
    // hundredths: the chance exactly, as a fraction in lowest terms.
    std::int64_t total = 0;
    for (const double w : die.weights)
        total += std::llround(w * 100);
    // A face outside 1 to 6 is read as the nearest one here, whereas Chance() gives 0 for it.
    const std::int64_t part = std::llround(die.weights[std::size_t(std::clamp(face, 1, 6) - 1)] * 100);
    if (part == 0)   // a face that never comes up: "0", not "0/1"
        return QStringLiteral("0");
    // With face 6 at 1.25 and the others at 1, part is 125 and total 625; their common divisor 125
    // gives "1/5".
    const std::int64_t common = std::max<std::int64_t>(1, std::gcd(part, total));
    return QStringLiteral("%1/%2").arg(part / common).arg(total / common);
}

QString ChanceText(const Die &die, int face)
{
    if (die.Chance(face) == 0)
        return Words::tr("0（0%）");
    return Words::tr("%1（%2%）").arg(FractionText(die, face)).arg(die.Chance(face) * 100, 0, 'f', 2);
}

QString ChancesText(const Die &die)
{
    QStringList faces;
    for (int f = 1; f <= 6; ++f)
        faces << Words::tr("点数%1：%2").arg(f).arg(ChanceText(die, f));
    return faces.join(Words::tr("；"));
}

QString LoadingSentence(const Die &die)
{
    // The weight most faces share: "the others".
    std::map<std::int64_t, std::vector<int>> faces;   // by weight in hundredths
    for (int f = 1; f <= 6; ++f)
        faces[std::llround(die.weights[std::size_t(f - 1)] * 100)].push_back(f);
    // On a tie the first, lighter group is taken: with weights 1, 1, 1, 2, 2, 2, faces 4 to 6 are
    // told as twice as likely as the others.
    const auto common = std::max_element(faces.begin(), faces.end(),
                                         [](const auto &a, const auto &b) { return a.second.size() < b.second.size(); });
    // A common weight of zero cannot serve as the reference, since the ratio below divides by it.
    if (common->second.size() < 3 || common->first == 0)
        return Words::tr("各点数的机会是 %1").arg(ChancesText(die));
    QStringList parts;
    for (const auto &[weight, group] : faces) {
        // A fair die has this one group only, so nothing is added and the sentence comes out
        // empty.
        if (weight == common->first)
            continue;
        QStringList names;
        for (const int f : group)
            names << QString::number(f);
        const QString which = names.size() == 1
            ? names.front()
            : QStringList(names.mid(0, names.size() - 1)).join(Words::tr("、")) + Words::tr("和") + names.back();
        const QString chance = Words::tr("%1，公平的骰子是 1/6").arg(FractionText(die, group.front()));
        if (weight == 0)
            parts << Words::tr("点数%1从不出现").arg(which);
        else
            parts << Words::tr("点数%1的机会%2是其他点数的 %3 倍（%4）")
                         .arg(which, group.size() > 1 ? Words::tr("各") : QString(),
                              QString::number(double(weight) / double(common->first), 'g', 3), chance);
    }
    return parts.join(Words::tr("，"));
}

Secret RandomSecret(std::uint64_t seed, int dice)
{
    // The three draws share one generator, so their order is part of what a seed means: swapping
    // them would give another secret for the same seed.
    std::mt19937_64 random(seed);
    Secret secret;
    secret.die = std::uniform_int_distribution<int>(0, std::max(1, dice) - 1)(random);
    const int face = std::uniform_int_distribution<int>(1, 6)(random);
    const auto factor = std::uniform_int_distribution<std::size_t>(0, SecretFactors.size() - 1)(random);
    secret.loading = OneFace(face, SecretFactors[factor]);
    return secret;
}

int SecretDieAmong(int die, int from, int to, std::uint64_t seed)
{
    from = std::max(1, from);
    to = std::max(1, to);
    std::mt19937_64 random(seed);
    // From 4 dice to 2, die 0 stays with chance 1/4 and gains half of the 2/4 that fall away: 1/2,
    // like die 1.
    if (to < from)
        return die < to ? die : std::uniform_int_distribution<int>(0, to - 1)(random);
    // From 2 dice to 3, a draw of 0 to 2 reaches 2 with chance 1/3 and moves the secret to the new
    // die; the old two keep 1/3 each.
    if (to > from && std::uniform_int_distribution<int>(0, to - 1)(random) >= from)
        return std::uniform_int_distribution<int>(from, to - 1)(random);
    return die;
}

int OddFace(const Die &die)
{
    // The one face whose weight differs from the other five, which agree.
    for (int f = 1; f <= 6; ++f) {
        bool othersAlike = true;
        double other = -1;
        for (int g = 1; g <= 6; ++g) {
            if (g == f)
                continue;
            const double w = die.weights[std::size_t(g - 1)];
            othersAlike = othersAlike && (other < 0 || w == other);
            other = w;
        }
        // Requiring the five to weigh more than zero leaves out a die that shows one face only; it
        // gives 0.
        if (othersAlike && other > 0 && die.weights[std::size_t(f - 1)] != other)
            return f;
    }
    return 0;
}

} // namespace Loading
