// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/progressbar.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// Draws the fill itself, over a width kept in fractions of a pixel; the range and value of
// QProgressBar play no part in the drawing.
ProgressBar::ProgressBar(const QColor &fill, QWidget *parent) : QProgressBar(parent), fill_(fill)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextVisible(false);
    setRange(0, 1);
    setValue(0);
}

void ProgressBar::SetFractionalWidth(qreal width)
{
    width = std::max<qreal>(width, 0);
    fractionalWidth_ = width;
    resize(static_cast<int>(std::ceil(width)), height());
    // From 10.2 to 10.7 the widget stays 11 pixels wide and resize() repaints nothing, so the
    // repaint is requested here.
    update();
}

qreal ProgressBar::FractionalWidth() const
{
    // A negative width means none was set; a widget since made narrower caps it.
    return fractionalWidth_ >= 0 ? std::min<qreal>(fractionalWidth_, width()) : width();
}

void ProgressBar::paintEvent(QPaintEvent *)
{
    const QRectF bar(0, 0, FractionalWidth(), height());
    if (bar.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill_);
    painter.drawRect(bar);
}
