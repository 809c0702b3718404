// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/transparentlabel.h"

#include <QFontMetricsF>

QLabel *NewTransparentLabel(QWidget *parent, const QString &objectName, const QColor &colour,
                            const QString &text)
{
    auto *label = new QLabel(text, parent);
    MakeTransparentLabel(label, objectName, colour);
    return label;
}

void MakeTransparentLabel(QLabel *label, const QString &objectName, const QColor &colour)
{
    label->setObjectName(objectName);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
    // Changed on a copy of the label's palette, so that its other colours stay as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void SetSizedText(QLabel *label, const QString &text)
{
    label->setText(text);
    // A new text alone does not resize a label that no layout manages.
    label->adjustSize();
}

void SetFittedText(QLabel *label, const QString &text, int width)
{
    // The font the label was given, before any text was fitted.
    constexpr char Own[] = "vorlatOwnFont";
    // Stored on the first call only, so each fit starts from the full size and a short text after
    // a long one grows back; a font set on the label later is replaced at the next call.
    if (!label->property(Own).isValid())
        label->setProperty(Own, label->font());
    QFont font = label->property(Own).value<QFont>();
    constexpr qreal Least = 6;
    // Half a point at a time, never past the least: 9 goes to 8.5 and on to 6, and 6.3 to 6, not
    // 5.8. A font already at 6 or below, or sized in pixels (point size -1), is not shrunk, only
    // cut.
    while (QFontMetricsF(font).horizontalAdvance(text) > width && font.pointSizeF() > Least)
        font.setPointSizeF(std::max(Least, font.pointSizeF() - 0.5));
    label->setFont(font);
    const QFontMetricsF metrics(font);
    const bool cut = metrics.horizontalAdvance(text) > width;
    label->setText(cut ? metrics.elidedText(text, Qt::ElideRight, width) : text);
    // An empty tooltip clears what an earlier cut text left.
    label->setToolTip(cut ? text : QString());
}
