// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/frequencyview.h"

#include "core/module1.h"
#include "core/runhistory.h"
#include "core/chartmath.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Module1;

namespace {

const QColor BarColour(0x40, 0x60, 0xFF);
const QColor CountColour(0x00, 0x00, 0xFF);
const QColor PercentColour(0xFF, 0x00, 0x00);

// PercentText takes 32-bit counts; a pooled run of 6 dice x 99999 throws fits.
QString Percent(std::int64_t count, std::int64_t throws)
{
    return PercentText(std::int32_t(count), std::int32_t(throws));
}

} // namespace

FrequencyView::FrequencyView(QWidget *parent) : ChartView(parent)
{
    setObjectName(QStringLiteral("FrequencyView"));
    setAccessibleName(tr("各点数出现的频率"));
}

void FrequencyView::SetPooled(bool pooled)
{
    pooled_ = pooled;
    update();
}

int FrequencyView::ShownDie() const
{
    return pooled_ ? 0 : Die();
}

std::array<std::int64_t, 6> FrequencyView::Counts() const
{
    std::array<std::int64_t, 6> counts{};
    if (!HasThrows())
        return counts;
    for (int s = 0; s < ShownDice(); ++s) {
        if (!pooled_ && s != ShownDie() - 1)
            continue;
        for (int f = 0; f < 6; ++f)
            counts[std::size_t(f)] += SlotCount(s, f + 1);
    }
    return counts;
}

std::int64_t FrequencyView::Throws() const
{
    if (!HasThrows())
        return 0;
    if (!pooled_)
        return SlotThrows(ShownDie() - 1);
    std::int64_t throws = 0;
    for (int s = 0; s < ShownDice(); ++s)
        throws += SlotThrows(s);
    return throws;
}

FrequencyView::Layout FrequencyView::LayoutFor(QSizeF size, const std::array<std::int64_t, 6> &counts,
                                               double unit, double alsoShown, double below)
{
    Layout layout;
    layout.plot = PlotArea(size, unit, 0, below);
    std::int64_t throws = 0;
    for (const std::int64_t c : counts)
        throws += c;
    // The band in which all six bars of a fair die lie together in at least
    // 95% of runs of this many throws.
    layout.banded = throws >= ChartMath::JudgedFrom;
    const ChartMath::CountRange band = layout.banded ? ChartMath::FairBand(throws) : ChartMath::CountRange{};
    const double bandLow = layout.banded ? double(band.low) / double(throws) : 0.0;
    const double bandHigh = layout.banded ? double(band.high) / double(throws) : 0.0;
    double highest = std::max({ChartMath::FairShare, bandHigh, alsoShown});
    for (const std::int64_t c : counts)
        highest = std::max(highest, throws > 0 ? double(c) / double(throws) : 0.0);
    // Room above the highest bar for its count and percentage (a label
    // such as "16.8%" is about 36 units wide), twice that where they are
    // staggered.
    layout.staggered = layout.plot.width() / 6 < 38 * unit;
    const double room = std::clamp(1 - (layout.staggered ? 72.0 : 36.0) * unit / std::max(1.0, layout.plot.height()), 0.4, 1.0);
    const ChartMath::Axis axis = ChartMath::NiceAxis(std::min(1.0, highest / room));
    layout.maximum = std::min(1.0, axis.maximum);
    layout.step = axis.step;
    const double slot = layout.plot.width() / 6;
    for (int f = 0; f < 6; ++f) {
        const double share = throws > 0 ? double(counts[std::size_t(f)]) / double(throws) : 0.0;
        const double top = ShareY(layout.plot, share, layout.maximum);
        layout.bars[std::size_t(f)] = QRectF(QPointF(layout.plot.left() + slot * (f + 0.2), top),
                                             QPointF(layout.plot.left() + slot * (f + 0.8),
                                                     layout.plot.bottom()));
    }
    layout.fairY = ShareY(layout.plot, ChartMath::FairShare, layout.maximum);
    layout.bandTop = ShareY(layout.plot, bandHigh, layout.maximum);
    layout.bandBottom = ShareY(layout.plot, bandLow, layout.maximum);
    return layout;
}

QStringList FrequencyView::AccessibleItems() const
{
    QStringList items;
    if (!HasThrows())
        return items;
    const auto counts = Counts();
    for (int f = 0; f < 6; ++f)
        items << tr("点数%1：%2 次，%3")
                     .arg(f + 1)
                     .arg(counts[std::size_t(f)])
                     .arg(Percent(counts[std::size_t(f)], Throws()));
    return items;
}

bool FrequencyView::ShowsLoading() const
{
    const Loading::Die &loading = History.LoadingOf(ShownDie() - 1);
    return !pooled_ && !Pool() && !History.Mystery() && loading.Valid() && !loading.Fair();
}

QString FrequencyView::Caption() const
{
    if (Pool())
        return pooled_ ? tr("%1：全部骰子，共 %2 次").arg(Module1::PoolName(Pool()->numbers)).arg(Throws())
                       : tr("%1：骰子%2，共 %3 次").arg(Module1::PoolName(Pool()->numbers)).arg(ShownDie()).arg(Throws());
    if (pooled_)
        return tr("全部 %1 枚骰子合计，共 %2 次").arg(History.Dice()).arg(Throws());
    return ShowsLoading() ? tr("骰子%1（做了手脚，黑线是它真正的机会），共 %2 次").arg(ShownDie()).arg(Throws())
                          : tr("骰子%1，共 %2 次").arg(ShownDie()).arg(Throws());
}

void FrequencyView::Paint(QPainter &painter)
{
    const auto counts = Counts();
    const double u = Unit();
    // A loaded die, where the teacher shows it: its true chances too.
    const Loading::Die &loading = History.LoadingOf(ShownDie() - 1);
    const bool showLoading = ShowsLoading();
    double highestChance = 0;
    for (int f = 1; f <= 6 && showLoading; ++f)
        highestChance = std::max(highestChance, loading.Chance(f));
    const Layout layout = LayoutFor(size(), counts, u, highestChance, NotesBelow());
    const QRectF &plot = layout.plot;

    DrawBackground(painter, QStringLiteral("%1 %2").arg(layout.maximum).arg(layout.banded),
                   [&](QPainter &p) { PaintBackground(p, layout); });
    if (layout.banded) {
        QPainterPath band;
        band.addRect(QRectF(QPointF(plot.left(), layout.bandTop), QPointF(plot.right(), layout.bandBottom)));
        PaintBand(painter, plot, band);
    }
    for (const QRectF &bar : layout.bars)
        painter.fillRect(bar, BarColour);
    PaintFairShareLine(painter, plot, layout.maximum);
    // Its true chances, a dark line across each bar.
    if (showLoading) {
        painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 2 * u));
        for (int f = 0; f < 6; ++f) {
            const QRectF &bar = layout.bars[std::size_t(f)];
            const double y = ShareY(plot, loading.Chance(f + 1), layout.maximum);
            painter.drawLine(QPointF(bar.left() - 3 * u, y), QPointF(bar.right() + 3 * u, y));
        }
    }
    PaintBarLabels(painter, layout, counts);

    // Above the plot, as its title (laid out once: it changes with every
    // throw); the line beneath is the band's.
    const QString caption = PictureTitle(Caption());
    painter.setPen(palette().color(QPalette::WindowText));
    DrawShortText(painter,
                  QPointF(plot.center().x() - ShortTextWidth(caption) / 2,
                          std::max(0.0, (plot.top() - QFontMetricsF(font()).height()) / 2)),
                  caption);
}

void FrequencyView::PaintBackground(QPainter &p, const Layout &layout) const
{
    const double u = Unit();
    const QRectF &plot = layout.plot;
    const QFontMetricsF metrics(font());
    PaintShareAxis(p, plot, layout.maximum, layout.step);
    p.setPen(palette().color(QPalette::WindowText));
    for (int f = 0; f < 6; ++f) {
        const QRectF &bar = layout.bars[std::size_t(f)];
        p.drawText(QRectF(bar.left() - 20 * u, plot.bottom() + 4 * u, bar.width() + 40 * u, metrics.height()),
                   Qt::AlignCenter, QString::number(f + 1));
    }
    // "点数" and what the band means under the faces; where the two do not
    // fit side by side, "点数" goes left of the faces and the band's words
    // take the row, smaller if they must.
    const QString faces = tr("点数");
    const QString band = BandCaption(layout.banded);
    const QRectF captionBox(plot.left(), plot.bottom() + 4 * u + metrics.height(), plot.width(),
                            metrics.height() + 4 * u + NotesBelow());
    if (CaptionsSideBySide(band)) {
        p.drawText(captionBox, Qt::AlignLeft | Qt::AlignVCenter, faces);
        p.drawText(captionBox, Qt::AlignRight | Qt::AlignVCenter, band);
    } else {
        // Both in the caption's row from the view's left edge, the band's
        // caption fitted into what the word leaves (under the axis' "0%"
        // there is no room for a word).
        const double word = metrics.horizontalAdvance(faces);
        p.drawText(QRectF(2 * u, captionBox.top(), word + 2 * u, captionBox.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   faces);
        DrawFitted(p, QRectF(word + 12 * u, captionBox.top(), BandCaptionWidth(), captionBox.height()), Qt::AlignCenter,
                   band);
    }
}

QString FrequencyView::BandCaption(bool banded)
{
    return banded ? tr("绿色带：公平骰子六根柱子全在带内的机会至少 %1").arg(ChartMath::FairBandLevelText())
                  : tr("抛满 %1 次以后才画出绿色带").arg(ChartMath::JudgedFrom);
}

bool FrequencyView::CaptionsSideBySide(const QString &band) const
{
    const QFontMetricsF metrics(font());
    return metrics.horizontalAdvance(tr("点数")) + 12 * Unit() + metrics.horizontalAdvance(band)
        <= PlotArea(size(), Unit()).width();
}

double FrequencyView::BandCaptionWidth() const
{
    return width() - QFontMetricsF(font()).horizontalAdvance(tr("点数")) - 14 * Unit();
}

double FrequencyView::NotesBelow() const
{
    const QString band = BandCaption(Throws() >= ChartMath::JudgedFrom);
    return CaptionsSideBySide(band) ? 0 : NoteRoom(band, BandCaptionWidth());
}

void FrequencyView::PaintBarLabels(QPainter &painter, const Layout &layout, const std::array<std::int64_t, 6> &counts)
{
    const double u = Unit();
    const double row = QFontMetricsF(font()).height();
    for (int f = 0; f < 6; ++f) {
        const QRectF &bar = layout.bars[std::size_t(f)];
        // Count and percentage above the bar, as the table writes them, on a
        // white ground where the 1/6 line or the band runs behind them.
        const int lift = layout.staggered && f % 2 ? 2 : 0;
        const auto label = [&](int line, const QColor &colour, const QString &label) {
            const double width = ShortTextWidth(label);
            const QPointF at(bar.center().x() - width / 2, bar.top() - (line + lift) * row - 2 * u);
            painter.fillRect(QRectF(at.x() - 2 * u, at.y(), width + 4 * u, row), Qt::white);
            painter.setPen(colour);
            DrawShortText(painter, at, label);
        };
        label(1, PercentColour, Percent(counts[std::size_t(f)], Throws()));
        label(2, CountColour, CountText(std::int32_t(counts[std::size_t(f)])));
    }
}
