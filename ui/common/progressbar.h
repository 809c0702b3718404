// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A progress bar drawn as a plain filled rectangle that grows from the left
// in fine steps: its width need not be a whole number of pixels (the widget
// covers the whole pixels and the covered part of the last one is blended
// in). As a QProgressBar it tells screen readers its role and its value.
// It takes no mouse input; a press on it belongs to the surface beneath.

#include <QColor>
#include <QProgressBar>

class ProgressBar : public QProgressBar {
    Q_OBJECT

public:
    explicit ProgressBar(const QColor &fill, QWidget *parent = nullptr);

    void SetFractionalWidth(qreal width);
    qreal FractionalWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor fill_;
    qreal fractionalWidth_ = -1;   // none: the widget's own width
};
