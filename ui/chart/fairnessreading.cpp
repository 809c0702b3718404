// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/fairnessreading.h"

#include <QPainter>

FairnessReading::FairnessReading(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FairnessReading"));
    // Three lines of text, whatever the width: a new reading never changes
    // the window's layout.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FairnessReading::SetText(const QString &text)
{
    if (text == text_)
        return;
    text_ = text;
    setAccessibleName(text);
    update();
}

QSize FairnessReading::sizeHint() const
{
    return {400, fontMetrics().lineSpacing() * 3 + 4};
}

void FairnessReading::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     text_);
}
