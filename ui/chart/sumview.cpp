// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/sumview.h"

#include "core/module1.h"
#include "core/runhistory.h"
#include "ui/chart/chartmath.h"

#include <QPainter>

#include <algorithm>

using namespace Module1;

namespace {

const QColor BarColour(0x40, 0x60, 0xFF);
const QColor ExpectedColour(0xFF, 0x00, 0x00);

std::vector<double> SumCounts()
{
    std::vector<double> counts;
    for (int total = History.Dice(); total <= 6 * History.Dice(); ++total)
        counts.push_back(History.SumCount(total));
    return counts;
}

} // namespace

SumView::SumView(QWidget *parent) : ChartView(parent)
{
    setObjectName(QStringLiteral("SumView"));
    setAccessibleName(QStringLiteral("点数之和的频率与理论概率"));
}

SumView::Layout SumView::LayoutFor(QSizeF size, int dice, double throws,
                                   const std::vector<double> &counts)
{
    Layout layout;
    layout.plot = PlotArea(size);
    layout.lowest = dice;
    const std::vector<std::uint64_t> ways = ChartMath::SumWays(dice);
    const double outcomes = double(ChartMath::Outcomes(dice));
    double highest = 0;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        highest = std::max(highest, throws > 0 ? counts[k] / throws : 0.0);
        highest = std::max(highest, double(ways[k]) / outcomes);
    }
    const ChartMath::Axis axis = ChartMath::NiceAxis(std::min(1.0, highest * 1.1));
    layout.maximum = std::min(1.0, axis.maximum);
    layout.step = axis.step;
    const double slot = layout.plot.width() / double(std::max<std::size_t>(1, counts.size()));
    for (std::size_t k = 0; k < counts.size(); ++k) {
        const double share = throws > 0 ? counts[k] / throws : 0.0;
        const double left = layout.plot.left() + slot * double(k);
        layout.bars.emplace_back(QPointF(left + slot * 0.15, ShareY(layout.plot, share, layout.maximum)),
                                 QPointF(left + slot * 0.85, layout.plot.bottom()));
        const double chance = double(ways[k]) / outcomes;
        layout.expected.emplace_back(left + slot / 2, ShareY(layout.plot, chance, layout.maximum));
    }
    return layout;
}

QStringList SumView::AccessibleItems() const
{
    QStringList items;
    if (!HasThrows() || History.Dice() < 2)
        return items;
    const std::vector<std::uint64_t> ways = ChartMath::SumWays(History.Dice());
    const std::uint64_t outcomes = ChartMath::Outcomes(History.Dice());
    for (int total = History.Dice(); total <= 6 * History.Dice(); ++total) {
        const std::int32_t count = History.SumCount(total);
        items << QStringLiteral("点数之和%1：%2 次，%3，理论概率 %4/%5")
                     .arg(total)
                     .arg(count)
                     .arg(PercentText(count, History.Throws()))
                     .arg(ways[std::size_t(total - History.Dice())])
                     .arg(outcomes);
    }
    return items;
}

void SumView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!HasThrows()) {
        PaintMessage(painter, QStringLiteral("尚无抛掷结果"));
        return;
    }
    if (History.Dice() < 2) {
        PaintMessage(painter, QStringLiteral("只抛了一枚骰子：点数之和就是它的点数，请看“各点数频率”。\n"
                                             "选两枚或更多骰子再抛，就能看到点数之和的分布。"));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const Layout layout = LayoutFor(size(), History.Dice(), History.Throws(), SumCounts());
    PaintShareAxis(painter, layout.plot, layout.maximum, layout.step);

    const QFontMetricsF metrics(font());
    const int count = int(layout.bars.size());
    const int labelEvery = count > 16 ? (count > 26 ? 5 : 2) : 1;
    for (int k = 0; k < count; ++k) {
        const QRectF &bar = layout.bars[std::size_t(k)];
        painter.fillRect(bar, BarColour);
        const int total = layout.lowest + k;
        if (total % labelEvery == 0 || k == 0 || k == count - 1) {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(QRectF(bar.center().x() - 20, layout.plot.bottom() + 4, 40, metrics.height()),
                             Qt::AlignCenter, QString::number(total));
        }
    }
    painter.setPen(QPen(ExpectedColour, 1.5));
    painter.drawPolyline(layout.expected.data(), int(layout.expected.size()));
    painter.setBrush(ExpectedColour);
    for (const QPointF &p : layout.expected)
        painter.drawEllipse(p, 3.0, 3.0);

    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRectF(layout.plot.left(), layout.plot.bottom() + 4 + metrics.height(),
                            layout.plot.width(), metrics.height() + 4),
                     Qt::AlignCenter,
                     QStringLiteral("%1 枚骰子的点数之和，共 %2 次　　蓝色：出现的频率　　红色：公平骰子的理论概率")
                         .arg(History.Dice())
                         .arg(History.Throws()));
}
