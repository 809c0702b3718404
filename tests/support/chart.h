// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The chart window as its tests read it: the main window's chart, a view
// rendered at a pixel ratio, and colours looked for near a point of it.

#include <QColor>
#include <QImage>
#include <QPointF>

class ChartWindow;
class Form1;
class QWidget;

namespace ChartFixture {

// The bars' blue.
inline const QColor BarColour(0x40, 0x60, 0xFF);

// Whether the colour is the bars' blue, give or take antialiasing.
bool IsBar(const QColor &c);

// Whether a pixel like colour (give or take antialiasing) lies within reach
// of at.
bool ColourNear(const QImage &image, QPointF at, const QColor &colour, int reach = 2);

// Whether a pixel of the hue of colour, however faint (a thin antialiased
// line over white or grey), lies within two pixels of at.
bool HueNear(const QImage &image, QPointF at, const QColor &colour);

// The view drawn as the screen would show it at ratio.
QImage Rendered(QWidget *view, qreal ratio);

// The main window's chart window, which it must have.
ChartWindow *ShownChart(const Form1 &main);

} // namespace ChartFixture
