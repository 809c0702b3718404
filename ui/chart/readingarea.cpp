// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/readingarea.h"

#include "ui/chart/fairnessreading.h"

#include <QFontMetrics>

#include <algorithm>

ReadingArea::ReadingArea(FairnessReading *reading, QWidget *parent) : QScrollArea(parent), reading_(reading)
{
    setObjectName(reading->objectName() + QStringLiteral("Area"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // As high as its text at the width it is given, at least the area's.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    reading->setSizePolicy(policy);
    setWidget(reading);
    // The reading's own background: the area shows no frame of its own.
    viewport()->setAutoFillBackground(false);
    reading->setAutoFillBackground(false);
}

void ReadingArea::SetMostHeight(int pixels)
{
    const int most = std::max(minimumSizeHint().height(), pixels);
    if (maximumHeight() != most)
        setMaximumHeight(most);
}

QSize ReadingArea::sizeHint() const
{
    const int width = std::max(viewport()->width(), reading_->minimumSizeHint().width());
    return {reading_->sizeHint().width(), reading_->LongestHeight(width)};
}

QSize ReadingArea::minimumSizeHint() const
{
    return {reading_->minimumSizeHint().width(), 2 * QFontMetrics(reading_->font()).lineSpacing() + 4};
}
