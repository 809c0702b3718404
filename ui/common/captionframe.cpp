// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/captionframe.h"

#include <QPainter>

#include <utility>

// Keeps the two colours and leaves the caption to QGroupBox; paintEvent then draws the whole frame
// without the style: background first, next the etched line with a gap in its top edge, last the
// caption in that gap.
CaptionFrame::CaptionFrame(const QString &caption, const QColor &background,
                           const QColor &captionColour, QWidget *parent)
    : QGroupBox(caption, parent), background_(background), captionColour_(captionColour)
{
}

void CaptionFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_);

    const QFontMetrics metrics(font());
    const int captionLeft = 8;
    const int captionWidth = metrics.horizontalAdvance(title()) + 4;
    // Half the caption's height, so the top edge runs level with the middle of the text.
    const int lineY = metrics.height() / 2;

    // Etched line: a grey line with a white one beneath and to its right.
    const QRect box(0, lineY, width() - 2, height() - lineY - 2);
    const QColor shadow(0x80, 0x80, 0x80);
    const QColor light(0xFF, 0xFF, 0xFF);
    // White goes first so that grey covers it where the two cross. A caption 40 pixels wide leaves
    // the top edge open between 6 and 52.
    for (const auto &[offset, colour] : {std::pair{1, light}, std::pair{0, shadow}}) {
        painter.setPen(colour);
        const QRect r = box.translated(offset, offset);
        painter.drawLine(r.left(), r.top(), captionLeft - 2, r.top());
        painter.drawLine(captionLeft + captionWidth, r.top(), r.right(), r.top());
        painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
        painter.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
        painter.drawLine(r.left(), r.bottom(), r.left(), r.top());
    }

    painter.setPen(isEnabled() ? captionColour_ : palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(QRect(captionLeft, 0, captionWidth, metrics.height()), Qt::AlignCenter, title());
}
