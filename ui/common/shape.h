// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A filled shape drawn on its parent's surface: a rectangle, a rounded square
// or a circle, with an optional one-pixel border inside its bounds. Shapes
// take no mouse input; a press on one belongs to the surface beneath it.

#include <QColor>
#include <QWidget>

class Shape : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Rectangle, RoundedSquare, Circle };

    // An invalid border colour means no border.
    Shape(Kind kind, const QColor &fill, const QColor &border, QWidget *parent = nullptr);

    Kind ShapeKind() const { return kind_; }
    QColor FillColour() const { return fill_; }
    QColor BorderColour() const { return border_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind kind_;
    QColor fill_;
    QColor border_;
};
