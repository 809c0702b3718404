// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's pictures are SVG files in the resources; they are rendered at
// the device pixel ratio of the screen they are shown on, so they stay crisp
// at any scale.

#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace SvgPicture {

// A pixmap of logicalSize device-independent pixels at the given pixel ratio,
// rendered once and kept for the next call.
QPixmap Render(const QString &resource, QSize logicalSize, qreal devicePixelRatio);

// Paints the picture stretched to target (aspect ratio not kept).
void Paint(QPainter &painter, const QString &resource, const QRectF &target);

} // namespace SvgPicture
