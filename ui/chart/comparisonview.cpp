// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/comparisonview.h"

#include "core/chartmath.h"
#include "core/runrecord.h"

#include <QKeyEvent>
#include <QHash>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QThreadPool>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

using namespace Module1;

namespace {

const QColor OwnColour(0x00, 0x72, 0xB2);      // Okabe-Ito blue
const QColor PastedColour(0xE6, 0x9F, 0x00);   // and orange
const QColor ShownColour(0xD0, 0x00, 0x00);

// The pupils' marks: eight colours apart from the two above and the band's
// green, and five shapes apart from the circle and the loaded die's diamond.
// Pupil k has colour k mod 8 and shape k mod 5, so the first forty each
// have a mark of their own.
const std::array<QColor, 8> PupilColours{QColor(0x33, 0x22, 0x88), QColor(0xCC, 0x66, 0x77), QColor(0x11, 0x77, 0x33),
                                         QColor(0xAA, 0x44, 0x99), QColor(0x55, 0x55, 0x55), QColor(0x99, 0x99, 0x33),
                                         QColor(0x88, 0x22, 0x55), QColor(0x44, 0xAA, 0x99)};
enum class Shape { Circle, Diamond, Square, Triangle, DownTriangle, Star, Cross };
constexpr std::array<Shape, 5> PupilShapes{Shape::Square, Shape::Triangle, Shape::DownTriangle, Shape::Star,
                                           Shape::Cross};
constexpr int Marks = 2 * (2 + ComparisonView::PupilMarks);

QPolygonF Outline(Shape shape, QPointF at, double r)
{
    QPolygonF outline;
    const auto around = [&](int corners, double turn, double outer, double inner) {
        const int points = inner > 0 ? 2 * corners : corners;
        for (int k = 0; k < points; ++k) {
            const double angle = turn + 2 * M_PI * k / points;
            const double reach = inner > 0 && k % 2 ? inner : outer;
            outline << at + QPointF(reach * r * std::sin(angle), -reach * r * std::cos(angle));
        }
    };
    switch (shape) {
    case Shape::Circle:
        break;
    case Shape::Diamond:
        around(4, 0, 1.3, 0);
        break;
    case Shape::Square:
        around(4, M_PI / 4, 1.25, 0);
        break;
    case Shape::Triangle:
        around(3, 0, 1.35, 0);
        break;
    case Shape::DownTriangle:
        around(3, M_PI, 1.35, 0);
        break;
    case Shape::Star:
        around(5, 0, 1.4, 0.6);
        break;
    case Shape::Cross: {
        const double a = 1.2 * r, b = 0.45 * r;
        for (const auto &[x, y] : std::initializer_list<std::pair<double, double>>{
                 {-b, -a}, {b, -a}, {b, -b}, {a, -b}, {a, b}, {b, b}, {b, a}, {-b, a}, {-b, b}, {-a, b}, {-a, -b}, {-b, -b}})
            outline << at + QPointF(x, y);
        break;
    }
    }
    return outline;
}

// The largest deviation of six counts' shares of throws from 1/6.
double LargestDeviation(const std::array<std::int64_t, 6> &counts, std::int64_t throws)
{
    double largest = 0;
    for (const std::int64_t c : counts)
        largest = std::max(largest, std::abs(double(c) / double(throws) - ChartMath::FairShare));
    return largest;
}

} // namespace

namespace {
struct BandTable;
const BandTable &TableOf(bool share);
} // namespace

ComparisonView::ComparisonView(QWidget *parent) : ChartView(parent)
{
    setObjectName(QStringLiteral("ComparisonView"));
    setAccessibleName(tr("各轮比较"));
    setAccessibleDescription(tr("每一轮一个点：抛掷次数越多，频率越有可能接近 1/6。点击或用左右键和空格键选择一轮，"
                                "Ctrl 加选，Shift 连选，Ctrl+A 全选，Esc 全不选。"));
    setFocusPolicy(Qt::StrongFocus);
    static const bool started = [] {
        QThreadPool::globalInstance()->start([] {
            TableOf(true);
            TableOf(false);
        });
        return true;
    }();
    Q_UNUSED(started);
}

void ComparisonView::SetMeasure(Measure measure)
{
    measure_ = measure;
    update();
}

void ComparisonView::SetFace(int face)
{
    face_ = std::clamp(face, 1, 6);
    update();
}

void ComparisonView::SetPerDie(bool perDie)
{
    perDie_ = perDie;
    update();
}

void ComparisonView::SetSelected(const std::set<std::uint64_t> &runs)
{
    std::set<std::uint64_t> kept;
    for (const std::uint64_t run : runs)
        if (Runs.Find(run))
            kept.insert(run);
    if (kept == selected_)
        return;
    selected_ = kept;
    update();
    emit SelectionChanged();
}

void ComparisonView::SetChoosing(bool choosing)
{
    choosing_ = choosing;
    if (!choosing)
        SetSelected({});
    update();
}

void ComparisonView::SelectAll()
{
    SelectRunsOf(QString());
}

void ComparisonView::TakeIn(std::uint64_t number)
{
    if (!choosing_ || !JoinsChosen(selected_, number))
        return;
    std::set<std::uint64_t> chosen = selected_;
    chosen.insert(number);
    SetSelected(chosen);
}

void ComparisonView::SelectRunsOf(const QString &pupil)
{
    if (!choosing_)
        return;
    std::set<std::uint64_t> chosen;
    for (const KeptRun &run : Runs.Runs())
        if (pupil.isEmpty() || run.name == pupil)
            chosen.insert(run.number);
    SetSelected(chosen);
}

void ComparisonView::SetPupil(const QString &name)
{
    if (name == pupil_)
        return;
    pupil_ = name;
    update();
}

void ComparisonView::SelectPupil()
{
    SelectRunsOf(pupil_);
}

void ComparisonView::SetChosenOnly(bool only)
{
    if (only == chosenOnly_)
        return;
    chosenOnly_ = only;
    update();
}

int ComparisonView::MarkOf(bool pasted, int pupil, bool loaded)
{
    const int kind = pupil >= 0 ? FirstPupil + pupil % PupilMarks : pasted ? Unnamed : Own;
    return 2 * kind + (loaded ? 1 : 0);
}

std::vector<ComparisonView::Point> ComparisonView::Points() const
{
    std::vector<Point> points;
    // Each pupil by their place among the pupils (their names, a few dozen,
    // looked up once for each run).
    QHash<QString, int> pupils;
    for (const QString &name : Runs.Pupils())
        pupils.insert(name, int(pupils.size()));
    for (const KeptRun &run : Runs.Runs()) {
        if ((!pupil_.isEmpty() && run.name != pupil_) || (chosenOnly_ && !selected_.count(run.number)))
            continue;
        const auto add = [&](int die, std::int64_t throws, const std::array<std::int64_t, 6> &counts, bool loaded) {
            Point p;
            p.run = run.number;
            p.die = die;
            p.throws = throws;
            p.value = measure_ == Measure::Share ? double(counts[std::size_t(face_ - 1)]) / double(throws)
                                                 : LargestDeviation(counts, throws);
            p.pasted = run.pasted;
            p.loaded = loaded && !run.mystery;
            p.mark = MarkOf(run.pasted, run.name.isEmpty() ? -1 : pupils.value(run.name), p.loaded);
            p.shown = run.number == Runs.Shown();
            p.selected = selected_.count(run.number) > 0;
            points.push_back(p);
        };
        if (run.throws < 1)
            continue;
        if (perDie_) {
            for (int s = 0; s < run.dice; ++s) {
                std::array<std::int64_t, 6> counts{};
                for (int f = 0; f < 6; ++f)
                    counts[std::size_t(f)] = run.counts[std::size_t(s)][std::size_t(f)];
                add(s + 1, run.throws, counts, run.loaded[std::size_t(s)]);
            }
        } else {
            std::array<std::int64_t, 6> counts{};
            bool loaded = false;
            for (int s = 0; s < run.dice; ++s) {
                for (int f = 0; f < 6; ++f)
                    counts[std::size_t(f)] += run.counts[std::size_t(s)][std::size_t(f)];
                loaded = loaded || run.loaded[std::size_t(s)];
            }
            add(0, std::int64_t(run.throws) * run.dice, counts, loaded);
        }
    }
    return points;
}

ComparisonView::Layout ComparisonView::LayoutFor(QSizeF size, const std::vector<Point> &points) const
{
    Layout layout;
    layout.plot = PlotArea(size, Unit(), NotesAbove(), NotesBelow());
    double highest = measure_ == Measure::Share ? ChartMath::FairShare : 0.01;
    std::int64_t most = 1;
    for (const Point &p : points) {
        highest = std::max(highest, p.value);
        most = std::max(most, p.throws);
    }
    const ChartMath::Axis axis = ChartMath::NiceAxis(std::min(1.0, highest * 1.15));
    layout.maximum = std::min(1.0, axis.maximum);
    layout.step = axis.step;
    // Room beyond the longest run, so that its points stay clear of the
    // axis' end and the 1/6 label there.
    layout.end = std::pow(10.0, std::max(2.0, std::ceil(std::log10(1.5 * double(most)))));
    return layout;
}

double ComparisonView::ThrowsX(const QRectF &plot, double throws, double end)
{
    return plot.left() + plot.width() * std::log10(std::max(1.0, throws)) / std::log10(end);
}

QPointF ComparisonView::PositionOf(const Layout &layout, const Point &point)
{
    return {ThrowsX(layout.plot, double(point.throws), layout.end),
            ShareY(layout.plot, point.value, layout.maximum)};
}

QString ComparisonView::Title() const
{
    const QString what = measure_ == Measure::Share ? tr("点数 %1 的频率").arg(face_)
                                                    : tr("六个点数的频率与 1/6 的最大偏差");
    return perDie_ ? tr("%1：每轮每枚骰子一个点").arg(what) : tr("%1：每轮一个点（全部骰子合计）").arg(what);
}

QString ComparisonView::BandText() const
{
    return measure_ == Measure::Share
        ? tr("绿色带：公平骰子的点落在带内的机会约 %1").arg(ChartMath::FairBandLevelText())
        : tr("绿色带：公平骰子的最大偏差在带内的机会约 %1 或更高").arg(ChartMath::FairBandLevelText());
}

QString ComparisonView::ItemText(const Point &p) const
{
    const KeptRun *run = Runs.Find(p.run);
    const QString name = run ? RunName(*run) : tr("第 %1 轮").arg(p.run);
    QString item = p.die == 0 ? tr("%1：%2 次").arg(name).arg(p.throws)
                              : tr("%1骰子%2：%3 次").arg(name).arg(p.die).arg(p.throws);
    // A share as the results table writes it (truncated), a deviation to
    // one decimal place.
    const auto count = std::int32_t(std::llround(p.value * double(p.throws)));
    item += measure_ == Measure::Share ? tr("，点数 %1 的频率 %2").arg(face_).arg(PercentText(count, std::int32_t(p.throws)))
                                       : tr("，与 1/6 的最大偏差 %1%").arg(p.value * 100, 0, 'f', 1);
    if (p.pasted)
        item += tr("，粘贴来的");
    if (p.loaded)
        item += tr("，做了手脚");
    if (p.shown)
        item += tr("，主窗口显示的一轮");
    if (p.selected)
        item += tr("，已选中");
    return item;
}

QStringList ComparisonView::AccessibleItems() const
{
    QStringList items;
    for (const Point &p : Points())
        items << ItemText(p);
    return items;
}

void ComparisonView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !choosing_) {
        ChartView::mousePressEvent(event);
        return;
    }
    const std::optional<Point> hit = PointAt(event->position());
    if (hit)
        current_ = hit->run;
    Choose(hit ? hit->run : 0, event->modifiers());
    event->accept();
}

std::optional<ComparisonView::Point> ComparisonView::PointAt(QPointF at) const
{
    const std::vector<Point> points = Points();
    const Layout layout = LayoutFor(size(), points);
    // The nearest point within reach, the newest where they lie on each
    // other.
    const double reach = 8 * Unit();
    const Point *hit = nullptr;
    double nearest = reach * reach;
    for (const Point &p : points) {
        const QPointF d = PositionOf(layout, p) - at;
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (distance <= nearest) {
            nearest = distance;
            hit = &p;
        }
    }
    return hit ? std::optional<Point>(*hit) : std::nullopt;
}

void ComparisonView::Choose(std::uint64_t hit, Qt::KeyboardModifiers keys)
{
    std::set<std::uint64_t> chosen = selected_;
    if (hit == 0) {
        if (!(keys & (Qt::ControlModifier | Qt::ShiftModifier)))
            chosen.clear();
    } else if (keys & Qt::ShiftModifier && anchor_ != 0) {
        const auto [low, high] = std::minmax(anchor_, hit);
        for (const KeptRun &run : Runs.Runs())
            if (run.number >= low && run.number <= high)
                chosen.insert(run.number);
    } else if (keys & Qt::ControlModifier) {
        if (!chosen.erase(hit))
            chosen.insert(hit);
        anchor_ = hit;
    } else {
        chosen = {hit};
        anchor_ = hit;
    }
    SetSelected(chosen);
}

void ComparisonView::keyPressEvent(QKeyEvent *event)
{
    const auto &runs = Runs.Runs();
    if (runs.empty() || !choosing_) {
        ChartView::keyPressEvent(event);
        return;
    }
    // The run the keys are at, by its place among those kept.
    auto at = std::find_if(runs.begin(), runs.end(), [this](const KeptRun &run) { return run.number == current_; });
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (event->key() == Qt::Key_Home || (at == runs.end() && event->key() == Qt::Key_Right))
            at = runs.begin();
        else if (event->key() == Qt::Key_End || at == runs.end())
            at = runs.end() - 1;
        else if (event->key() == Qt::Key_Left && at != runs.begin())
            --at;
        else if (event->key() == Qt::Key_Right && at + 1 != runs.end())
            ++at;
        current_ = at->number;
        update();
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (at != runs.end())
            Choose(current_, event->modifiers());
        break;
    case Qt::Key_Escape:
        SetSelected({});
        break;
    default:
        if (event->matches(QKeySequence::SelectAll)) {
            SelectAll();
            break;
        }
        ChartView::keyPressEvent(event);
        return;
    }
    event->accept();
}

bool ComparisonView::event(QEvent *event)
{
    // Esc lets go of the runs chosen before it is the window's shortcut
    // (the classroom view's way out).
    if (event->type() == QEvent::ShortcutOverride && !selected_.empty()
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    // Whose a point is, and what it shows, under the pointer.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (const std::optional<Point> hit = PointAt(help->pos()))
            QToolTip::showText(help->globalPos(), ItemText(*hit), this);
        else
            QToolTip::hideText();
        return true;
    }
    return ChartView::event(event);
}

QString ComparisonView::NothingToShow() const
{
    if (!Points().empty())
        return QString();
    if ((chosenOnly_ || !pupil_.isEmpty()) && !Runs.Runs().empty())
        return tr("这里没有要显示的一轮：只显示选中的各轮时，先选中几轮（例如用“全选”）。");
    return tr("还没有抛完的一轮。\n每抛完一轮（或取消时已经抛过），这里就多一个点。");
}

void ComparisonView::Paint(QPainter &painter)
{
    const std::vector<Point> points = Points();
    const Layout layout = LayoutFor(size(), points);
    const QString key = QStringLiteral("%1 %2 %3 %4 %5 %6")
                            .arg(int(measure_)).arg(face_).arg(perDie_).arg(layout.maximum).arg(layout.step).arg(layout.end);
    DrawBackground(painter, key, [&](QPainter &p) { PaintBackground(p, layout); });
    std::vector<QPointF> at;
    at.reserve(points.size());
    for (const Point &p : points)
        at.push_back(PositionOf(layout, p));
    PaintPoints(painter, points, at);
    // The legend first, and the stacks' counts where it is not.
    const QRectF legend = PaintLegend(painter, layout, points, at, AnyAlike(points));
    PaintAlike(painter, layout, points, legend);
}

bool ComparisonView::AllChosen(const std::vector<Point> &points)
{
    return !points.empty() && std::all_of(points.begin(), points.end(), [](const Point &p) { return p.selected; });
}

bool ComparisonView::AnyAlike(const std::vector<Point> &points)
{
    std::set<std::pair<std::int64_t, double>> seen;
    return std::any_of(points.begin(), points.end(), [&](const Point &p) { return !seen.insert({p.throws, p.value}).second; });
}

namespace {

// A length's own fair range: the share's (ChartMath::FaceBand at
// FairBandLevel), or the largest deviation's (0 to FairLargestDeviation).
ComparisonView::Range OwnRange(bool share, std::int64_t n)
{
    if (!share)
        return {0, ChartMath::FairLargestDeviation(n)};
    const ChartMath::CountRange range = ChartMath::FaceBand(n, ChartMath::FairBandLevel);
    return {double(range.low) / double(n), double(range.high) / double(n)};
}

// The band of a measure, whatever the layout: each length's own range up to
// ExactUpTo ([n]), then each column's ([k]) as far as a point can go (a run
// of six dice together). About 75 ms of quantiles a measure here: worked out
// once a program, on a thread of the pool from the first view made, so that
// the first band drawn does not wait for them (one that comes sooner waits
// for the rest).
struct BandTable {
    std::vector<ComparisonView::Range> lengths;
    std::vector<ComparisonView::Range> columns;
};

constexpr std::int64_t FarthestPoint = std::int64_t(Module1::MaxDice) * Module1::MaxThrows;

BandTable Fill(bool share)
{
    BandTable table;
    table.lengths.resize(std::size_t(ComparisonView::ExactUpTo) + 1);
    for (std::int64_t n = 1; n <= ComparisonView::ExactUpTo; ++n)
        table.lengths[std::size_t(n)] = OwnRange(share, n);
    for (std::int64_t k = 0; ComparisonView::ColumnStart(k) <= FarthestPoint; ++k) {
        // A range's whole counts grow with the length, and its share's ends
        // move slowly: between the two ends of a column, a length's own
        // range differs from theirs by less than one count of its first
        // (tst_compare checks every length to 99,999).
        const std::int64_t from = ComparisonView::ColumnStart(k), to = ComparisonView::ColumnStart(k + 1) - 1;
        const ComparisonView::Range first = OwnRange(share, from), last = OwnRange(share, to);
        const double count = 1 / double(from);
        ComparisonView::Range range{share ? std::max(first.low, last.low) + count : 0, std::min(first.high, last.high) - count};
        if (range.high < range.low)
            range.low = range.high = (range.low + range.high) / 2;
        table.columns.push_back(range);
    }
    return table;
}

const BandTable &TableOf(bool share)
{
    static std::array<std::once_flag, 2> once;
    static std::array<BandTable, 2> tables;
    std::call_once(once[share], [share] { tables[share] = Fill(share); });
    return tables[share];
}

} // namespace

std::int64_t ComparisonView::ColumnStart(std::int64_t k)
{
    return std::int64_t(std::floor(double(ExactUpTo + 1) * std::pow(ColumnRatio, double(k))));
}

std::int64_t ComparisonView::ColumnOf(std::int64_t n)
{
    auto k = std::int64_t(std::floor(std::log(double(n) / double(ExactUpTo + 1)) / std::log(ColumnRatio)));
    k = std::max<std::int64_t>(0, k);
    while (k > 0 && ColumnStart(k) > n)
        --k;
    while (ColumnStart(k + 1) <= n)
        ++k;
    return k;
}

ComparisonView::Range ComparisonView::BandAt(std::int64_t n) const
{
    const BandTable &table = TableOf(measure_ == Measure::Share);
    n = std::clamp<std::int64_t>(n, 1, FarthestPoint);
    return n <= ExactUpTo ? table.lengths[std::size_t(n)] : table.columns[std::size_t(ColumnOf(n))];
}

QPainterPath ComparisonView::Band(const Layout &layout) const
{
    // One polygon: the band's top edge from left to right, then its bottom
    // edge back, a step for each length or column.
    const QRectF &plot = layout.plot;
    const auto x = [&](double n) { return std::clamp(ThrowsX(plot, n, layout.end), plot.left(), plot.right()); };
    QPolygonF top, bottom;
    const auto add = [&](std::int64_t from, std::int64_t to) {
        const double left = x(double(from) - 0.5), right = x(double(to) + 0.5);
        if (right <= left)
            return;
        const Range range = BandAt(from);
        const double high = ShareY(plot, range.high, layout.maximum), low = ShareY(plot, range.low, layout.maximum);
        top << QPointF(left, high) << QPointF(right, high);
        bottom << QPointF(left, low) << QPointF(right, low);
    };
    const auto end = std::min(std::int64_t(std::ceil(layout.end)), FarthestPoint);
    for (std::int64_t n = 1; n <= std::min(ExactUpTo, end); ++n)
        add(n, n);
    for (std::int64_t k = 0; ColumnStart(k) <= end; ++k)
        add(ColumnStart(k), ColumnStart(k + 1) - 1);
    std::reverse(bottom.begin(), bottom.end());
    QPainterPath band;
    band.addPolygon(top + bottom);
    band.closeSubpath();
    return band;
}

namespace {

// A hair of slack: a share's end at a whole count is that count.
constexpr double Hair = 1e-9;

} // namespace

ComparisonView::Counts ComparisonView::CountsIn(const Range &range, std::int64_t n) const
{
    if (measure_ == Measure::Share)
        return {std::int64_t(std::ceil(range.low * double(n) - Hair)), std::int64_t(std::floor(range.high * double(n) + Hair))};
    const double expected = double(n) * ChartMath::FairShare;
    return {std::int64_t(std::ceil(expected - range.high * double(n) - Hair)),
            std::int64_t(std::floor(expected + range.high * double(n) + Hair))};
}

bool ComparisonView::InBand(const Range &range, double value)
{
    return value >= range.low - Hair && value <= range.high + Hair;
}

double ComparisonView::ChanceIn(const Range &range, std::int64_t n) const
{
    const Counts counts = CountsIn(range, n);
    const std::array<std::int64_t, 4> key{int(measure_), n, counts.low, counts.high};
    if (const auto known = chances_.find(key); known != chances_.end())
        return known->second;
    const double face = ChartMath::FaceCountHolds(n, counts.low, counts.high);
    // The six faces' deviations together: at least each one's chance to the
    // sixth power (as the deviation's own range is made).
    const double chance = measure_ == Measure::Share ? face : std::pow(face, 6);
    if (chances_.size() > 100000)
        chances_.clear();
    chances_.emplace(key, chance);
    return chance;
}

QString ComparisonView::OutsideText(const std::vector<Point> &points) const
{
    // How many points of fair dice fall outside the band as drawn, on
    // average, and the chance that any does (runs and dice are thrown apart).
    double outside = 0, allIn = 1;
    for (const Point &p : points) {
        const double holds = ChanceIn(BandAt(p.throws), p.throws);
        outside += 1 - holds;
        allIn *= holds;
    }
    const QString mean = outside < 0.05 ? tr("不到 0.1") : tr("约 %1").arg(outside, 0, 'f', outside < 10 ? 1 : 0);
    return measure_ == Measure::Share
        ? tr("%1 个点里，公平骰子平均%2 个落在带外（至少一个落在带外的机会约 %3%）")
              .arg(points.size()).arg(mean).arg(std::llround((1 - allIn) * 100))
        : tr("%1 个点里，公平骰子平均%2 个落在带外").arg(points.size()).arg(mean);
}

void ComparisonView::PaintBackground(QPainter &p, const Layout &layout)
{
    const QRectF &plot = layout.plot;
    PaintShareAxis(p, plot, layout.maximum, layout.step);
    PaintBand(p, plot, Band(layout));
    if (measure_ == Measure::Share)
        PaintFairShareLine(p, plot, layout.maximum);
    // Decades under the axis.
    QList<double> decades;
    for (double n = 1; n <= layout.end * 1.0001; n *= 10)
        decades << n;
    PaintThrowsTicks(p, plot, decades, [&](double throws) { return ThrowsX(plot, throws, layout.end); });
    PaintCaption(p, plot, Caption());
    PaintTitle(p, plot, ShownTitle());
}

QString ComparisonView::Caption() const
{
    const QString axis = perDie_ ? tr("每枚骰子抛掷的次数（对数刻度）")
                                 : tr("这一轮全部骰子的抛掷次数（对数刻度）");
    return axis + QStringLiteral("　　") + BandText();
}

QString ComparisonView::ShownTitle() const
{
    return ForPicture() ? PictureTitle(QString()) + QStringLiteral("　") + Title() : Title();
}

double ComparisonView::NotesAbove() const
{
    return NoteRoom(ShownTitle(), TitleWidth());
}

double ComparisonView::NotesBelow() const
{
    return NoteRoom(Caption(), CaptionWidth());
}

void ComparisonView::DrawMark(QPainter &painter, QPointF at, int mark, double r, double u)
{
    mark = std::clamp(mark, 0, Marks - 1);
    const int kind = KindOf(mark);
    const bool loaded = mark % 2;
    const auto pupil = std::size_t(kind - FirstPupil);
    const Shape shape = loaded ? Shape::Diamond : kind < FirstPupil ? Shape::Circle : PupilShapes[pupil % PupilShapes.size()];
    painter.setPen(QPen(Qt::white, u));
    painter.setBrush(kind == Own ? OwnColour : kind == Unnamed ? PastedColour : PupilColours[pupil % PupilColours.size()]);
    if (shape == Shape::Circle)
        painter.drawEllipse(at, r, r);
    else
        painter.drawPolygon(Outline(shape, at, r));
}

QPixmap ComparisonView::PreparedMark(int mark, double r, double u, qreal ratio)
{
    // Square, an odd number of device pixels wide so that its centre is a
    // pixel's centre, with room for every shape and its outline.
    const int side = 2 * int(std::ceil((MarkReach * r + u) * ratio)) + 1;
    QPixmap picture(side, side);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawMark(painter, QPointF(side, side) / (2 * ratio), mark, r, u);
    return picture;
}

QIcon ComparisonView::PupilIcon(int pupil, qreal ratio)
{
    return QIcon(PreparedMark(MarkOf(true, pupil, false), 5, 1, ratio));
}

void ComparisonView::PutMark(QPainter &painter, QPointF at, int mark) const
{
    // On the screen each mark is drawn once, for its size and pixel ratio,
    // and copied to every point (a class's thousands of points drawn one by
    // one, each an antialiased outline, took tens of milliseconds); a
    // picture to keep draws each afresh.
    const double u = Unit();
    const double r = 4 * u;
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (ForPicture() || painter.paintEngine()->type() != QPaintEngine::Raster) {
        DrawMark(painter, at, mark, r, u);
        return;
    }
    if (marksUnit_ != u || marksRatio_ != ratio || marks_.empty()) {
        marksUnit_ = u;
        marksRatio_ = ratio;
        marks_.assign(std::size_t(Marks), QPixmap());
    }
    QPixmap &picture = marks_[std::size_t(std::clamp(mark, 0, Marks - 1))];
    if (picture.isNull())
        picture = PreparedMark(mark, r, u, ratio);
    painter.drawPixmap(at - QPointF(picture.width(), picture.height()) / (2 * ratio), picture);
}

void ComparisonView::PaintPoints(QPainter &painter, const std::vector<Point> &points,
                                 const std::vector<QPointF> &where) const
{
    // Each point its mark (MarkOf); a black ring round those chosen (none
    // where every point is: rings on all of them tell nothing and hide the
    // marks), a red one round the run the main window shows.
    const double u = Unit();
    const double r = 4 * u;
    const bool ringed = !AllChosen(points);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Point &p = points[k];
        const QPointF at = where[k];
        PutMark(painter, at, p.mark);
        painter.setBrush(Qt::NoBrush);
        if (ForPicture())   // the marks of the moment are the screen's
            continue;
        if (p.selected && ringed) {
            painter.setPen(QPen(Qt::black, 2 * u));
            painter.drawEllipse(at, r + 2.5 * u, r + 2.5 * u);
        }
        if (p.shown) {
            painter.setPen(QPen(ShownColour, 2 * u));
            painter.drawEllipse(at, r + 5 * u, r + 5 * u);
        }
        // Where the keys are, while the view has the focus.
        if (p.run == current_ && hasFocus()) {
            painter.setPen(QPen(Qt::black, u, Qt::DotLine));
            painter.drawRect(QRectF(at - QPointF(r + 8 * u, r + 8 * u), QSizeF(2 * (r + 8 * u), 2 * (r + 8 * u))));
        }
    }
    painter.restore();
}

void ComparisonView::PaintAlike(QPainter &painter, const Layout &layout, const std::vector<Point> &points,
                                const QRectF &legend)
{
    // Runs of a few throws often come out alike, and their points lie on
    // one another: how many there are, beside the point.
    const double u = Unit();
    std::map<std::pair<std::int64_t, double>, int> alike;
    for (const Point &p : points)
        ++alike[{p.throws, p.value}];
    painter.setPen(palette().color(QPalette::WindowText));
    const double high = QFontMetricsF(font()).height();
    const QRectF &plot = layout.plot;
    std::vector<QRectF> taken{legend};   // the legend and the counts drawn so far
    for (const auto &[where, count] : alike) {
        if (count < 2)
            continue;
        Point p;
        p.throws = where.first;
        p.value = where.second;
        // Right of the point, or left of it at the plot's right edge, and
        // within the plot's height: clear of the axes' numbers. Where
        // another count is drawn there already (stacks close together, at
        // a large zoom), a line higher or lower, or on the other side; one
        // drawn over another read as a third ("×18" over "×24", "×28"), so a
        // count with no free place nearby is left out.
        const QPointF at = PositionOf(layout, p);
        const QString text = tr("×%1").arg(count);
        const double wide = ShortTextWidth(text);
        const double right = at.x() + 10 * u + wide <= plot.right() ? at.x() + 10 * u : at.x() - 10 * u - wide;
        const double other = right > at.x() ? at.x() - 10 * u - wide : at.x() + 10 * u;
        const auto free = [&](const QRectF &box) {
            return plot.contains(box) && std::none_of(taken.begin(), taken.end(), [&](const QRectF &t) { return t.intersects(box); });
        };
        std::optional<QRectF> place;
        for (int step = 0; step <= 6 && !place; ++step) {
            const double dy = (step + 1) / 2 * high * (step % 2 ? -1 : 1);
            const double top = std::clamp(at.y() - high / 2 + dy, plot.top(), plot.bottom() - high);
            for (const double left : {right, other})
                if (!place && free(QRectF(left, top, wide, high)))
                    place = QRectF(left, top, wide, high);
        }
        if (!place)
            continue;
        taken.push_back(*place);
        DrawShortText(painter, place->topLeft(), text);
    }
}
