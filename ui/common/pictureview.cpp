// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/pictureview.h"

#include "ui/common/svgpicture.h"

#include <QPainter>

// Keeps only the picture's name and asks for it at each paint in the widget's current size, so a
// resize needs no handling here.
PictureView::PictureView(const QString &picture, QWidget *parent)
    : QWidget(parent), picture_(picture)
{
}

void PictureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, SvgPicture::Render(picture_, size(), devicePixelRatioF()));
}
