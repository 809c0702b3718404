// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The third picture of a run: for the die the results table shows, one line
// per face of its share of the throws so far, against the number of throws
// (on a plain scale, or a log scale as a choice) to the run's length,
// settling towards 1/6 inside the funnel in which all six lines of a fair
// die stay, from throw 30 on, in about 95% of runs of that length; or, as a
// choice, one line of the mean of its faces so far, settling towards 3.5
// inside the funnel in which a fair die's mean stays as often.

#include "core/runhistory.h"
#include "ui/chart/chartview.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>

#include <array>
#include <functional>
#include <utility>
#include <vector>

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
    double AxisEnd() const;

    // The x of throws on an axis from 0 to end, or on a log axis from 1 to end.
    static double ThrowsX(const QRectF &plot, double throws, double end, bool logarithmic);

    // The throws axis on a log scale ("对数刻度"), not the plain one that is
    // the default.
    void SetLogarithmic(bool logarithmic);
    bool Logarithmic() const { return logarithmic_; }

    // The mean of the faces ("平均点数") in place of the six shares.
    void SetMean(bool mean);
    bool Mean() const { return mean_; }
    // The shown die's mean face after each point of the history.
    std::vector<double> Means() const;

    // Face's marker (1 to 6: circle, square, triangle, diamond, triangle
    // down, cross) of size pixels at at, in its colour.
    static void PaintMarker(QPainter &painter, int face, QPointF at, double size);

    QStringList AccessibleItems() const override;

protected:
    // Six faces' numbers beside the plot's right edge and the legend of six
    // lines in it: the plot keeps room for them at the back row's zoom.
    double MostClassroomUnit(QSizeF size) const override { return std::min(size.height() / 210, size.width() / 200); }
    QString NothingToShow() const override;
    void Paint(QPainter &painter) override;

private:
    // Where a line goes: each throw's point of face f (0-based), on an axis
    // that ends at end throws and maximum share.
    struct Scale {
        QRectF plot;
        double end = 2;
        double maximum = 1;
        int die = 0;   // 0-based
    };
    QPointF At(const Scale &scale, const Module1::RunHistory::Point &point, int face) const;
    // The six lines up to the latest throw; all but its last piece are kept
    // in lines_ and drawn on to as the run goes on.
    void PaintLines(QPainter &painter, const Scale &scale, const QString &key,
                    const std::function<void(QPainter &)> &paintBackground);
    // Each line's marker at its end, and its face right of the plot.
    void PaintLineEnds(QPainter &painter, const Scale &scale);
    void PaintLegend(QPainter &painter, const QRectF &plot) const;
    // The throws axis' ticks: 0, a round step, ... (on a log scale 1, 10,
    // 100, ...) and its end, which no tick crowds.
    QList<double> ThrowsTicks(const QRectF &plot, double end) const;
    // The mean's picture: its axis of faces around 3.5, its funnel, its line.
    void PaintMean(QPainter &painter);
    void PaintMeanBackground(QPainter &painter, const QRectF &plot, double end, double low, double high,
                             double step);
    // A funnel from throw 30 to end, its top and bottom edges (y) at n
    // throws given by edges.
    QPainterPath FunnelPath(const QRectF &plot, double end,
                            const std::function<std::pair<double, double>(double)> &edges) const;
    // The throws axis' numbers and caption, and the title.
    void PaintAxisWords(QPainter &painter, const QRectF &plot, double end) const;
    // Over the plot of an axis to end: the die, and what the funnel means.
    QString Title(double end) const;
    double NotesAbove() const override;
    double X(const QRectF &plot, double throws, double end) const;
    void DrawMarker(QPainter &painter, int face, QPointF at);

    std::array<QPixmap, 6> markers_;
    qreal markersRatio_ = 0;
    double markersUnit_ = 0;

    bool logarithmic_ = false;
    bool mean_ = false;

    // The lines as far as the last point but one, which no later throw
    // changes, drawn over the background and kept: each throw adds a piece.
    QPixmap lines_;
    QString linesKey_;
    std::size_t linesDrawn_ = 0;   // the points whose segments lines_ holds

    void PaintBackground(QPainter &painter, const QRectF &plot, double end, double z, double maximum,
                         double step);
    // lines polylines over points (at(i, k): line k's point i, in pen(k))
    // over the background (key, and what paints it): on the screen all but
    // their latest piece kept in lines_ from paint to paint, each throw
    // adding its own piece, and the latest drawn afresh; in a picture, all
    // of it afresh.
    void PaintKept(QPainter &painter, const QString &key, const std::function<void(QPainter &)> &paintBackground,
                   std::size_t points, int lines, const std::function<QPointF(std::size_t, int)> &at,
                   const std::function<QPen(int)> &pen);
};
