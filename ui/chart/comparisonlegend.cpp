// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// 各轮比较's legend and the key under its copied picture: what they list
// (LegendLinesOf, the pupils' names), where the legend goes (the corner that
// hides the fewest points) and how it gives up room, and their painting.

#include "ui/chart/comparisonview.h"

#include "core/chartmath.h"
#include "core/runrecord.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

using namespace Module1;

QString ComparisonView::AlikeText()
{
    return tr("×2：两轮的点重合在一起");
}

QString ComparisonView::HintText()
{
    return tr("这一轮抛完后，可以点选各轮合计");
}

ComparisonView::LegendLines ComparisonView::LegendLinesOf(const std::vector<Point> &points, bool alike) const
{
    bool own = false, unnamed = false, loaded = false, shown = false;
    for (const Point &p : points) {
        own = own || !p.pasted;
        loaded = loaded || p.loaded;
        shown = shown || p.shown;
        unnamed = unnamed || KindOf(p.mark) == Unnamed;
    }
    const QStringList pupils = Runs.Pupils();
    LegendLines lines;
    auto &[head, names, tail] = lines;
    if (own || points.empty())
        head.push_back({tr("蓝点：这台电脑上的一轮"), MarkOf(false, -1, false)});
    if (alike)
        head.push_back({AlikeText()});
    if (!pupil_.isEmpty()) {
        head.push_back({chosenOnly_ ? tr("只显示%1选中的各轮").arg(pupil_) : tr("只显示%1的各轮").arg(pupil_),
                        MarkOf(true, int(pupils.indexOf(pupil_)), false)});
    } else {
        if (chosenOnly_)
            head.push_back({tr("只显示选中的各轮")});
        names = NamesOf(points);
    }
    if (unnamed)
        tail.push_back({tr("橙点：粘贴来的一轮"), MarkOf(true, -1, false)});
    if (loaded)
        tail.push_back({tr("菱形：做了手脚的骰子"), MarkOf(false, -1, true)});
    if (shown && !ForPicture())
        tail.push_back({tr("红圈：主窗口表中的一轮")});
    if (!selected_.empty() && !ForPicture())
        tail.push_back({AllChosen(points) ? tr("全部选中：合计它们的抛掷") : tr("黑圈：选中合计的各轮")});
    if (!choosing_ && !ForPicture())
        tail.push_back({HintText()});
    tail.push_back({OutsideText(points)});
    return lines;
}

namespace {

// Where a box of size goes in the plot: the corner (margin in from its
// edges) where it hides the fewest of the points at (within r of it), the
// top right where it hides none.
QRectF FewestHidden(const QRectF &plot, QSizeF size, const std::vector<QPointF> &at, double margin, double r)
{
    QRectF box;
    int hidden = int(at.size()) + 1;
    for (const QPointF &corner : {QPointF(plot.right() - size.width() - margin, plot.top() + margin),
                                  QPointF(plot.left() + margin, plot.top() + margin),
                                  QPointF(plot.right() - size.width() - margin, plot.bottom() - size.height() - margin),
                                  QPointF(plot.left() + margin, plot.bottom() - size.height() - margin)}) {
        const QRectF there = QRectF(corner, size).adjusted(-r, -r, r, r);
        const auto under = int(std::count_if(at.begin(), at.end(), [&](QPointF point) { return there.contains(point); }));
        if (under < hidden) {
            hidden = under;
            box = QRectF(corner, size);
        }
        if (hidden == 0)
            break;
    }
    return box;
}

} // namespace

std::vector<ComparisonView::LegendLine> ComparisonView::Wrapped(const LegendLine &line, const QFont &font,
                                                                double width)
{
    if (QFontMetricsF(font).horizontalAdvance(line.text) <= width)
        return {line};
    // From its bracket first, then where Qt's line breaking puts it.
    QStringList parts{line.text};
    if (const qsizetype bracket = line.text.indexOf(u'（'); bracket > 0)
        parts = QStringList{line.text.left(bracket), line.text.mid(bracket)};
    std::vector<LegendLine> lines;
    for (const QString &part : parts) {
        QTextLayout layout(part, font);
        layout.beginLayout();
        for (QTextLine text = layout.createLine(); text.isValid(); text = layout.createLine()) {
            text.setLineWidth(width);
            lines.push_back({part.mid(text.textStart(), text.textLength()).trimmed()});
        }
        layout.endLayout();
    }
    lines.front().mark = line.mark;
    return lines;
}

ComparisonView::LegendPlan ComparisonView::PlanLegend(const LegendLines &lines, const QRectF &plot,
                                                      const QFont &font) const
{
    const double u = Unit();
    const double column = MarkColumn();
    const QFontMetricsF metrics(font);
    const double gap = metrics.horizontalAdvance(QStringLiteral("　"));
    const double room = plot.width() - 12 * u - column;
    double widest = 0;
    for (const std::vector<LegendLine> *group : {&lines.head, &lines.names, &lines.tail})
        for (const LegendLine &line : *group)
            widest = std::max(widest, metrics.horizontalAdvance(line.text));
    // Each line as it is, or wrapped to narrower widths: the plan that hides
    // the least of the plot, of those that its height holds.
    LegendPlan best;
    for (const double share : {1.0, 0.75, 0.55, 0.4}) {
        const double width = std::min(room, widest * share);
        LegendPlan plan{font, {}, 0, {}};
        const auto add = [&](const std::vector<LegendLine> &group) {
            for (const LegendLine &line : group)
                for (LegendLine &piece : Wrapped(line, font, width)) {
                    plan.wide = std::max(plan.wide, std::min(room, metrics.horizontalAdvance(piece.text)));
                    plan.rows.push_back({std::move(piece)});
                }
        };
        add(lines.head);
        for (std::vector<LegendLine> &row : PackRows(lines.names, metrics, column + width)) {
            double used = -column - gap;
            for (const LegendLine &line : row)
                used += gap + column + metrics.horizontalAdvance(line.text);
            plan.wide = std::max(plan.wide, std::min(room, used));
            plan.rows.push_back(std::move(row));
        }
        add(lines.tail);
        double high = 4 * u;
        for (const std::vector<LegendLine> &row : plan.rows)
            high += RowHeight(metrics, row);
        plan.size = QSizeF(plan.wide + column + 8 * u, high);
        const auto area = [](const LegendPlan &p) { return p.size.width() * p.size.height(); };
        const bool holds = plan.size.height() <= plot.height();
        if (best.rows.empty() || (holds && (best.size.height() > plot.height() || area(plan) < area(best)))
            || (!holds && plan.size.height() < best.size.height()))
            best = std::move(plan);
    }
    return best;
}

QRectF ComparisonView::PaintLegend(QPainter &painter, const Layout &layout, const std::vector<Point> &points,
                                   const std::vector<QPointF> &at, bool alike)
{
    // What the marks mean, in the plot's top right corner, each pupil's
    // mark by name where the plot has room for them all: marks in a column
    // of their own, the words after them, long lines wrapped, the pupils'
    // names sharing rows.
    const double u = Unit();
    const QRectF &plot = layout.plot;
    LegendLines lines = LegendLinesOf(points, alike);
    const int many = int(lines.names.size());
    // A class too many to name here: then the list of pupils, and the point
    // under the pointer, say whose a mark is (and in a picture, the names
    // under it, PictureKeyHeight, not where the legend is only too small).
    const auto countNames = [&](bool tooMany) {
        lines.names = {{!ForPicture() ? tr("%n 位同学，各一种记号：指针停在点上看是谁的", nullptr, many)
                        : tooMany     ? tr("%n 位同学，各一种记号（见下）", nullptr, many)
                                      : tr("%n 位同学，各一种记号", nullptr, many)}};
    };
    if (many > MaxNamed)
        countNames(true);
    // Never over a third of the plot: where it would be, smaller type (down
    // to the least the view shows), then the pupils counted instead of
    // named, without the pointer's hint, without the hint that runs can be
    // chosen, without the words on points lying on one another, and on a
    // screen without the count of pupils (the list of pupils still names
    // them).
    const auto fits = [&](const LegendPlan &p) {
        return p.size.height() <= plot.height() && p.size.width() * p.size.height() <= plot.width() * plot.height() / 3;
    };
    LegendPlan plan = PlanLegend(lines, plot, font());
    for (int pixels = QFontInfo(font()).pixelSize(); !fits(plan) && pixels > LeastPixels();) {
        pixels = std::max(LeastPixels(), int(pixels * 0.9));
        QFont smaller = font();
        smaller.setPixelSize(pixels);
        plan = PlanLegend(lines, plot, smaller);
    }
    const auto leaveOut = [](std::vector<LegendLine> &group, const QString &text) {
        const auto line = std::find_if(group.begin(), group.end(), [&](const LegendLine &l) { return l.text == text; });
        if (line == group.end())
            return false;
        group.erase(line);
        return true;
    };
    const auto again = [&] { plan = PlanLegend(lines, plot, plan.font); };
    if (!fits(plan) && many > 1 && many <= MaxNamed) {
        countNames(false);
        again();
    }
    const QString counted = tr("%n 位同学，各一种记号", nullptr, many);
    if (!fits(plan) && many > 1 && lines.names.front().text != counted) {
        lines.names = {{counted}};
        again();
    }
    if (!fits(plan) && leaveOut(lines.tail, HintText()))
        again();
    if (!fits(plan) && leaveOut(lines.head, AlikeText()))
        again();
    if (!fits(plan) && many > 1 && !ForPicture()) {
        lines.names.clear();
        again();
    }
    const QRectF box = FewestHidden(plot, plan.size, at, 2 * u, 4 * u);
    painter.save();
    painter.setFont(plan.font);
    PaintLegendBox(painter, box);
    PaintRows(painter, plan.rows, box.topLeft() + QPointF(4 * u, 2 * u), plan.wide);
    painter.restore();
    return box;
}

double ComparisonView::MarkColumn() const
{
    const double u = Unit();
    return 2 * (MarkReach * 4 * u + u) + 3 * u;
}

double ComparisonView::RowHeight(const QFontMetricsF &metrics) const
{
    const double u = Unit();
    return std::max(metrics.height(), 2 * (MarkReach * 4 * u + u));
}

double ComparisonView::RowHeight(const QFontMetricsF &metrics, const std::vector<LegendLine> &row) const
{
    const bool marked = std::any_of(row.begin(), row.end(), [](const LegendLine &line) { return line.mark >= 0; });
    return marked ? RowHeight(metrics) : metrics.height();
}

void ComparisonView::PaintRows(QPainter &painter, const std::vector<std::vector<LegendLine>> &rows, QPointF at,
                               double wide) const
{
    // Each line's mark in its column, its words after it; a line alone has
    // the row's width (wide), cut short where longer, and lines side by side
    // each their own.
    const double u = Unit();
    const double column = MarkColumn();
    const QFontMetricsF metrics(painter.font());
    const double gap = metrics.horizontalAdvance(QStringLiteral("　"));
    painter.setPen(palette().color(QPalette::WindowText));
    double top = at.y();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // A row of words alone (no mark in it) as high as its words.
        const double high = RowHeight(metrics, rows[k]);
        double left = at.x();
        for (const LegendLine &line : rows[k]) {
            if (line.mark >= 0) {
                painter.save();
                painter.setRenderHint(QPainter::Antialiasing);
                PutMark(painter, QPointF(left + column / 2 - 1.5 * u, top + high / 2), line.mark);
                painter.restore();
            }
            const double width = rows[k].size() == 1 ? wide : metrics.horizontalAdvance(line.text);
            painter.drawText(QRectF(left + column, top, width, high), Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(line.text, Qt::ElideRight, width));
            left += column + width + gap;
        }
        top += high;
    }
}

std::vector<ComparisonView::LegendLine> ComparisonView::NamesOf(const std::vector<Point> &points) const
{
    // Runs, not points: a run of several dice has a point for each.
    QHash<QString, int> runsOf;
    for (const Point &p : points)
        if (p.die <= 1 && KindOf(p.mark) >= FirstPupil)
            if (const KeptRun *run = Runs.Find(p.run))
                ++runsOf[run->name];
    std::vector<LegendLine> names;
    const QStringList pupils = Runs.Pupils();
    for (int k = 0; k < pupils.size(); ++k)
        if (const int runs = runsOf.value(pupils[k]))
            names.push_back({tr("%1：%n 轮", nullptr, runs).arg(pupils[k]), MarkOf(true, k, false)});
    return names;
}

std::vector<std::vector<ComparisonView::LegendLine>> ComparisonView::PackRows(const std::vector<LegendLine> &lines,
                                                                             const QFontMetricsF &metrics,
                                                                             double width) const
{
    // Each a mark's column and its words, a wide space between them, as
    // many to a row as width holds (at least one).
    const double column = MarkColumn();
    const double gap = metrics.horizontalAdvance(QStringLiteral("　"));
    std::vector<std::vector<LegendLine>> rows;
    double used = 0;
    for (const LegendLine &line : lines) {
        const double needs = column + metrics.horizontalAdvance(line.text);
        if (rows.empty() || used + gap + needs > width) {
            rows.emplace_back();
            used = -gap;
        }
        rows.back().push_back(line);
        used += gap + needs;
    }
    return rows;
}

std::vector<std::vector<ComparisonView::LegendLine>> ComparisonView::KeyRows() const
{
    // A class's names under the picture, where its legend only counts them.
    if (!pupil_.isEmpty())
        return {};
    const std::vector<LegendLine> names = NamesOf(Points());
    if (names.size() <= MaxNamed)
        return {};
    return PackRows(names, QFontMetricsF(font()), width() - 16 * Unit());
}

double ComparisonView::PictureKeyHeight() const
{
    const auto rows = KeyRows();
    return rows.empty() ? 0 : double(rows.size()) * RowHeight(QFontMetricsF(font())) + 8 * Unit();
}

void ComparisonView::PaintPictureKey(QPainter &painter, const QRectF &room) const
{
    const double u = Unit();
    const auto rows = KeyRows();
    painter.save();
    painter.setFont(font());
    PaintRows(painter, rows, room.topLeft() + QPointF(8 * u, 4 * u), room.width() - 16 * u);
    painter.restore();
}
