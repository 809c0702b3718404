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

// Draws how one die settles as throws pile up, either as six lines of the faces' shares or as one
// line of their mean. Paint() picks the picture, works out its axis, packs what that picture
// depends on into a key, and hands PaintKept() the functions that give points and pens.
// PaintKept() draws on to a pixmap that lasts from paint to paint, then adds the newest piece
// straight on the screen; markers, numbers and labels go on top, afresh each time. Both pictures
// share that one pixmap, so their keys must differ.
ConvergenceView::ConvergenceView(QWidget *parent) : ChartView(parent)
{
    setObjectName(QStringLiteral("ConvergenceView"));
    setAccessibleName(tr("各点数频率随抛掷次数的变化"));
}

// Built at the first call and kept for the rest of the program, so callers may hold the reference.
// The index is the face less one: face 1 is at 0.
const std::array<QColor, 6> &ConvergenceView::FaceColours()
{
    // The Okabe-Ito colours, which colour-blind pupils tell apart too (its
    // yellow left out: too faint on white); each face has a marker of its own
    // besides.
    static const std::array<QColor, 6> colours{QColor(0xE6, 0x9F, 0x00), QColor(0x56, 0xB4, 0xE9),
                                               QColor(0x00, 0x9E, 0x73), QColor(0x00, 0x72, 0xB2),
                                               QColor(0xD5, 0x5E, 0x00), QColor(0xCC, 0x79, 0xA7)};
    return colours;
}

void ConvergenceView::DrawMarker(QPainter &painter, int face, QPointF at)
{
    // Drawn with every throw, twelve of them: each face's marker is painted
    // once for the pixel ratio (an antialiased shape costs about 0.1 M
    // instructions at 200%, a pixmap next to nothing); afresh for a picture.
    const double size = 8 * Unit();
    // A picture gets shapes painted straight on to its own painter, and the kept markers stay as
    // they are for the next paint on the screen.
    if (ForPicture()) {
        PaintMarker(painter, face, at, size);
        return;
    }
    // The spare 4 pixels leave 2 on each side for the outline and its soft edge: a marker of 8
    // gets a square of 12 with its centre at 6. The corner in drawPixmap() below is set back by
    // the same half side, so the centre falls on at.
    const int side = int(std::ceil(size)) + 4;
    const qreal ratio = devicePixelRatioF();
    // One ratio and one unit stand for all six pixmaps, so a change of either repaints the whole
    // set. Both start at 0, which makes the first call fill it.
    if (markersRatio_ != ratio || markersUnit_ != Unit()) {
        for (int f = 1; f <= 6; ++f) {
            // Allocated in device pixels but painted in logical ones: a side of 12 at a ratio of 2
            // gives 24 by 24 pixels, while PaintMarker() still works in a square of 12.
            QPixmap marker(QSize(side, side) * ratio);
            marker.setDevicePixelRatio(ratio);
            marker.fill(Qt::transparent);
            QPainter p(&marker);
            PaintMarker(p, f, QPointF(side / 2.0, side / 2.0), size);
            markers_[std::size_t(f - 1)] = marker;
        }
        markersRatio_ = ratio;
        markersUnit_ = Unit();
    }
    painter.drawPixmap(at - QPointF(side / 2.0, side / 2.0), markers_[std::size_t(face - 1)]);
}

void ConvergenceView::PaintMarker(QPainter &painter, int face, QPointF at, double size)
{
    // 1 circle, 2 square, 3 triangle, 4 diamond, 5 triangle down, 6 cross.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = FaceColours()[std::size_t(face - 1)];
    painter.setPen(QPen(colour.darker(130), 1));
    painter.setBrush(colour);
    const double r = size / 2;
    switch (face) {
    case 1:
        painter.drawEllipse(at, r, r);
        break;
    case 2:
        // A full square of side 2r would look larger than the circle, so it is cut to 1.7r: 6.8
        // pixels beside a circle of 8.
        painter.drawRect(QRectF(at.x() - r * 0.85, at.y() - r * 0.85, r * 1.7, r * 1.7));
        break;
    case 3:
        painter.drawPolygon(QPolygonF{at + QPointF(0, -r), at + QPointF(r, r * 0.8), at + QPointF(-r, r * 0.8)});
        break;
    case 4:
        painter.drawPolygon(QPolygonF{at + QPointF(0, -r), at + QPointF(r, 0), at + QPointF(0, r), at + QPointF(-r, 0)});
        break;
    case 5:
        painter.drawPolygon(QPolygonF{at + QPointF(0, r), at + QPointF(r, -r * 0.8), at + QPointF(-r, -r * 0.8)});
        break;
    // The cross is strokes alone, so the brush does nothing here and the thin dark outline pen
    // gives way to a thicker one in the face's own colour: 2 pixels for a size of 8, 4 for 16.
    default:
        painter.setPen(QPen(colour, std::max(2.0, size / 4)));
        painter.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
        painter.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
        break;
    }
    painter.restore();
}

int ConvergenceView::ShownDie() const
{
    return Die();
}

double ConvergenceView::AxisEnd() const
{
    const double made = History.Throws();
    // An open run of 600 with 40 throws made gives 600, so the axis stands still while the lines
    // grow; the same run ended at 40 gives 40. The floor of 2 keeps the log scale's divisor above
    // zero before there are throws.
    return std::max({2.0, made, RunOpen() ? double(History.Planned()) : 0.0});
}

double ConvergenceView::ThrowsX(const QRectF &plot, double throws, double end, bool logarithmic)
{
    // Equal factors take equal widths: on an axis to 1000, 10 throws lie a third of the way along
    // and 100 two thirds. Throws below 1 sit on the left edge. Unlike the plain scale this one has
    // no stop on the right, so it relies on end being no less than throws, as AxisEnd() sees to.
    if (logarithmic)
        return plot.left() + plot.width() * std::log10(std::max(1.0, throws)) / std::log10(std::max(2.0, end));
    return plot.left() + plot.width() * std::clamp(throws / std::max(1.0, end), 0.0, 1.0);
}

double ConvergenceView::X(const QRectF &plot, double throws, double end) const
{
    return ThrowsX(plot, throws, end, logarithmic_);
}

void ConvergenceView::SetLogarithmic(bool logarithmic)
{
    if (logarithmic == logarithmic_)
        return;
    // The kept lines need no clearing here: the scale is part of both pictures' keys, so the next
    // paint finds a different key and starts them again.
    logarithmic_ = logarithmic;
    update();
}

void ConvergenceView::SetMean(bool mean)
{
    if (mean == mean_)
        return;
    mean_ = mean;
    update();
}

// Counts are running totals, so each mean is worked out from its own point alone: two 1s and two
// 6s after 4 throws give 14 / 4 = 3.5. The result has one entry for each point in the same order,
// which PaintMean() relies on when it uses one index for both; a die outside the history gives an
// empty list.
std::vector<double> ConvergenceView::Means() const
{
    std::vector<double> means;
    const int die = ShownDie() - 1;
    if (die < 0 || die >= History.Dice())
        return means;
    for (const RunHistory::Point &p : History.Points()) {
        double total = 0;
        for (int f = 0; f < 6; ++f)
            total += double(f + 1) * p.counts[std::size_t(die)][std::size_t(f)];
        means.push_back(p.throws > 0 ? total / p.throws : 0.0);
    }
    return means;
}

QStringList ConvergenceView::AccessibleItems() const
{
    QStringList items;
    const auto points = History.Points();
    if (points.empty() || !HasThrows())
        return items;
    // In the mean's picture there is one line, hence one item; otherwise six follow, face 1 first,
    // each read from the last point.
    if (mean_)
        return {tr("平均点数的线：%1 次抛掷后为 %2").arg(points.back().throws).arg(Means().back(), 0, 'f', 2)};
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

QString ConvergenceView::NothingToShow() const
{
    return History.Points().empty() ? tr("尚无抛掷结果") : ChartView::NothingToShow();
}

namespace {

// line drawn in pieces of a few dozen points, each ending where the next
// begins: the rasterizer fills one long stroke's outline (hundreds of edges
// across the same rows where a line swings) far slower than the pieces' small
// ones, and the round caps join them without a seam.
void DrawLine(QPainter &painter, const QPolygonF &line)
{
    // A piece has 32 segments and so up to 33 points, the last shared with the next piece. A line
    // of 70 points is drawn as points 0 to 32, 32 to 64 and 64 to 69. The loop's test stops before
    // a piece of a single point, so an empty line or a lone point draws nothing.
    constexpr qsizetype Piece = 32;
    for (qsizetype from = 0; from + 1 < line.size(); from += Piece)
        painter.drawPolyline(line.constData() + from, int(std::min(Piece + 1, line.size() - from)));
}

} // namespace

// Both die and face count from 0 here, and point.throws must be above 0, as it is the divisor of
// the share.
QPointF ConvergenceView::At(const Scale &scale, const RunHistory::Point &point, int face) const
{
    return {X(scale.plot, point.throws, scale.end),
            ShareY(scale.plot, double(point.counts[std::size_t(scale.die)][std::size_t(face)]) / point.throws,
                   scale.maximum)};
}

// Needs at least one point in the history, since the line ends are read from the last one. The
// order matters: lines over the background, then markers and numbers, then the "1/6" label.
void ConvergenceView::Paint(QPainter &painter)
{
    if (mean_) {
        PaintMean(painter);
        return;
    }
    const auto points = History.Points();
    const double u = Unit();
    Scale scale;
    scale.plot = Plot();
    scale.end = AxisEnd();
    scale.die = ShownDie() - 1;

    // The funnel's width for this length, worked out once a paint; the axis
    // makes room for its top where it starts.
    const double z = ChartMath::FunnelZ(std::int64_t(scale.end));
    // The funnel's top is the least the axis must hold, and any higher share raises it. A point
    // after a single throw has one face at a share of 1, so the axis reaches 1 for as long as that
    // point is in the history.
    double highest = ChartMath::FairShare + ChartMath::FunnelHalfWidth(double(ChartMath::FunnelStart), z);
    for (const RunHistory::Point &p : points)
        for (const std::int32_t c : p.counts[std::size_t(scale.die)])
            highest = std::max(highest, double(c) / p.throws);
    const ChartMath::Axis axis = ChartMath::NiceAxis(std::min(1.0, highest));
    // Rounding to a neat axis can go past 1, which no share can reach, so the top is cut back.
    scale.maximum = std::min(1.0, axis.maximum);

    // Holds what moves the lines or the background within a given size: end, top, die, scale and
    // unit. Anything new that either comes to depend on must be added, or the kept pixmap would go
    // on showing the old state.
    const QString key = QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(scale.end).arg(scale.maximum).arg(scale.die).arg(logarithmic_).arg(u);
    const auto paintBackground = [&](QPainter &p) {
        PaintBackground(p, scale.plot, scale.end, z, scale.maximum, axis.step);
    };
    PaintLines(painter, scale, key, paintBackground);
    PaintLineEnds(painter, scale);

    // "1/6" at the left end of its line, over the lines that cross it there.
    const double row = QFontMetricsF(font()).height();
    const double fairY = std::round(ShareY(scale.plot, ChartMath::FairShare, scale.maximum));
    const QString fair = QStringLiteral("1/6");
    const QRectF fairBox(scale.plot.left() + 3 * u, fairY - row - u, ShortTextWidth(fair) + 4 * u, row);
    painter.fillRect(fairBox, QColor(255, 255, 255, 220));
    painter.setPen(palette().color(QPalette::WindowText));
    DrawShortText(painter, fairBox.topLeft() + QPointF(2 * u, 0), fair);
}

void ConvergenceView::PaintLines(QPainter &painter, const Scale &scale, const QString &key,
                                 const std::function<void(QPainter &)> &paintBackground)
{
    const auto points = History.Points();
    // Two pixels wide: told apart from the back of a classroom.
    const auto pen = [u = Unit()](int f) {
        return QPen(FaceColours()[std::size_t(f)], 2 * u, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    };
    PaintKept(painter, key, paintBackground, points.size(), 6,
              [&](std::size_t i, int f) { return At(scale, points[i], f); }, pen);
}

// With 5 points, the first 4 go into lines_ and the screen gets the piece from point 3 to 4. At
// the sixth, lines_ gains just that piece, now final, and the screen gets the one from 4 to 5. The
// work per throw thus stays the same however long the run is.
void ConvergenceView::PaintKept(QPainter &painter, const QString &key,
                                const std::function<void(QPainter &)> &paintBackground, std::size_t points, int lines,
                                const std::function<QPointF(std::size_t, int)> &at,
                                const std::function<QPen(int)> &pen)
{
    const auto draw = [&](QPainter &on, std::size_t from, std::size_t to) {
        for (int k = 0; k < lines; ++k) {
            QPolygonF line;
            for (std::size_t i = from; i < to; ++i)
                line << at(i, k);
            on.setPen(pen(k));
            DrawLine(on, line);
        }
    };
    // The kept pixmap and its counters are left alone, so making a picture in the middle of a run
    // does not cost the screen its lines.
    if (ForPicture()) {   // the whole lines, afresh
        DrawBackground(painter, key, paintBackground);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, 0, points);
        painter.restore();
        return;
    }
    if (points == 0)
        return;
    const std::size_t lasting = points - 1;   // all but the latest
    // Run, size and pixel ratio join the caller's key: lines of an earlier run, or of a window
    // since resized, must not be drawn on to.
    const QString linesKey = QStringLiteral("%1 %2 %3x%4@%5")
                                 .arg(key).arg(History.Run()).arg(width()).arg(height())
                                 .arg(devicePixelRatioF());
    // Fewer lasting points than were already drawn also means starting over, as pieces cannot be
    // taken off the pixmap again. Background() gives a fresh ground without lines, hence the count
    // back to 0.
    if (linesKey != linesKey_ || linesDrawn_ > lasting || lines_.isNull()) {
        lines_ = Background(key, paintBackground);
        linesKey_ = linesKey;
        linesDrawn_ = 0;
    }
    // One point makes no segment, so nothing is kept until two points are final.
    if (lasting >= 2 && linesDrawn_ < lasting) {
        QPainter linePainter(&lines_);
        linePainter.setRenderHint(QPainter::Antialiasing);
        // Starts one point back, at the last one drawn, because the new segment begins there;
        // starting at linesDrawn_ itself would leave a gap.
        draw(linePainter, linesDrawn_ > 0 ? linesDrawn_ - 1 : 0, lasting);
        linesDrawn_ = lasting;
    }
    painter.drawPixmap(0, 0, lines_);

    // The piece to the latest throw, which the next throw may move.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Begins at the last point lines_ holds, so the fresh piece meets the kept ones. With two
    // points in all nothing is kept yet and it runs from the first to the second.
    draw(painter, lasting >= 1 ? std::min(lasting - 1, linesDrawn_ > 0 ? linesDrawn_ - 1 : 0) : 0, points);
    painter.restore();
}

void ConvergenceView::PaintLineEnds(QPainter &painter, const Scale &scale)
{
    // Each line's face at its end: its marker on the line, its number to the
    // right of the plot, moved apart where the lines end close together.
    const double u = Unit();
    const double row = QFontMetricsF(font()).height();
    const RunHistory::Point last = History.Points().back();
    std::array<std::pair<double, int>, 6> ends{};
    for (int f = 0; f < 6; ++f) {
        const QPointF end = At(scale, last, f);
        DrawMarker(painter, f + 1, end);
        ends[std::size_t(f)] = {end.y(), f};
    }
    // From the top of the plot down, as the pairs compare by y first; lines that end at the same
    // height go by face, the lower number on top.
    std::sort(ends.begin(), ends.end());
    std::array<double, 6> labelY{};
    // First pass, downwards: each number sits at its line's end or one row below the number above
    // it. With rows of 20, ends at 100, 105, 200, 280, 282 and 284 become 100, 120, 200, 280, 300
    // and 320.
    for (std::size_t k = 0; k < ends.size(); ++k)
        labelY[k] = k == 0 ? ends[k].first : std::max(ends[k].first, labelY[k - 1] + row);
    // Those pushed past the bottom go back up, as far as they must.
    labelY.back() = std::min(labelY.back(), scale.plot.bottom() - row / 2);
    // Second pass, upwards from the last number. With the plot's bottom at 300 the last of the
    // example goes to 290, the two above it to 270 and 250, and 200, 120 and 100 stay. The test
    // takes one off before the body runs, so the unsigned index covers 4 down to 0 and never goes
    // below.
    for (std::size_t k = ends.size() - 1; k-- > 0;)
        labelY[k] = std::min(labelY[k], labelY[k + 1] - row);
    for (std::size_t k = 0; k < ends.size(); ++k) {
        const int face = ends[k].second + 1;
        DrawMarker(painter, face, QPointF(scale.plot.right() + 9 * u, labelY[k]));
        painter.setPen(FaceColours()[std::size_t(face - 1)].darker(140));
        DrawShortText(painter, QPointF(scale.plot.right() + 15 * u, labelY[k] - row / 2), QString::number(face));
    }
}

void ConvergenceView::PaintBackground(QPainter &painter, const QRectF &plot, double end, double z,
                                      double maximum, double step)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The funnel of a fair die, from throw 30 to the axis' end.
    const double start = double(ChartMath::FunnelStart);
    // An axis that ends at the funnel's first throw leaves it no width, so it is left out; Title()
    // makes the same comparison to choose its words.
    const bool hasFunnel = end > start;
    if (hasFunnel)
        PaintBand(painter, plot, FunnelPath(plot, end, [&](double n) {
                      const double half = ChartMath::FunnelHalfWidth(n, z);
                      // The lower edge stops at a share of 0, where the band would otherwise run
                      // below the axis. The funnel comes first so that the axis, the line at 1/6
                      // and the legend lie over it.
                      return std::pair{ShareY(plot, ChartMath::FairShare + half, maximum),
                                       ShareY(plot, std::max(0.0, ChartMath::FairShare - half), maximum)};
                  }));
    PaintShareAxis(painter, plot, maximum, step);

    PaintFairShareLine(painter, plot, maximum, true);
    PaintLegend(painter, plot);
    // Above the plot, as its title: the die, and what the funnel means.
    PaintAxisWords(painter, plot, end);
}

// One closed outline: along the top edge to the right, then back along the bottom edge. The edges
// are asked for in throws but answer in y of the plot, which lets shares and mean use the same
// path. Needs end above FunnelStart.
QPainterPath ConvergenceView::FunnelPath(const QRectF &plot, double end,
                                         const std::function<std::pair<double, double>(double)> &edges) const
{
    // From throw FunnelStart to the axis' end, at steps even on a log scale.
    const double start = double(ChartMath::FunnelStart);
    const int steps = 120;
    // Equal ratios between steps: from 30 to 3000 the middle step, 60 of 120, is at 300. That puts
    // more points where throws are few.
    const auto throwsAt = [&](int i) { return start * std::pow(end / start, double(i) / steps); };
    QPainterPath funnel;
    for (int i = 0; i <= steps; ++i) {
        const QPointF at(X(plot, throwsAt(i), end), edges(throwsAt(i)).first);
        i == 0 ? funnel.moveTo(at) : funnel.lineTo(at);
    }
    for (int i = steps; i >= 0; --i)
        funnel.lineTo(X(plot, throwsAt(i), end), edges(throwsAt(i)).second);
    funnel.closeSubpath();
    return funnel;
}

void ConvergenceView::PaintAxisWords(QPainter &painter, const QRectF &plot, double end) const
{
    PaintThrowsTicks(painter, plot, ThrowsTicks(plot, end), [&](double throws) { return X(plot, throws, end); });
    PaintCaption(painter, plot, logarithmic_ ? tr("抛掷次数（对数刻度）") : tr("抛掷次数"));
    PaintTitle(painter, plot, Title(end));
}

QString ConvergenceView::Title(double end) const
{
    // The die, and what the funnel means.
    const QString head = mean_ ? tr("骰子%1的平均点数").arg(ShownDie()) : tr("骰子%1").arg(ShownDie());
    QString funnel;
    // Must agree with hasFunnel in both backgrounds, or the title would explain a funnel that is
    // not drawn.
    if (end <= double(ChartMath::FunnelStart))
        funnel = mean_ ? tr("抛满 %1 次以后才画出漏斗；虚线：3.5").arg(ChartMath::FunnelStart)
                       : tr("抛满 %1 次以后才画出漏斗").arg(ChartMath::FunnelStart);
    else
        funnel = (mean_ ? tr("绿色漏斗：公平骰子的平均点数从第 %1 次起一直在漏斗内的机会约 %2；虚线：3.5")
                        : tr("绿色漏斗：公平骰子的六条线从第 %1 次起一直在漏斗内的机会约 %2"))
                     .arg(ChartMath::FunnelStart)
                     .arg(ChartMath::FairBandLevelText());
    return PictureTitle(head) + QStringLiteral("　　") + funnel;
}

double ConvergenceView::NotesAbove() const
{
    // Measures the very title that will be painted, for the same end, so the room kept fits its
    // words in either picture.
    return NoteRoom(Title(AxisEnd()), TitleWidth());
}

void ConvergenceView::PaintLegend(QPainter &painter, const QRectF &plot) const
{
    // Top right, in one column, or in two where the plot is too short for
    // six rows (the classroom's large text).
    const double u = Unit();
    const double row = QFontMetricsF(font()).height() + 2 * u;
    // The 14 units are 4 above the box, 6 of padding within and 4 below. With a unit of 1 and text
    // 16 high, a row is 18 and one column needs a plot of 122; anything lower gets 3 rows in two
    // columns.
    const int rows = row * 6 + 14 * u <= plot.height() ? 6 : 3;
    const int columns = 6 / rows;
    const QRectF legend(plot.right() - 4 * u - 92 * u * columns, plot.top() + 4 * u, 92 * u * columns, row * rows + 6 * u);
    PaintLegendBox(painter, legend);
    for (int f = 0; f < 6; ++f) {
        // Filled column by column: with 3 rows, face 5 (f = 4) goes to the second column, second
        // row.
        const double left = legend.left() + 92 * u * (f / rows);
        const double y = legend.top() + 3 * u + row * (f % rows) + row / 2;
        painter.setPen(QPen(FaceColours()[std::size_t(f)], 2.5 * u));
        painter.drawLine(QPointF(left + 6 * u, y), QPointF(left + 30 * u, y));
        PaintMarker(painter, f + 1, QPointF(left + 18 * u, y), 8 * u);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRectF(left + 36 * u, y - row / 2, 56 * u, row), Qt::AlignLeft | Qt::AlignVCenter,
                         tr("点数%1").arg(f + 1));
    }
}

QList<double> ConvergenceView::ThrowsTicks(const QRectF &plot, double end) const
{
    const double u = Unit();
    QList<double> ticks;
    if (logarithmic_) {
        // A decade within 40 units of the end gives way to the end's own number. On a plot 600
        // wide to 1200 throws, 1000 lies about 15 pixels short of the edge and is dropped. The
        // first tick, 1, stays however narrow the plot, and a decade equal to end is left to the
        // line that adds end.
        for (double decade = 1; decade <= end; decade *= 10)
            if (decade == 1 || X(plot, end, end) - X(plot, decade, end) > 40 * u)
                ticks << decade;
    } else {
        const double tickStep = ChartMath::NiceAxis(end, 5).step;
        // The same rule on the plain scale: with a step of 200 and an end of 1030 on 600 pixels,
        // 1000 would be about 17 pixels away and is left out.
        for (double tick = 0; tick < end; tick += tickStep)
            if (X(plot, end, end) - X(plot, tick, end) > 40 * u)
                ticks << tick;
    }
    ticks << end;
    return ticks;
}

void ConvergenceView::PaintMean(QPainter &painter)
{
    const auto points = History.Points();
    const std::vector<double> means = Means();
    const double u = Unit();
    const QRectF plot = Plot();
    const double end = AxisEnd();
    // The axis around 3.5, as far as the funnel's top at its start or the
    // line, whichever is further, within the faces 1 to 6.
    const double z = ChartMath::MeanFunnelZ(std::int64_t(end));
    double farthest = ChartMath::MeanHalfWidth(double(ChartMath::FunnelStart), z);
    for (const double m : means)
        farthest = std::max(farthest, std::abs(m - ChartMath::FairMean));
    // A tenth of headroom keeps the line off the edge, but 2.5 is the limit, since 3.5 - 2.5 = 1
    // and 3.5 + 2.5 = 6. A first throw of 6 is 2.5 away, would ask for 2.75, and gets the full
    // axis from 1 to 6.
    const ChartMath::Axis axis = ChartMath::NiceAxis(std::min(2.5, farthest * 1.1), 3);
    const double half = std::min(2.5, axis.maximum);
    const double low = ChartMath::FairMean - half, high = ChartMath::FairMean + half;
    const auto y = [&](double mean) { return plot.bottom() - plot.height() * (mean - low) / (high - low); };

    // The leading word sets this key apart from the shares' one; without it a switch between the
    // pictures could draw on to the other's lines.
    const QString key = QStringLiteral("mean %1 %2 %3 %4 %5").arg(end).arg(half).arg(ShownDie()).arg(logarithmic_).arg(u);
    const auto paintBackground = [&](QPainter &p) { PaintMeanBackground(p, plot, end, low, high, axis.step); };
    // The single line borrows face 4's blue.
    const QColor colour = FaceColours()[3];
    const auto pen = [&](int) { return QPen(colour, 2 * u, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin); };
    const auto point = [&](std::size_t i, int) {
        // Held within the axis: the 0 that Means() gives for a point without throws lands on the
        // bottom edge, not below the plot.
        return QPointF(X(plot, points[i].throws, end), y(std::clamp(means[i], low, high)));
    };
    // Kept from throw to throw as the shares' lines are: each throw draws
    // only its own piece.
    PaintKept(painter, key, paintBackground, points.size(), 1, point, pen);
    // Where it has come to, at its end.
    const QString now = tr("平均 %1").arg(means.back(), 0, 'f', 2);
    const double row = QFontMetricsF(font()).height();
    const QPointF at = point(points.size() - 1, 0);
    // Right of the line's end where there is room, otherwise pushed left until the box ends at the
    // plot's edge; in both cases above the point.
    const QRectF box(std::min(at.x() + 6 * u, plot.right() - ShortTextWidth(now) - 4 * u), at.y() - row - 2 * u,
                     ShortTextWidth(now) + 4 * u, row);
    painter.fillRect(box, QColor(255, 255, 255, 220));
    painter.setPen(colour.darker(140));
    DrawShortText(painter, box.topLeft() + QPointF(2 * u, 0), now);
}

void ConvergenceView::PaintMeanBackground(QPainter &painter, const QRectF &plot, double end, double low,
                                          double high, double step)
{
    const double u = Unit();
    // The same mapping as in PaintMean(), with low at the bottom and high at the top. The two must
    // stay alike, or the line would not fit the grid and funnel behind it.
    const auto y = [&](double mean) { return plot.bottom() - plot.height() * (mean - low) / (high - low); };
    const double start = double(ChartMath::FunnelStart);
    const bool hasFunnel = end > start;
    if (hasFunnel) {
        const double z = ChartMath::MeanFunnelZ(std::int64_t(end));
        PaintBand(painter, plot, FunnelPath(plot, end, [&](double n) {
                      const double half = ChartMath::MeanHalfWidth(n, z);
                      return std::pair{y(ChartMath::FairMean + half), y(ChartMath::FairMean - half)};
                  }));
    }
    // The faces' axis: grid lines and their values, 3.5 dashed.
    painter.save();
    const QColor text = palette().color(QPalette::WindowText);
    // Works outwards from 3.5, each value with its mirror image below: a step of 0.5 gives 4 and
    // 3, then 4.5 and 2.5. The thousandth of a step allows for rounding in the repeated sum, which
    // could otherwise lose the line at high. The step must be above 0 for the loop to end.
    for (double value = ChartMath::FairMean; value <= high + step / 1000; value += step)
        for (const double at : {value, 2 * ChartMath::FairMean - value}) {
            const double line = std::round(y(at));
            painter.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 0));
            painter.drawLine(QPointF(plot.left(), line), QPointF(plot.right(), line));
            painter.setPen(text);
            painter.drawText(QRectF(0, line - 10 * u, plot.left() - 6 * u, 20 * u), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(at, 'g', 4));
        }
    painter.setPen(QPen(text, 0));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    // Drawn after the grid, so that the dashes lie over the grey line at the same height.
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), std::max(1.0, std::round(u)), Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), std::round(y(ChartMath::FairMean))),
                     QPointF(plot.right(), std::round(y(ChartMath::FairMean))));
    painter.restore();
    PaintAxisWords(painter, plot, end);
}
