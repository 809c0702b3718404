#include "ui/chart/convergenceview.h"

#include "core/module1.h"
#include "core/runhistory.h"
#include "ui/chart/chartmath.h"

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
    setAccessibleName(QStringLiteral("各点数频率随抛掷次数的变化"));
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
    return std::clamp<int>(CurrentDie, 1, History.Dice());
}

double ConvergenceView::ThrowsX(const QRectF &plot, double throws, double lastThrows)
{
    const double span = std::log10(std::max(10.0, lastThrows));
    return plot.left() + plot.width() * std::log10(std::max(1.0, throws)) / span;
}

QStringList ConvergenceView::AccessibleItems() const
{
    QStringList items;
    const auto points = History.Points();
    if (points.empty())
        return items;
    const RunHistory::Point &last = points.back();
    for (int f = 0; f < 6; ++f) {
        const std::int32_t count = last.counts[std::size_t(ShownDie() - 1)][std::size_t(f)];
        items << QStringLiteral("点数%1的频率线：%2 次抛掷后为 %3")
                     .arg(f + 1)
                     .arg(last.throws)
                     .arg(PercentText(count, last.throws));
    }
    return items;
}

void ConvergenceView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const auto points = History.Points();
    if (points.empty()) {
        PaintMessage(painter, QStringLiteral("尚无抛掷结果"));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = PlotArea(size());
    const double last = points.back().throws;
    const int die = ShownDie() - 1;

    double highest = ChartMath::FairShare + ChartMath::FairBandHalfWidth(1);
    for (const RunHistory::Point &p : points)
        for (const std::int32_t c : p.counts[std::size_t(die)])
            highest = std::max(highest, double(c) / p.throws);
    const ChartMath::Axis axis = ChartMath::NiceAxis(std::min(1.0, highest));
    const double maximum = std::min(1.0, axis.maximum);

    // The funnel of a fair die, from the first throw to the last.
    QPainterPath funnel;
    const int steps = 120;
    for (int i = 0; i <= steps; ++i) {
        const double n = std::pow(std::max(10.0, last), double(i) / steps);
        const double y = ShareY(plot, ChartMath::FairShare + ChartMath::FairBandHalfWidth(n), maximum);
        const QPointF at(ThrowsX(plot, n, last), y);
        i == 0 ? funnel.moveTo(at) : funnel.lineTo(at);
    }
    for (int i = steps; i >= 0; --i) {
        const double n = std::pow(std::max(10.0, last), double(i) / steps);
        const double low = std::max(0.0, ChartMath::FairShare - ChartMath::FairBandHalfWidth(n));
        funnel.lineTo(ThrowsX(plot, n, last), ShareY(plot, low, maximum));
    }
    painter.save();
    painter.setClipRect(plot);
    painter.fillPath(funnel, FunnelColour);
    painter.restore();
    PaintShareAxis(painter, plot, maximum, axis.step);

    // The throws axis: 1, 10, 100, ...
    const QFontMetricsF metrics(font());
    painter.setPen(palette().color(QPalette::WindowText));
    for (double decade = 1; decade <= std::max(10.0, last) * 1.0001; decade *= 10) {
        const double x = ThrowsX(plot, decade, last);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        painter.drawText(QRectF(x - 30, plot.bottom() + 4, 60, metrics.height()), Qt::AlignCenter,
                         QString::number(qint64(decade)));
    }
    PaintFairShareLine(painter, plot, maximum);

    for (int f = 0; f < 6; ++f) {
        QPolygonF line;
        for (const RunHistory::Point &p : points)
            line << QPointF(ThrowsX(plot, p.throws, last),
                            ShareY(plot, double(p.counts[std::size_t(die)][std::size_t(f)]) / p.throws,
                                   maximum));
        painter.setPen(QPen(FaceColours()[std::size_t(f)], 1.6));
        painter.drawPolyline(line);
    }

    // The legend, top right.
    const double row = metrics.height() + 2;
    QRectF legend(plot.right() - 96, plot.top() + 4, 92, row * 6 + 6);
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(legend);
    for (int f = 0; f < 6; ++f) {
        const double y = legend.top() + 3 + row * f + row / 2;
        painter.setPen(QPen(FaceColours()[std::size_t(f)], 2.5));
        painter.drawLine(QPointF(legend.left() + 6, y), QPointF(legend.left() + 30, y));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRectF(legend.left() + 36, y - row / 2, 56, row), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("点数%1").arg(f + 1));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 4 + metrics.height(), plot.width(),
                            metrics.height() + 4),
                     Qt::AlignCenter,
                     QStringLiteral("抛掷次数（对数刻度）　　骰子%1　　绿色漏斗：公平骰子 95% 的范围")
                         .arg(die + 1));
}
