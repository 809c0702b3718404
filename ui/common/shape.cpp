// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/shape.h"

#include "ui/common/paintedpixmap.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

Shape::Shape(Kind kind, const QColor &fill, const QColor &border, QWidget *parent)
    : QWidget(parent), kind_(kind), fill_(fill), border_(border)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

namespace {

// Draws the shape into bounds (logical pixels).
void Draw(QPainter &painter, Shape::Kind kind, const QColor &fill, const QColor &border,
          const QRectF &bounds)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF body = bounds;
    if (kind == Shape::Kind::RoundedSquare) {
        // A rounded square is as large as the shorter side allows, centred.
        const qreal side = std::min(bounds.width(), bounds.height());
        body.setSize(QSizeF(side, side));
        body.moveCenter(bounds.center());
    }

    if (border.isValid()) {
        // The border lies inside the bounds, on whole pixels.
        painter.setPen(QPen(border, 1));
        body.adjust(0.5, 0.5, -0.5, -0.5);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(fill);

    switch (kind) {
    case Shape::Kind::Rectangle:
        painter.drawRect(body);
        break;
    case Shape::Kind::RoundedSquare: {
        const qreal radius = body.width() / 8;
        painter.drawRoundedRect(body, radius, radius);
        break;
    }
    case Shape::Kind::Circle:
        painter.drawEllipse(body);
        break;
    }
}

struct Look {
    Shape::Kind kind;
    QRgb fill;
    QRgb border;   // 0: none
    QSize size;
    qreal devicePixelRatio;
    bool operator==(const Look &) const = default;
};

size_t qHash(const Look &look, size_t seed = 0)
{
    return qHashMulti(seed, int(look.kind), look.fill, look.border, look.size.width(),
                      look.size.height(), look.devicePixelRatio);
}

// Round shapes cost a curve each time they are filled, and a die's dots are
// repainted whenever one of them comes or goes; each look is drawn once per
// size and pixel ratio and kept (a few dozen small pixmaps in all).
QPixmap CachedRoundShape(Shape::Kind kind, const QColor &fill, const QColor &border, QSize size,
                         qreal devicePixelRatio)
{
    static QHash<Look, QPixmap> drawn;
    const Look look{kind, fill.rgba(), border.isValid() ? border.rgba() : 0, size, devicePixelRatio};
    if (auto found = drawn.constFind(look); found != drawn.constEnd())
        return *found;
    const QPixmap pixmap =
        PaintedPixmap(size, devicePixelRatio, [&](QPainter &painter, const QRectF &bounds) {
            Draw(painter, kind, fill, border, bounds);
        });
    drawn.insert(look, pixmap);
    return pixmap;
}

} // namespace

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (kind_ != Kind::Rectangle) {
        painter.drawPixmap(0, 0, CachedRoundShape(kind_, fill_, border_, size(), devicePixelRatioF()));
        return;
    }
    const QRectF bounds(rect());
    if (!bounds.isEmpty())
        Draw(painter, kind_, fill_, border_, bounds);
}
