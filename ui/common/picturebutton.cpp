// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/picturebutton.h"

#include "ui/common/svgpicture.h"

#include <QPainter>

PictureButton::PictureButton(const QString &picture, const QString &pressedPicture,
                             QSize pictureSize, const QString &accessibleText, QWidget *parent)
    : QPushButton(parent), picture_(picture),
      pressedPicture_(pressedPicture.isEmpty() ? picture : pressedPicture),
      pictureSize_(pictureSize)
{
    // The caption is part of the picture; it is kept as the accessible name
    // rather than as button text, which would be painted over the picture.
    setAccessibleName(accessibleText);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::SetBackground(const QColor &colour)
{
    background_ = colour;
    update();
}

QSize PictureButton::sizeHint() const
{
    return pictureSize_ + QSize(4, 4);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_);

    const QString &resource = isDown() ? pressedPicture_ : picture_;
    const QPixmap pixmap = SvgPicture::Render(resource, pictureSize_, devicePixelRatioF());
    QRect target(QPoint(0, 0), pictureSize_);
    target.moveCenter(rect().center());
    // A pressed button's picture sinks by one pixel, as on a real key.
    if (isDown())
        target.translate(1, 1);
    if (!isEnabled())
        painter.setOpacity(0.5);
    painter.drawPixmap(target.topLeft(), pixmap);
    painter.setOpacity(1.0);

    if (hasFocus()) {
        QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(target.adjusted(2, 2, -3, -3));
    }
}
