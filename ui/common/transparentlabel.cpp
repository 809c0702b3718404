// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/transparentlabel.h"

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
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void SetSizedText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}
