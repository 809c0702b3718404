#include "ui/common/shape.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

Shape::Shape(Kind kind, const QColor &fill, const QColor &border, QWidget *parent)
    : QWidget(parent), kind_(kind), fill_(fill), border_(border)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::SetFractionalWidth(qreal width)
{
    width = std::max<qreal>(width, 0);
    fractionalWidth_ = width;
    resize(static_cast<int>(std::ceil(width)), height());
    update();
}

qreal Shape::FractionalWidth() const
{
    return fractionalWidth_ >= 0 ? std::min<qreal>(fractionalWidth_, width()) : width();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(0, 0, FractionalWidth(), height());
    if (bounds.isEmpty())
        return;

    QRectF body = bounds;
    if (kind_ == Kind::RoundedSquare) {
        // A rounded square is as large as the shorter side allows, centred.
        const qreal side = std::min(bounds.width(), bounds.height());
        body.setSize(QSizeF(side, side));
        body.moveCenter(bounds.center());
    }

    if (border_.isValid()) {
        // The border lies inside the bounds, on whole pixels.
        painter.setPen(QPen(border_, 1));
        body.adjust(0.5, 0.5, -0.5, -0.5);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(fill_);

    switch (kind_) {
    case Kind::Rectangle:
        painter.drawRect(body);
        break;
    case Kind::RoundedSquare: {
        const qreal radius = body.width() / 8;
        painter.drawRoundedRect(body, radius, radius);
        break;
    }
    case Kind::Circle:
        painter.drawEllipse(body);
        break;
    }
}
