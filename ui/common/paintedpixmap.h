// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A transparent pixmap painted at the screen's pixel ratio, so it stays crisp
// at any scale: what the cache of the dice's round shapes holds (shape.cpp).

#include <QPixmap>
#include <QRectF>
#include <QSize>

#include <functional>

class QPainter;

// A pixmap of logicalSize device-independent pixels at the pixel ratio,
// painted by paint into the given rectangle in logical pixels.
QPixmap PaintedPixmap(QSize logicalSize, qreal devicePixelRatio,
                      const std::function<void(QPainter &, const QRectF &)> &paint);
