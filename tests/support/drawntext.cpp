// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/drawntext.h"

#include <QFontInfo>
#include <QPaintEngine>
#include <QStringList>
#include <QTextItem>
#include <QTransform>

// Records where text lands when a picture is painted, and finds pieces that collide, stick out or
// are too small. A QPainter opened on the device gets the engine from paintEngine(); the engine
// drops shapes and pixmaps and appends a piece for each text item that is not blank, placed
// through the latest transform. The checks all read that one list, so the painting must be done
// before they are called, and an unpainted device passes them. Nothing clears the list: a second
// painting adds to the first.
class DrawnText::Engine : public QPaintEngine {
public:
    // Claiming every feature makes QPainter hand transforms over instead of emulating them, which
    // is why transform_ has to be followed here.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &state) override
    {
        // A state update is only valid for what its dirty flags name, so the last transform is
        // kept for the text that follows.
        if (state.state() & QPaintEngine::DirtyTransform)
            transform_ = state.transform();
    }
    // Shapes are not kept (Qt's own fallbacks for them end in these two).
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        if (item.text().trimmed().isEmpty())
            return;
        // p lies on the baseline, not at the top: with y 20, ascent 12 and descent 4 the box runs
        // from 8 to 24.
        const QRectF box(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        // QFontInfo gives pixels even for a font set in points. The size is the font's own, not
        // scaled by the transform, while the box is.
        pieces.push_back({item.text(), transform_.mapRect(box), QFontInfo(item.font()).pixelSize()});
    }

    std::vector<Piece> pieces;

private:
    QTransform transform_;
};

DrawnText::DrawnText(QSize size) : size_(size), engine_(std::make_unique<Engine>()) {}

// Defined here, where Engine is complete, because unique_ptr needs the whole type to delete it.
DrawnText::~DrawnText() = default;

const std::vector<DrawnText::Piece> &DrawnText::Pieces() const
{
    return engine_->pieces;
}

QPaintEngine *DrawnText::paintEngine() const
{
    return engine_.get();
}

int DrawnText::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        // 254 / 960 is 25.4 mm over 96 dots in whole numbers, so the size agrees with the 96 dpi
        // below: 960 pixels give 254 mm.
        return size_.width() * 254 / 960;
    case PdmHeightMM:
        return size_.height() * 254 / 960;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

namespace {

QString Described(const DrawnText::Piece &piece)
{
    const QRectF &b = piece.box;
    return QStringLiteral("\"%1\" at %2,%3 %4x%5").arg(piece.text).arg(b.x(), 0, 'f', 1).arg(b.y(), 0, 'f', 1)
        .arg(b.width(), 0, 'f', 1).arg(b.height(), 0, 'f', 1);
}

} // namespace

QStringList DrawnText::Overlaps() const
{
    QStringList found;
    const std::vector<Piece> &all = Pieces();
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const QRectF both = all[i].box.intersected(all[j].box);
            // Boxes that do not meet give an empty intersection and fail this too. Pieces at x 0
            // to 50 and 49.5 to 80 share half a pixel and are not reported.
            if (both.width() > 1 && both.height() > 1)
                found << Described(all[i]) + QStringLiteral(" / ") + Described(all[j]);
        }
    return found;
}

QStringList DrawnText::Outside() const
{
    QStringList found;
    const QRectF picture(QPointF(0, 0), QSizeF(size_));
    // Half a pixel of slack for rounding: in a picture 100 wide, a box ending at 100.4 passes and
    // one ending at 100.6 is listed.
    for (const Piece &piece : Pieces())
        if (!picture.adjusted(-0.5, -0.5, 0.5, 0.5).contains(piece.box))
            found << Described(piece);
    return found;
}

QStringList DrawnText::SmallerThan(int pixels) const
{
    QStringList found;
    for (const Piece &piece : Pieces())
        if (piece.pixels < pixels)
            found << Described(piece) + QStringLiteral(" of %1 pixels").arg(piece.pixels);
    return found;
}
