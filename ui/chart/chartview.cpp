// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/chartview.h"

#include "core/runhistory.h"
#include "core/chartmath.h"
#include "ui/common/accessibleitem.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

// One item of a picture to a screen reader: a graphic with its name.
class ItemAccessible : public AccessibleItem {
public:
    // Keeps a position, not a text, so the name is looked up again at each query and follows the
    // view's present values.
    ItemAccessible(QAccessibleInterface *parent, int index) : parent_(parent), index_(index) {}

    bool isValid() const override { return parent_ && parent_->isValid(); }
    QWindow *window() const override { return parent_->window(); }
    QAccessibleInterface *parent() const override { return parent_; }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QRect rect() const override { return parent_->rect(); }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QString();
        // value() gives an empty string for an index past the end, so an item handed out earlier
        // does no harm when the view's list has become shorter since.
        const auto *view = static_cast<const ChartView *>(parent_->object());
        return view ? view->AccessibleItems().value(index_) : QString();
    }

private:
    QAccessibleInterface *parent_;
    int index_;
};

// A picture to a screen reader: a chart whose children are its items.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(ChartView *view) : QAccessibleWidget(view, QAccessible::Chart) {}
    // The items hold a raw pointer to this interface as their parent, so they are deleted together
    // with it, by the ids under which child() registered them.
    ~ChartAccessible() override
    {
        for (QAccessible::Id id : items_)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        // Only a view that gives a caption replaces the description; every other kind of text, and
        // an empty caption, falls through to the widget's own.
        if (t == QAccessible::Description && !View()->AccessibleCaption().isEmpty())
            return View()->AccessibleCaption();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return int(View()->AccessibleItems().size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Items are made on demand and in order, so that an id's place in items_ is its child
        // index: asking for child 3 first registers 0, 1, 2 and 3. The list is not cut when the
        // view has fewer items; the check above hides the surplus. It fills inside a const method,
        // hence the mutable member and the const_cast.
        while (int(items_.size()) <= index) {
            auto *item = new ItemAccessible(const_cast<ChartAccessible *>(this), int(items_.size()));
            items_.push_back(QAccessible::registerAccessibleInterface(item));
        }
        return QAccessible::accessibleInterface(items_[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Finds only items that child() has already made; any other interface gives -1.
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (QAccessible::accessibleInterface(items_[i]) == child)
                return int(i);
        return -1;
    }

private:
    const ChartView *View() const { return static_cast<const ChartView *>(object()); }
    mutable std::vector<QAccessible::Id> items_;
};

QAccessibleInterface *AccessibleFor(const QString &, QObject *object)
{
    // Returning nullptr for any other object lets Qt go on to its other factories.
    if (auto *view = qobject_cast<ChartView *>(object))
        return new ChartAccessible(view);
    return nullptr;
}

} // namespace

ChartView::ChartView(QWidget *parent) : QWidget(parent)
{
    // A static local runs its initialiser once, so the factory is installed with the first view
    // built and not again with each further one.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(AccessibleFor);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    // Qt does not clear the widget before a paint, so each paint has to cover the whole view
    // itself: the blank message fills it with white, and DrawBackground() lays down an opaque
    // ground.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Measured before UpdateUnit() first enlarges the font. Later sizes are computed from this
    // value and not from the current font, otherwise each resize or zoom would multiply the one
    // before.
    basePixels_ = std::max(12, QFontInfo(font()).pixelSize());
}

void ChartView::SetLeastPixels(int pixels)
{
    leastPixels_ = std::max(int(LeastTextPixels), pixels);
    UpdateUnit();
}

void ChartView::SetZoom(double zoom)
{
    zoom_ = std::clamp(zoom, 0.8, 3.0);
    UpdateUnit();
}

void ChartView::resizeEvent(QResizeEvent *event)
{
    UpdateUnit();
    QWidget::resizeEvent(event);
}

void ChartView::UpdateUnit()
{
    // At 1120 x 720 grown is 2 and most is 2.5. A zoom of 1.5 asks for 3 and gets 2.5, which is 30
    // pixel text from a base of 12.
    const double grown = std::clamp(std::min(width() / 560.0, height() / 360.0), 1.0, 4.0);
    // The labels are laid out for 560 x 360 at unit 1 and stay apart up to
    // a quarter larger than the view's size gives; beyond that they would
    // run into each other. (The plot's margins, 72 units high and 96 wide
    // (PlotArea), then take at most a quarter of the view.)
    const double most = std::min(height() / 288.0, width() / 448.0);
    const double least = double(leastPixels_) / basePixels_;
    // The floor is applied last and so wins over the cap. At 280 x 200 most is 0.625, but with 12
    // pixels as both base and least size the unit stays 1. With a least size of 21, least is 1.75,
    // and at 1120 x 720 a zoom of 2 then gives 3.5, under the default classroom limit of 4.8.
    double unit = std::max(least, std::min(grown * zoom_, most));
    // The back row's text grows with the zoom from its floor, the margins
    // taking at most half of the view.
    if (leastPixels_ > LeastTextPixels)
        unit = std::max(unit, std::min(least * zoom_, MostClassroomUnit(QSizeF(size()))));
    const int pixels = std::max(leastPixels_, int(std::lround(basePixels_ * unit)));
    // The layers' keys hold the view's size but not the unit, so a zoom at an unchanged size would
    // otherwise bring back pictures with the old margins.
    if (unit != unit_) {   // the margins and lines too
        background_ = Layer();
        overlay_ = Layer();
    }
    unit_ = unit;
    // Sets the font only when the pixel size really changes, since setFont() comes back through
    // changeEvent() and drops every layer and laid-out text. unit_ is stored before this, so that
    // whatever reacts to the new font already sees the new unit.
    if (QFontInfo(font()).pixelSize() != pixels) {
        QFont larger = font();
        larger.setPixelSize(pixels);
        setFont(larger);   // the layers and the laid-out texts go with the old size
    }
    update();
}

QRectF ChartView::PlotArea(QSizeF size, double unit, double above, double below)
{
    // At 560 x 360 and unit 1 the plot runs from (56, 24) to (520, 312), so it is 464 wide and 288
    // high. Room for wrapped words is taken from the plot's height, not added to the view.
    return QRectF(QPointF(56 * unit, 24 * unit + above), QPointF(size.width() - 40 * unit, size.height() - 48 * unit - below));
}

double ChartView::ShareY(const QRectF &plot, double share, double maximum)
{
    // Pixels count downwards, so a larger share has a smaller y. With the plot's bottom at 312, a
    // height of 288 and a maximum of 0.4, a share of 0.1 lies at 312 - 72 = 240. A share beyond
    // the maximum stays on the top edge.
    return plot.bottom() - plot.height() * std::clamp(share / maximum, 0.0, 1.0);
}

void ChartView::SetDie(int die)
{
    die_ = die;
    update();
}

void ChartView::SetPool(const Module1::RunPool *pool)
{
    // Only the pointer is kept and the counts are read through it at each paint, so the pool has
    // to live until another one, or nullptr, is set.
    pool_ = pool;
    update();
}

bool ChartView::HasThrows() const
{
    // Dice are numbered from 1 and slots from 0. The range is tested first, so a die of 0 or one
    // the run lacks counts as nothing to show.
    return die_ >= 1 && die_ <= ShownDice() && SlotThrows(die_ - 1) > 0;
}

int ChartView::ShownDice() const
{
    return pool_ ? pool_->dice : Module1::History.Dice();
}

std::int64_t ChartView::SlotThrows(int slot) const
{
    if (slot < 0 || slot >= ShownDice())
        return 0;
    // A pool has a number of throws for each slot, while the history has one number that holds for
    // all its dice.
    return pool_ ? pool_->throws[std::size_t(slot)] : Module1::History.Throws();
}

std::int64_t ChartView::SlotCount(int slot, int face) const
{
    if (slot < 0 || slot >= ShownDice() || face < 1 || face > 6)
        return 0;
    if (pool_)
        return pool_->counts[std::size_t(slot)][std::size_t(face - 1)];
    // Without a pool the counts come from the history's last point; a history with no points yet
    // gives 0.
    const auto points = Module1::History.Points();
    return points.empty() ? 0 : points.back().counts[std::size_t(slot)][std::size_t(face - 1)];
}

void ChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QString nothing = NothingToShow();
    if (!nothing.isEmpty()) {
        painter.fillRect(rect(), Qt::white);
        PaintMessage(painter, nothing);
        // A picture to keep has its title even when it holds only the message.
        if (forPicture_)
            PaintTitle(painter, PlotArea(size(), Unit()), pictureTitle_);
        return;
    }
    Paint(painter);
}

QString ChartView::NothingToShow() const
{
    return HasThrows() ? QString() : tr("尚无抛掷结果");
}

void ChartView::PaintMessage(QPainter &painter, const QString &text) const
{
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
}

void ChartView::PaintBand(QPainter &painter, const QRectF &plot, const QPainterPath &band) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Cuts off whatever part of the band's path leaves the plot; save() and restore() keep this
    // clip from reaching what is drawn next.
    painter.setClipRect(plot);
    painter.fillPath(band, BandColour);
    painter.restore();
}

// The title's box starts at the plot's left edge and ends 4 units short of the view's right edge:
// at 560 wide and unit 1, from 56 to 556. DrawFitted() leaves its own font in the painter, which
// the restore() undoes.
void ChartView::PaintTitle(QPainter &painter, const QRectF &plot, const QString &title) const
{
    painter.save();
    painter.setPen(palette().color(QPalette::WindowText));
    // Over the plot, clear of the share axis' top number left of it.
    DrawFitted(painter, QRectF(plot.left(), 0, TitleWidth(), plot.top()), Qt::AlignCenter, title);
    painter.restore();
}

QRectF ChartView::CaptionBox(const QRectF &plot) const
{
    // The row under the axis' labels, and the rows its words wrap into.
    const double row = QFontMetricsF(font()).height();
    // Skips the row of tick numbers, then takes one row plus NotesBelow(). That is the same amount
    // by which Plot() raises the plot's bottom, so the caption's extra rows fall into the room
    // made for them.
    return {0, plot.bottom() + 4 * Unit() + row, double(width()), row + 4 * Unit() + NotesBelow()};
}

void ChartView::PaintCaption(QPainter &painter, const QRectF &plot, const QString &caption) const
{
    painter.save();
    painter.setPen(palette().color(QPalette::WindowText));
    const QRectF box = CaptionBox(plot);
    // Starting 4 units in and 8 units narrower than the view, the box is centred. A view that
    // measures its caption with NoteRoom() needs this same CaptionWidth(), or the room would not
    // match the lines drawn.
    DrawFitted(painter, QRectF(4 * Unit(), box.top(), CaptionWidth(), box.height()), Qt::AlignCenter, caption);
    painter.restore();
}

void ChartView::PaintLegendBox(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawRect(box);
    painter.restore();
}

QList<std::pair<double, QRectF>> ChartView::ThrowsTickLabels(const QRectF &plot, const QList<double> &ticks,
                                                             const std::function<double(double)> &x) const
{
    const double u = Unit();
    const QFontMetricsF metrics(font());
    QList<std::pair<double, QRectF>> labels;
    // Infinity lets the first label tried, the one at the axis' end, pass the test below whatever
    // its place.
    double left = std::numeric_limits<double>::infinity();   // of the label drawn last
    for (auto tick = ticks.crbegin(); tick != ticks.crend(); ++tick) {
        const QString text = QString::number(qint64(std::llround(*tick)));
        const double width = metrics.horizontalAdvance(text);
        const QRectF box(x(*tick) - width / 2, plot.bottom() + 4 * u, width, metrics.height());
        // Labels keep 6 units between them. At unit 1, with the label drawn last starting at 485,
        // one ending at 480 is left out and one ending at 479 is kept. left moves only for kept
        // labels, so a label left out does not push away its neighbours.
        if (box.right() + 6 * u > left)
            continue;
        // The walk goes from right to left; prepending returns the labels in the order of the
        // ticks.
        labels.prepend({*tick, box});
        left = box.left();
    }
    return labels;
}

void ChartView::PaintThrowsTicks(QPainter &painter, const QRectF &plot, const QList<double> &ticks,
                                 const std::function<double(double)> &x) const
{
    const double u = Unit();
    painter.save();
    painter.setPen(palette().color(QPalette::WindowText));
    // Every tick gets its mark, including those whose number is left out for want of room.
    for (const double tick : ticks) {
        const double at = x(tick);
        painter.drawLine(QPointF(at, plot.bottom()), QPointF(at, plot.bottom() + 4 * u));
    }
    for (const auto &[tick, box] : ThrowsTickLabels(plot, ticks, x))
        painter.drawText(box.adjusted(-2 * u, 0, 2 * u, 0), Qt::AlignCenter, QString::number(qint64(std::llround(tick))));
    painter.restore();
}

void ChartView::PaintShareAxis(QPainter &painter, const QRectF &plot, double maximum,
                               double step) const
{
    // Straight lines on whole pixels need no antialiasing, which would cost
    // more than the rest of the picture.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor grid(0xE0, 0xE0, 0xE0);
    const QColor text = palette().color(QPalette::WindowText);
    // A number at every grid line that has room for it: every other, or
    // every fifth, where the text is large for the plot's height.
    const double apart = plot.height() * step / std::max(step, maximum);
    const double line = QFontMetricsF(font()).height();
    int every = 1;
    for (const int k : {1, 2, 5, 10})
        if (apart * k >= line) {
            every = k;
            break;
        }
    int k = 0;
    // Adding step again and again gathers rounding errors, and the small tolerance keeps the top
    // grid line from being lost when the sum ends just above maximum. k counts the lines, so the
    // choice of labels needs no division of shares.
    for (double share = 0; share <= maximum + step / 1000; share += step, ++k) {
        const double y = std::round(ShareY(plot, share, maximum));
        painter.setPen(QPen(grid, 0));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        if (k % every != 0)
            continue;
        painter.setPen(text);
        painter.drawText(QRectF(0, y - 10 * Unit(), plot.left() - 6 * Unit(), 20 * Unit()),
                         Qt::AlignRight | Qt::AlignVCenter,
                         ChartMath::AxisPercent(share));
    }
    painter.setPen(QPen(text, 0));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.restore();
}

QFont ChartView::FittedFont(const QString &text, double width) const
{
    QFont fitted = font();
    const double wide = QFontMetricsF(fitted).horizontalAdvance(text);
    if (wide > width && wide > 0) {
        const int pixels = QFontInfo(fitted).pixelSize();
        // Scales by the ratio of the widths and rounds down: text 240 wide at 16 pixels becomes 13
        // for a width of 200. At 300 wide the result would be 10 and is raised to the least size,
        // so the text may still be too wide and callers have to measure again.
        fitted.setPixelSize(std::max(leastPixels_, int(std::floor(pixels * width / wide))));
    }
    return fitted;
}

QString ChartView::BrokenNote(const QString &text, const QFontMetricsF &metrics, double width)
{
    // Between its parts where it has them, the first line as long as it
    // may be and the rest on one line.
    for (const QString &after : {QStringLiteral("　　"), QStringLiteral("；"), QStringLiteral("，")}) {
        // Goes from the last separator backwards, so the first break that fits gives the longest
        // first line. As at is above 0 here, at - 1 does not become -1, which lastIndexOf() would
        // take as the text's end.
        for (qsizetype at = text.lastIndexOf(after); at > 0; at = text.lastIndexOf(after, at - 1)) {
            // The separator stays with the first line; trimming then removes it where it is blank
            // space, and keeps a semicolon or comma.
            const QString first = text.left(at + after.size()).trimmed(), rest = text.mid(at + after.size()).trimmed();
            if (metrics.horizontalAdvance(first) > width)
                continue;
            if (metrics.horizontalAdvance(rest) <= width)
                return first + QLatin1Char('\n') + rest;
            // An earlier break would only make the rest longer, so this separator is given up and
            // the next kind tried.
            break;
        }
    }
    return text;
}

double ChartView::NoteRoom(const QString &text, double width) const
{
    const QFontMetricsF metrics(FittedFont(text, width));
    if (metrics.horizontalAdvance(text) <= width)
        return 0;
    // Measures the same broken text in the same font as DrawFitted() uses, in a box too high to
    // limit it, and takes off the one row the layout already has.
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, BrokenNote(text, metrics, width)).height()
        - metrics.height();
}

void ChartView::DrawFitted(QPainter &painter, const QRectF &box, int flags, const QString &text) const
{
    const QFont fitted = FittedFont(text, box.width());
    painter.setFont(fitted);
    const QFontMetricsF metrics(fitted);
    // Wraps only where the box holds at least two rows. Otherwise elidedText() cuts the text at
    // its end, and returns it unchanged where it fits.
    if (metrics.horizontalAdvance(text) > box.width() && box.height() >= 2 * metrics.height())
        painter.drawText(box, flags | Qt::TextWordWrap, BrokenNote(text, metrics, box.width()));
    else
        painter.drawText(box, flags, metrics.elidedText(text, Qt::ElideRight, box.width()));
}

void ChartView::PaintFairShareLine(QPainter &painter, const QRectF &plot, double maximum, bool labelAtLeft)
{
    // On a whole pixel and without antialiasing: crisp, and cheap to draw
    // again with every throw.
    // Dashes cost a stroke of many pieces: on the screen they are drawn once
    // into a strip, kept until the plot's width, the pen or the pixel ratio
    // changes, and the strip is copied with every throw.
    const double y = std::round(ShareY(plot, ChartMath::FairShare, maximum));
    // A whole number of at least 1, as it is also the strip's height in pixels.
    const int pen = int(std::max(1.0, std::round(Unit())));
    const QPen dashes(QColor(0x20, 0x20, 0x20), pen, Qt::DashLine);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const qreal ratio = painter.device()->devicePixelRatioF();
    // A picture to keep, or a device that records drawing commands, gets a real line instead of a
    // copied pixmap, and the strip kept for the screen is left alone.
    if (forPicture_ || painter.paintEngine()->type() != QPaintEngine::Raster) {
        painter.setPen(dashes);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    } else {
        const QSize strip(int(std::ceil(plot.width())) + 1, pen);
        // The strip's size holds both the plot's width and the pen, so this one comparison with
        // the ratio notices each thing the dashes depend on.
        if (fairLine_.size() != strip * ratio || fairLine_.devicePixelRatio() != ratio) {
            fairLine_ = QPixmap(strip * ratio);
            fairLine_.setDevicePixelRatio(ratio);
            fairLine_.fill(Qt::transparent);
            QPainter line(&fairLine_);
            line.setPen(dashes);
            // The halving is of whole numbers: a pen of 3 puts the line at row 1 of the strip, and
            // the strip is then drawn 1 pixel above y, so that the dashes lie at y as the direct
            // line does.
            line.drawLine(QPointF(0, pen / 2 * 1.0), QPointF(plot.width(), pen / 2 * 1.0));
        }
        painter.drawPixmap(QPointF(plot.left(), y - pen / 2), fairLine_);
    }
    painter.setPen(palette().color(QPalette::WindowText));
    if (!labelAtLeft)
        DrawShortText(painter, QPointF(plot.right() + 4 * Unit(), y - QFontMetricsF(font()).height() / 2),
                      QStringLiteral("1/6"));
    painter.restore();
}

const QPixmap &ChartView::Background(const QString &key,
                                     const std::function<void(QPainter &)> &paint)
{
    return Cached(background_, key, Qt::white, paint);
}

void ChartView::DrawBackground(QPainter &painter, const QString &key, const std::function<void(QPainter &)> &paint)
{
    // Pictures go past the kept layer, so a copy at another pixel ratio neither uses the screen's
    // pixels nor pushes them out.
    if (!forPicture_) {
        painter.drawPixmap(0, 0, Background(key, paint));
        return;
    }
    painter.save();
    painter.fillRect(rect(), Qt::white);
    painter.setFont(font());
    paint(painter);
    painter.restore();
}

QSize ChartView::PictureSize()
{
    // Rounded up so that a key with a fractional height is not cut off: 30.2 takes 31 rows.
    return {width(), height() + int(std::ceil(PictureKeyHeight()))};
}

QSize ChartView::SheetSize(QSize size)
{
    // A view 400 wide is raised to 560 and gives 560 x 397; one 800 wide gives 800 x 567.
    const int wide = std::max(size.width(), 560);
    return {wide, int(std::lround(wide / SheetProportion))};
}

QImage ChartView::Picture(qreal ratio, const QString &title, QSize sheet)
{
    // At the sheet's size for as long as it is drawn (nothing is painted on
    // the screen meanwhile), then back at the screen's.
    const QSize screen = size();
    const bool resized = sheet.isValid() && sheet != screen;
    if (resized)
        resize(sheet);
    // Has to come after the resize, since PictureSize() reads the view's present width and height.
    QImage image(PictureSize() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    DrawAsPicture(image, title);
    if (resized)
        resize(screen);
    return image;
}

void ChartView::DrawAsPicture(QPaintDevice &device, const QString &title)
{
    // Set before render(), because the paint it starts reads the flag and the title to choose the
    // picture's drawing. Both are reset only after the key is painted, so the key sees them too.
    forPicture_ = true;
    pictureTitle_ = title;
    texts_.clear();   // laid out for the screen's pixels
    // The flags leave out the window's background; the view's own paint covers its whole area.
    render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    if (const double key = PictureKeyHeight(); key > 0) {
        QPainter painter(&device);
        painter.fillRect(QRectF(0, height(), width(), key), Qt::white);
        PaintPictureKey(painter, QRectF(0, height(), width(), key));
    }
    // The texts laid out for the picture must not stay for the screen, just as the screen's were
    // dropped before.
    texts_.clear();
    forPicture_ = false;
    pictureTitle_.clear();
}

const QPixmap &ChartView::Overlay(const QString &key, const std::function<void(QPainter &)> &paint)
{
    return Cached(overlay_, key, Qt::transparent, paint);
}

// The reference is to the layer's own pixmap, whose contents the next call for the same layer may
// replace, so it should be drawn at once.
const QPixmap &ChartView::Cached(Layer &layer, const QString &key, const QColor &fill,
                                 const std::function<void(QPainter &)> &paint)
{
    // Size and pixel ratio are added here; callers put into key whatever else their paint depends
    // on. The unit, font and palette are not in it, as a change of those empties the layers.
    const QString full = QStringLiteral("%1 %2x%3@%4")
                             .arg(key).arg(width()).arg(height()).arg(devicePixelRatioF());
    if (full == layer.key && !layer.pixmap.isNull())
        return layer.pixmap;
    // Early in a run the axis goes back and forth between two scales: the
    // picture before the last is kept as well.
    std::swap(layer.pixmap, layer.previous);
    std::swap(layer.key, layer.previousKey);
    // After the swap the older picture is the current one. If it is the one asked for, it is used
    // as it is, so keys going A, B, A, B paint only twice. If not, it is painted over, while the
    // picture just shown stays as previous.
    if (full != layer.key || layer.pixmap.isNull()) {
        layer.key = full;
        layer.pixmap = QPixmap(size() * devicePixelRatioF());
        layer.pixmap.setDevicePixelRatio(devicePixelRatioF());
        layer.pixmap.fill(fill);
        QPainter painter(&layer.pixmap);
        painter.setFont(font());
        paint(painter);
    }
    return layer.pixmap;
}

// The cache owns the texts and drops old ones when full, so a reference is good only until the
// next text is asked for.
const QStaticText &ChartView::StaticText(const QString &text)
{
    if (const QStaticText *known = texts_.object(text))
        return *known;
    auto *laidOut = new QStaticText(text);
    // Keeps Qt from examining the text for markup.
    laidOut->setTextFormat(Qt::PlainText);
    // The layout is made ahead for the view's font, so painters have to use that same font, and
    // changeEvent() drops the texts when it changes.
    laidOut->prepare(QTransform(), font());
    texts_.insert(text, laidOut);
    return *laidOut;
}

double ChartView::ShortTextWidth(const QString &text)
{
    return StaticText(text).size().width();
}

void ChartView::DrawShortText(QPainter &painter, QPointF topLeft, const QString &text)
{
    painter.drawStaticText(topLeft, StaticText(text));
}

void ChartView::changeEvent(QEvent *event)
{
    // Layers hold text and colours already painted, so a new font or palette makes them stale. The
    // font change made by UpdateUnit() arrives here as well. fairLine_ can stay, as its colour is
    // fixed and its size is checked at each use.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        background_ = Layer();
        overlay_ = Layer();
        texts_.clear();
        update();
    }
    QWidget::changeEvent(event);
}
