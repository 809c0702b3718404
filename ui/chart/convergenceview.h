// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The third picture of a run: for the die the results table shows, one line
// per face of its share of the throws so far, against the number of throws on
// a log scale, settling towards 1/6 inside the funnel where a fair die's
// share falls in 95% of runs of each length.

#include "ui/chart/chartview.h"

#include <QColor>

#include <array>

class ConvergenceView : public ChartView {
    Q_OBJECT

public:
    explicit ConvergenceView(QWidget *parent = nullptr);

    // The colours of the faces' lines, face 1 first.
    static const std::array<QColor, 6> &FaceColours();

    // The die shown (1-based).
    int ShownDie() const;

    // The end of the throws axis for a run that has come to lastThrows: the
    // next of 10, 20, 50, 100, 200...
    static double AxisEnd(double lastThrows);

    // The x of throws (1 or more) on a log axis from 1 to the axis' end.
    static double ThrowsX(const QRectF &plot, double throws, double lastThrows);

    QStringList AccessibleItems() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The lines as far as the last point but one, which no later throw
    // changes, drawn over the background and kept: each throw adds a piece.
    QPixmap lines_;
    QString linesKey_;
    std::size_t linesDrawn_ = 0;   // the points whose segments lines_ holds

    void PaintBackground(QPainter &painter, const QRectF &plot, double end, double maximum,
                         double step, int die);
};
