// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The third picture of a run: for the die the results table shows, one line
// per face of its share of the throws so far, against the number of throws on
// a log scale to the run's length, settling towards 1/6 inside the funnel in
// which all six lines of a fair die stay, from throw 30 on, in about 95% of
// runs of that length.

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

    // While a run is open its axis ends at the throws it was started for;
    // once it has ended, at the throws it made.
    void SetRunOpen(bool open) { runOpen_ = open; }
    double AxisEnd() const;

    // The x of throws (1 or more) on a log axis from 1 to end.
    static double ThrowsX(const QRectF &plot, double throws, double end);

    QStringList AccessibleItems() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool runOpen_ = false;

    // The lines as far as the last point but one, which no later throw
    // changes, drawn over the background and kept: each throw adds a piece.
    QPixmap lines_;
    QString linesKey_;
    std::size_t linesDrawn_ = 0;   // the points whose segments lines_ holds

    void PaintBackground(QPainter &painter, const QRectF &plot, double end, double maximum,
                         double step, int die);
};
