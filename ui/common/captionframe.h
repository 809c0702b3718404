// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A group frame on a solid background: an etched rectangle with its caption
// set into the top edge, in a colour of its own.

#include <QColor>
#include <QGroupBox>

class CaptionFrame : public QGroupBox {
    Q_OBJECT

public:
    CaptionFrame(const QString &caption, const QColor &background, const QColor &captionColour,
                 QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor background_;
    QColor captionColour_;
};
