// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/paintedpixmap.h"

#include <QPainter>

// Allocates the pixmap in device pixels and has paint fill it once.
QPixmap PaintedPixmap(QSize logicalSize, qreal devicePixelRatio,
                      const std::function<void(QPainter &, const QRectF &)> &paint)
{
    QPixmap pixmap(logicalSize * devicePixelRatio);
    // Set before the painter opens, so that paint works in logical pixels: 10 at ratio 2 covers
    // 20.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    return pixmap;
}
