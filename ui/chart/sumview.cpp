// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/sumview.h"

#include "core/module1.h"
#include "core/runhistory.h"
#include "core/chartmath.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

using namespace Module1;

namespace {

const QColor BarColour(0x40, 0x60, 0xFF);
// The exact chances in a style of their own, not the table's red of the
// observed percentages: dark, dashed, with markers.
const QColor ExpectedColour(0x30, 0x30, 0x30);

} // namespace

int SumView::SumDice() const
{
    if (const RunPool *pool = Pool())
        return pool->sumsPooled ? pool->dice : 0;
    return History.Dice();
}

std::int64_t SumView::SumThrows() const
{
    return Pool() ? Pool()->sumThrows : History.Throws();
}

std::int64_t SumView::SumCountOf(int total) const
{
    if (const RunPool *pool = Pool())
        return total >= 0 && total < int(pool->sums.size()) ? pool->sums[std::size_t(total)] : 0;
    return History.SumCount(total);
}

std::vector<double> SumView::SumCounts() const
{
    std::vector<double> counts;
    for (int total = SumDice(); total <= 6 * SumDice(); ++total)
        counts.push_back(double(SumCountOf(total)));
    return counts;
}

SumView::SumView(QWidget *parent) : ChartView(parent)
{
    setObjectName(QStringLiteral("SumView"));
    setAccessibleName(tr("点数之和的频率与理论概率"));
}

SumView::Layout SumView::LayoutFor(QSizeF size, int dice, double throws,
                                   const std::vector<double> &counts, double unit, double below)
{
    Layout layout;
    layout.plot = PlotArea(size, unit, 0, below);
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

QList<int> SumView::LabelledTotals(int dice, double plotWidth, double labelWidth)
{
    // Every total that has room for its number, at a round step (1, 2, 5,
    // 10); the lowest and the highest always, and the round ones between
    // them that keep their distance from those two.
    const int lowest = dice, highest = 6 * dice, count = highest - lowest + 1;
    const double slot = plotWidth / count;
    int every = 10;
    for (const int step : {5, 2, 1})
        if (slot * step >= labelWidth)
            every = step;
    QList<int> totals;
    for (int total = lowest; total <= highest; ++total) {
        const bool end = total == lowest || total == highest;
        const bool clear = total - lowest >= every && highest - total >= every;
        if (end || (total % every == 0 && clear))
            totals << total;
    }
    return totals;
}

QStringList SumView::AccessibleItems() const
{
    QStringList items;
    const int dice = SumDice();
    if (!HasThrows() || dice < 2)
        return items;
    const std::vector<std::uint64_t> ways = ChartMath::SumWays(dice);
    const std::uint64_t outcomes = ChartMath::Outcomes(dice);
    for (int total = dice; total <= 6 * dice; ++total) {
        const std::int64_t count = SumCountOf(total);
        items << tr("点数之和%1：%2 次，%3，理论概率 %4/%5")
                     .arg(total)
                     .arg(count)
                     .arg(PercentText(std::int32_t(count), std::int32_t(SumThrows())))
                     .arg(ways[std::size_t(total - dice)])
                     .arg(outcomes);
    }
    return items;
}

QString SumView::NothingToShow() const
{
    if (!HasThrows())
        return ChartView::NothingToShow();
    if (Pool() && !Pool()->sumsPooled)
        return tr("所选的各轮骰子数目不同，或其中有粘贴来的轮次（没有点数之和）：\n"
                  "只有骰子数目相同、在这台电脑上抛的各轮才能合计点数之和。");
    if (SumDice() < 2)
        return tr("只抛了一枚骰子：点数之和就是它的点数，请看“各点数频率”。\n"
                  "选两枚或更多骰子再抛，就能看到点数之和的分布。");
    return {};
}

QString SumView::Legend()
{
    return tr("蓝色：出现的频率　　黑色虚线：公平骰子的理论概率");
}

double SumView::NotesBelow() const
{
    return NoteRoom(Legend(), CaptionWidth());
}

void SumView::Paint(QPainter &painter)
{
    const int dice = SumDice();
    const double u = Unit();
    const std::vector<double> counts = SumCounts();
    const Layout layout = LayoutFor(size(), dice, double(SumThrows()), counts, u, NotesBelow());
    const QFontMetricsF metrics(font());

    // The caption in three pieces, of which only the throw count changes with
    // each throw; it is given the room of as many zeros, so that the others
    // move only when it gains a digit.
    const QString before = Pool() ? tr("%1：%2 枚骰子的点数之和，共 ").arg(PoolName(Pool()->numbers)).arg(dice)
                                  : tr("%1 枚骰子的点数之和，共 ").arg(dice);
    const QString number = QString::number(SumThrows());
    const QString after = tr(" 次");
    const double numberWidth = ShortTextWidth(QString(number.size(), QLatin1Char('0')));
    // Above the plot, as its title, like the other views'; the colours'
    // meaning under the totals.
    const double captionLeft = layout.plot.center().x()
        - (ShortTextWidth(before) + numberWidth + ShortTextWidth(after)) / 2;
    const double captionTop = std::max(0.0, (layout.plot.top() - metrics.height()) / 2);
    const QString legend = Legend();

    // The axes, the totals under them, the caption's fixed pieces and the
    // exact chances change only with the dice and the axis' scale: kept, and
    // only the bars and the throw count are drawn with every throw.
    const QString key = QStringLiteral("%1 %2 %3 %4").arg(dice).arg(layout.maximum).arg(layout.step).arg(before);
    const QString backgroundKey = key + QStringLiteral(" %1").arg(number.size());
    DrawBackground(painter, backgroundKey, [&](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        PaintShareAxis(p, layout.plot, layout.maximum, layout.step);
        p.setPen(palette().color(QPalette::WindowText));
        for (const int total : LabelledTotals(dice, layout.plot.width(),
                                              ShortTextWidth(QStringLiteral("36")) + 8 * u)) {
            const QRectF &bar = layout.bars[std::size_t(total - layout.lowest)];
            p.drawText(QRectF(bar.center().x() - 20 * u, layout.plot.bottom() + 4 * u, 40 * u, metrics.height()),
                       Qt::AlignCenter, QString::number(total));
        }
        if (ForPicture()) {
            PaintTitle(p, layout.plot, PictureTitle(QString()));
        } else {
            DrawShortText(p, QPointF(captionLeft, captionTop), before);
            DrawShortText(p, QPointF(captionLeft + ShortTextWidth(before) + numberWidth, captionTop), after);
        }
        PaintCaption(p, layout.plot, legend);
    });
    for (const QRectF &bar : layout.bars)
        painter.fillRect(bar.toRect(), BarColour);
    // Once the run has ended, each bar's percentage over it where it fits
    // (and always in the screen reader's names): numbers that change ten
    // times a second are read by no one.
    if (!RunOpen())
        PaintBarTexts(painter, layout, counts);
    PaintExpected(painter, layout, key);
    if (ForPicture())
        return;   // its title is the picture's
    painter.setPen(palette().color(QPalette::WindowText));
    DrawShortText(painter, QPointF(captionLeft + ShortTextWidth(before), captionTop), number);
}

void SumView::PaintBarTexts(QPainter &painter, const Layout &layout, const std::vector<double> &counts)
{
    const double u = Unit();
    const double row = QFontMetricsF(font()).height();
    const int count = int(layout.bars.size());
    const double slot = layout.plot.width() / std::max(1, count);
    // The percentages where all fit, else the counts, else neither.
    QStringList texts;
    double widest = 0;
    for (const bool percents : {true, false}) {
        texts.clear();
        widest = 0;
        for (const double c : counts) {
            texts << (percents ? PercentText(std::int32_t(c), std::int32_t(SumThrows())) : CountText(std::int32_t(c)));
            widest = std::max(widest, ShortTextWidth(texts.back()));
        }
        if (widest + 2 * u <= slot)
            break;
    }
    if (widest + 2 * u <= slot) {
        painter.setPen(palette().color(QPalette::WindowText));
        for (int k = 0; k < count; ++k) {
            const QRectF &bar = layout.bars[std::size_t(k)];
            const double top = std::min(bar.top(), layout.expected[std::size_t(k)].y() - 4 * u);
            DrawShortText(painter,
                          QPointF(bar.center().x() - ShortTextWidth(texts[k]) / 2, top - row - 1),
                          texts[k]);
        }
    }
}

void SumView::PaintExpected(QPainter &painter, const Layout &layout, const QString &key)
{
    // The exact chances: a dashed curve with a marker at each total.
    const double u = Unit();
    const auto paintCurve = [&](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ExpectedColour, 1.5 * u, Qt::DashLine));
        p.drawPolyline(layout.expected.data(), int(layout.expected.size()));
        p.setPen(QPen(ExpectedColour, u));
        p.setBrush(ExpectedColour);
        for (const QPointF &point : layout.expected)
            p.drawEllipse(point, 3.0 * u, 3.0 * u);
    };
    if (ForPicture()) {
        painter.save();
        paintCurve(painter);
        painter.restore();
        return;
    }
    // Only the part of the overlay that the curve covers is composed.
    const QPixmap &curve = Overlay(key, paintCurve);
    const QRectF covered =
        QPolygonF(QList<QPointF>(layout.expected.begin(), layout.expected.end()))
            .boundingRect()
            .adjusted(-5 * u, -5 * u, 5 * u, 5 * u)
            .toAlignedRect()
            .intersected(rect());
    const qreal ratio = devicePixelRatioF();
    painter.drawPixmap(covered, curve, QRectF(covered.topLeft() * ratio, covered.size() * ratio));
}
