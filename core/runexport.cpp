// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/runexport.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {
// The texts of the copied results, for translators (Qt's tr()).
struct Words {
    // Gives this plain struct a static tr() with the context "RunExport", so the free functions
    // below can translate without a QObject.
    Q_DECLARE_TR_FUNCTIONS(RunExport)
};
} // namespace

namespace Module1 {

QString RunAsTabSeparatedText(std::int32_t dice, std::int32_t throws, const TallyTable &tally,
                              const RunHistory *history)
{
    if (throws <= 0)
        return QString();
    const QLatin1Char tab('\t');
    QStringList lines;
    QStringList header{Words::tr("点数")};
    for (int face = 1; face <= 7; ++face)
        header << QString::number(face);
    lines << header.join(tab);
    // Keeps slot within the table and turns a negative dice into no die rows; the summary and the
    // history check below still use dice unclamped.
    const int usedSlots = std::clamp<std::int32_t>(dice, 0, TallyTable::Size - 1);
    for (int slot = 0; slot < usedSlots; ++slot) {
        const QString die = Words::tr("骰子%1 ").arg(slot + 1);
        QStringList counts{die + Words::tr("频数")};
        QStringList percents{die + Words::tr("频率")};
        for (int face = 1; face <= 6; ++face) {
            counts << CountText(tally(face, slot));
            percents << PercentText(tally(face, slot), throws);
        }
        // The loop stops at face 6, so the seventh face's cells are filled in here, keeping both
        // rows as wide as the header.
        counts << QStringLiteral("0");
        percents << QStringLiteral("0%");
        lines << counts.join(tab) << percents.join(tab);
    }
    lines << SummaryText(dice, throws);
    // A history that differs in dice or throws is left out without an error, so its sums never
    // stand beside tallies of another size.
    if (history && history->Dice() == dice && history->Throws() == throws) {
        QStringList totals{Words::tr("点数之和")};
        QStringList counts{Words::tr("次数")};
        // Two dice give the totals 2 to 12, eleven columns after the label.
        for (int total = dice; total <= 6 * dice; ++total) {
            totals << QString::number(total);
            counts << CountText(history->SumCount(total));
        }
        lines << totals.join(tab) << counts.join(tab);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString ThrowsAsTabSeparatedText(const RunHistory &history)
{
    const int dice = history.Dice();
    const std::int32_t throws = history.Throws();
    if (throws < 1)
        return QString();
    QStringList header{Words::tr("抛掷")};
    for (int d = 1; d <= dice; ++d)
        header << Words::tr("骰子%1").arg(d);
    QString text = header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    // Up to 99999 rows: written straight into one string.
    text.reserve(text.size() + qsizetype(throws) * (7 + 2 * dice));
    for (std::int32_t t = 0; t < throws; ++t) {
        // Rows number throws from 1, FaceAt() from 0. Throw 12 with faces 3 and 5 becomes "12",
        // tab, "3", tab, "5"; at five digits that row takes 10 of the 11 characters reserved.
        text += QString::number(t + 1);
        for (int d = 0; d < dice; ++d) {
            text += QLatin1Char('\t');
            // FaceAt() returns at most 6, so one character holds it.
            text += QLatin1Char(char('0' + history.FaceAt(t, d)));
        }
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace Module1
