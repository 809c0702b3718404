// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/class/classline.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

ClassLine::ClassLine(const QFont &bar, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ClassroomClassRow"));
    setFont(bar);
    line_ = new QLabel;
    line_->setObjectName(QStringLiteral("ClassroomClassLine"));
    line_->setTextFormat(Qt::PlainText);
    // The class number read from the back of the room, as the class
    // window's is.
    QFont bold = bar;
    // QFontInfo gives the pixel size actually in use, where QFont::pixelSize() is -1 for a font
    // set in points. Whole-number arithmetic: 15 px becomes 22.
    bold.setPixelSize(QFontInfo(bar).pixelSize() * 3 / 2);
    bold.setBold(true);
    line_->setFont(bold);
    line_->hide();
    button_ = new QPushButton(tr("开始上课"));
    button_->setObjectName(QStringLiteral("ClassroomClass"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(line_);
    // Takes up the spare width, so the button stays at the trailing edge whether or not the line
    // is hidden.
    layout->addStretch(1);
    layout->addWidget(button_);
    connect(button_, &QPushButton::clicked, this, &ClassLine::Asked);
}

// The summary alone picks the state: empty hides the line and offers to start, as the constructor
// leaves it; any other text shows it and offers to end.
void ClassLine::Show(const QString &summary)
{
    line_->setText(summary);
    line_->setVisible(!summary.isEmpty());
    button_->setText(summary.isEmpty() ? tr("开始上课") : tr("下课"));
}
