// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A picture stretched to the widget's rectangle, drawn from its vector source
// at the screen's pixel ratio.

#include <QWidget>

class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(const QString &picture, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString picture_;
};
