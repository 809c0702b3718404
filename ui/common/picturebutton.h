// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A push button that shows a picture on a plain background, and a second
// picture while it is held down. It stays a QPushButton, so clicks, the
// keyboard and the default-button role work as for any other button.

#include <QColor>
#include <QPushButton>
#include <QSize>

class PictureButton : public QPushButton {
    Q_OBJECT

public:
    // pictureSize is the picture's own size in logical pixels; it is drawn
    // centred on the button. An empty pressedPicture keeps the normal one.
    PictureButton(const QString &picture, const QString &pressedPicture, QSize pictureSize,
                  const QString &accessibleText, QWidget *parent = nullptr);

    void SetBackground(const QColor &colour);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString picture_;
    QString pressedPicture_;
    QSize pictureSize_;
    QColor background_ = Qt::white;
};
