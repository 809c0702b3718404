// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's pictures are SVG files in the resources; they are rendered at
// the device pixel ratio of the screen they are shown on, so they stay crisp
// at any scale.

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace SvgPicture {

// A pixmap of logicalSize device-independent pixels at the given pixel ratio,
// the picture stretched to it (aspect ratio not kept), rendered once and kept
// for the next call. A picture that cannot be drawn is transparent (null
// where it is too large to make), with a warning that says why.
QPixmap Render(const QString &resource, QSize logicalSize, qreal devicePixelRatio);

struct Picture {
    QString resource;
    QSize logicalSize;
};

// Starts rendering the pictures a window is about to show, each on a thread
// of its own, so that the window builds its widgets meanwhile; Render() then
// takes each picture when it is done. Pictures the build prerendered for this
// ratio, or already rendered, are not started.
void Prefetch(const QList<Picture> &pictures, qreal devicePixelRatio);

// The largest pixel ratio at which every picture of the windows can be
// drawn: the largest of them (the main window's background) must fit in the
// memory Qt lets one picture take (QImageReader's allocation limit: 128 MB in
// Qt 6.4, 256 MB in Qt 6.8). Safe to call before the application exists.
qreal LargestDevicePixelRatio();

} // namespace SvgPicture
