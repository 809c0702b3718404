// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/convergenceview.h"

#include "core/module1.h"
#include "core/runhistory.h"
#include "core/chartmath.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Module1;

namespace {

const QColor FunnelColour(0x30, 0xB0, 0x60, 0x40);

} // namespace

ConvergenceView::ConvergenceView(QWidget *parent) : ChartView(parent)
{
    setObjectName(QStringLiteral("ConvergenceView"));
    setAccessibleName(tr("各点数频率随抛掷次数的变化"));
}

const std::array<QColor, 6> &ConvergenceView::FaceColours()
{
    static const std::array<QColor, 6> colours{QColor(0xD6, 0x27, 0x28), QColor(0x1F, 0x77, 0xB4),
                                               QColor(0x2C, 0xA0, 0x2C), QColor(0xFF, 0x7F, 0x0E),
                                               QColor(0x94, 0x67, 0xBD), QColor(0x8C, 0x56, 0x4B)};
    return colours;
}

int ConvergenceView::ShownDie() const
{
    return Die();
}

double ConvergenceView::AxisEnd() const
{
    const double made = History.Throws();
    return std::max({2.0, made, runOpen_ ? double(History.Planned()) : 0.0});
}

double ConvergenceView::ThrowsX(const QRectF &plot, double throws, double end)
{
    return plot.left() + plot.width() * std::log10(std::max(1.0, throws)) / std::log10(std::max(2.0, end));
}

QStringList ConvergenceView::AccessibleItems() const
{
    QStringList items;
    const auto points = History.Points();
    if (points.empty() || !HasThrows())
        return items;
    const RunHistory::Point &last = points.back();
    for (int f = 0; f < 6; ++f) {
        const std::int32_t count = last.counts[std::size_t(ShownDie() - 1)][std::size_t(f)];
        items << tr("点数%1的频率线：%2 次抛掷后为 %3")
                     .arg(f + 1)
                     .arg(last.throws)
                     .arg(PercentText(count, last.throws));
    }
    return items;
}

void ConvergenceView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const auto points = History.Points();
    if (points.empty() || !HasThrows()) {
        painter.fillRect(rect(), Qt::white);
        PaintMessage(painter, tr("尚无抛掷结果"));
        return;
    }
    const QRectF plot = PlotArea(size());
    const double end = AxisEnd();
    const int die = ShownDie() - 1;

    double highest = ChartMath::FairShare + ChartMath::FunnelHalfWidth(double(ChartMath::FunnelStart),
                                                                        std::int64_t(end));
    for (const RunHistory::Point &p : points)
        for (const std::int32_t c : p.counts[std::size_t(die)])
            highest = std::max(highest, double(c) / p.throws);
    const ChartMath::Axis axis = ChartMath::NiceAxis(std::min(1.0, highest));
    const double maximum = std::min(1.0, axis.maximum);

    const QString key = QStringLiteral("%1 %2 %3").arg(end).arg(maximum).arg(die);
    const QPixmap &background = Background(key, [&](QPainter &p) {
        PaintBackground(p, plot, end, maximum, axis.step, die);
    });
    const auto at = [&](const RunHistory::Point &p, int f) {
        return QPointF(ThrowsX(plot, p.throws, end),
                       ShareY(plot, double(p.counts[std::size_t(die)][std::size_t(f)]) / p.throws, maximum));
    };
    // A cosmetic pen: the raster engine's fast line drawing, crisp at any
    // pixel ratio.
    const auto pen = [](int f) {
        QPen pen(FaceColours()[std::size_t(f)], 1);
        pen.setCosmetic(true);
        return pen;
    };

    const std::size_t lasting = points.size() - 1;   // all but the latest
    const QString linesKey = QStringLiteral("%1 %2 %3x%4@%5")
                                 .arg(key).arg(History.Run()).arg(width()).arg(height())
                                 .arg(devicePixelRatioF());
    if (linesKey != linesKey_ || linesDrawn_ > lasting || lines_.isNull()) {
        lines_ = background;
        linesKey_ = linesKey;
        linesDrawn_ = 0;
    }
    if (lasting >= 2 && linesDrawn_ < lasting) {
        QPainter linePainter(&lines_);
        linePainter.setRenderHint(QPainter::Antialiasing);
        const std::size_t from = linesDrawn_ > 0 ? linesDrawn_ - 1 : 0;
        for (int f = 0; f < 6; ++f) {
            QPolygonF line;
            for (std::size_t i = from; i < lasting; ++i)
                line << at(points[i], f);
            linePainter.setPen(pen(f));
            linePainter.drawPolyline(line);
        }
        linesDrawn_ = lasting;
    }
    painter.drawPixmap(0, 0, lines_);

    // The piece to the latest throw, which the next throw may move.
    painter.setRenderHint(QPainter::Antialiasing);
    const std::size_t from = lasting >= 1 ? std::min(lasting - 1, linesDrawn_ > 0 ? linesDrawn_ - 1 : 0) : 0;
    for (int f = 0; f < 6; ++f) {
        QPolygonF line;
        for (std::size_t i = from; i < points.size(); ++i)
            line << at(points[i], f);
        painter.setPen(pen(f));
        painter.drawPolyline(line);
    }
}

void ConvergenceView::PaintBackground(QPainter &painter, const QRectF &plot, double end,
                                      double maximum, double step, int die)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The funnel of a fair die, from throw 30 to the axis' end.
    const double start = double(ChartMath::FunnelStart);
    const bool hasFunnel = end > start;
    if (hasFunnel) {
        const double z = ChartMath::FunnelZ(std::int64_t(end));
        const double spread = std::sqrt(ChartMath::FairShare * (1 - ChartMath::FairShare));
        QPainterPath funnel;
        const int steps = 120;
        const auto throwsAt = [&](int i) { return start * std::pow(end / start, double(i) / steps); };
        for (int i = 0; i <= steps; ++i) {
            const double n = throwsAt(i);
            const QPointF at(ThrowsX(plot, n, end),
                             ShareY(plot, ChartMath::FairShare + z * spread / std::sqrt(n), maximum));
            i == 0 ? funnel.moveTo(at) : funnel.lineTo(at);
        }
        for (int i = steps; i >= 0; --i) {
            const double n = throwsAt(i);
            const double low = std::max(0.0, ChartMath::FairShare - z * spread / std::sqrt(n));
            funnel.lineTo(ThrowsX(plot, n, end), ShareY(plot, low, maximum));
        }
        funnel.closeSubpath();
        painter.save();
        painter.setClipRect(plot);
        painter.fillPath(funnel, FunnelColour);
        painter.restore();
    }
    PaintShareAxis(painter, plot, maximum, step);

    // The throws axis: 1, 10, 100, ... and its end.
    const QFontMetricsF metrics(font());
    painter.setPen(palette().color(QPalette::WindowText));
    QList<double> ticks;
    for (double decade = 1; decade <= end; decade *= 10)
        ticks << decade;
    if (ticks.back() != end)
        ticks << end;
    for (const double tick : ticks) {
        const double x = ThrowsX(plot, tick, end);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        painter.drawText(QRectF(x - 30, plot.bottom() + 4, 60, metrics.height()), Qt::AlignCenter,
                         QString::number(qint64(tick)));
    }
    PaintFairShareLine(painter, plot, maximum);

    // The legend, top right.
    const double row = metrics.height() + 2;
    const QRectF legend(plot.right() - 96, plot.top() + 4, 92, row * 6 + 6);
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(legend);
    for (int f = 0; f < 6; ++f) {
        const double y = legend.top() + 3 + row * f + row / 2;
        painter.setPen(QPen(FaceColours()[std::size_t(f)], 2.5));
        painter.drawLine(QPointF(legend.left() + 6, y), QPointF(legend.left() + 30, y));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRectF(legend.left() + 36, y - row / 2, 56, row), Qt::AlignLeft | Qt::AlignVCenter,
                         tr("点数%1").arg(f + 1));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 4 + metrics.height(), plot.width(),
                            metrics.height() + 4),
                     Qt::AlignCenter, tr("抛掷次数（对数刻度）"));
    // Above the plot, as its title: the die, and what the funnel means.
    const QString title = hasFunnel
        ? tr("骰子%1　　绿色漏斗：公平骰子的六条线从第 %2 次起一直在漏斗内的机会约 %3")
              .arg(die + 1)
              .arg(ChartMath::FunnelStart)
              .arg(ChartMath::FairBandLevelText())
        : tr("骰子%1　　抛满 %2 次以后才画出漏斗").arg(die + 1).arg(ChartMath::FunnelStart);
    painter.drawText(QRectF(0, 0, width(), plot.top()), Qt::AlignCenter, title);
}
