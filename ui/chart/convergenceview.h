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

    // The x of throws (1 or more) on a log axis from 1 to lastThrows.
    static double ThrowsX(const QRectF &plot, double throws, double lastThrows);

    QStringList AccessibleItems() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
