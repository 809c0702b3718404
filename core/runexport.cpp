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
    Q_DECLARE_TR_FUNCTIONS(RunExport)
};
} // namespace

namespace Module1 {

QString RunAsTabSeparatedText(std::int32_t dice, std::int32_t throws, const TallyTable &tally)
{
    if (throws <= 0)
        return QString();
    const QLatin1Char tab('\t');
    QStringList lines;
    QStringList header{Words::tr("点数")};
    for (int face = 1; face <= 7; ++face)
        header << QString::number(face);
    lines << header.join(tab);
    const int usedSlots = std::clamp<std::int32_t>(dice, 0, TallyTable::Size - 1);
    for (int slot = 0; slot < usedSlots; ++slot) {
        const QString die = Words::tr("骰子%1 ").arg(slot + 1);
        QStringList counts{die + Words::tr("频数")};
        QStringList percents{die + Words::tr("频率")};
        for (int face = 1; face <= 6; ++face) {
            counts << CountText(tally(face, slot));
            percents << PercentText(tally(face, slot), throws);
        }
        counts << QStringLiteral("0");
        percents << QStringLiteral("0%");
        lines << counts.join(tab) << percents.join(tab);
    }
    lines << SummaryText(dice, throws);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace Module1
