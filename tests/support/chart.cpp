// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/chart.h"

#include "ui/chart/chartwindow.h"
#include "ui/main/form1.h"

#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace ChartFixture {

namespace {

// Whether two colours are alike, give or take antialiasing.
bool Near(const QColor &a, const QColor &b, int by = 40)
{
    return std::abs(a.red() - b.red()) < by && std::abs(a.green() - b.green()) < by
        && std::abs(a.blue() - b.blue()) < by;
}

} // namespace

bool IsBar(const QColor &c)
{
    // Tighter than Near with its default of 40: each channel must lie less than 8 from BarColour.
    // Red is 64 there, so 71 passes and 72 does not.
    return std::abs(c.red() - BarColour.red()) < 8 && std::abs(c.green() - BarColour.green()) < 8
        && std::abs(c.blue() - BarColour.blue()) < 8;
}

bool ColourNear(const QImage &image, QPointF at, const QColor &colour, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            // The point is rounded to the nearest pixel first, so a reach of 2 searches the 25
            // pixels around it. These are the image's own pixels, whatever its device pixel ratio.
            const QPoint p = at.toPoint() + QPoint(dx, dy);
            // The bounds test comes first, as pixelColor needs a position inside the image; near
            // an edge fewer pixels are searched.
            if (image.rect().contains(p) && Near(image.pixelColor(p), colour))
                return true;
        }
    return false;
}

bool HueNear(const QImage &image, QPointF at, const QColor &colour)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p = at.toPoint() + QPoint(dx, dy);
            if (!image.rect().contains(p))
                continue;
            const QColor c = image.pixelColor(p).toHsv();
            const int apart = std::abs(c.hsvHue() - colour.toHsv().hsvHue());
            // Hue runs in a circle, so 350 and 10 are 340 apart one way but 20 the other, and
            // match. The saturation floor keeps out greys, which have no hue.
            if (c.hsvSaturation() > 40 && std::min(apart, 360 - apart) < 25)
                return true;
        }
    return false;
}

QImage Rendered(QWidget *view, qreal ratio)
{
    QImage image(view->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    // Set before painting, so that the view draws in logical coordinates onto the enlarged image.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    view->render(&image);
    return image;
}

ChartWindow *ShownChart(const Form1 &main)
{
    ChartWindow *chart = main.Chart();
    if (!chart)
        qFatal("the main window has no chart window");
    return chart;
}

} // namespace ChartFixture
