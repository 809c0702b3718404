// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The second picture of a run of two dice or more: bars of how often each
// total of the dice came up, against the exact chance of that total with
// fair dice (red dots joined by a line).

#include "ui/chart/chartview.h"

#include <vector>

class SumView : public ChartView {
    Q_OBJECT

public:
    explicit SumView(QWidget *parent = nullptr);

    struct Layout {
        QRectF plot;
        double maximum = 1;
        double step = 0.1;
        int lowest = 2;                  // the first total shown
        std::vector<QRectF> bars;        // one per total, lowest upwards
        std::vector<QPointF> expected;   // the exact chance of each total
    };
    // For dice, the throws and the count of each total (lowest upwards).
    static Layout LayoutFor(QSizeF size, int dice, double throws,
                            const std::vector<double> &counts, double unit = 1, double below = 0);

    // The totals of dice that get their number under the axis of a plot
    // plotWidth wide, each number labelWidth wide with its spacing: none
    // crowds another.
    static QList<int> LabelledTotals(int dice, double plotWidth, double labelWidth);

    QStringList AccessibleItems() const override;

protected:
    QString NothingToShow() const override;
    void Paint(QPainter &painter) override;

private:
    // What the colours mean, under the totals, and the room it takes where
    // it wraps (the layout's below).
    static QString Legend();
    double NotesBelow() const override;
    // Once the run has ended, each bar's percentage (or count) over it.
    void PaintBarTexts(QPainter &painter, const Layout &layout, const std::vector<double> &counts);
    // The exact chances over the bars, kept as an overlay for the screen.
    void PaintExpected(QPainter &painter, const Layout &layout, const QString &key);

    // The shown run's or pool's dice (0 where a pool has no sums), throws
    // and count of each total.
    int SumDice() const;
    std::int64_t SumThrows() const;
    std::int64_t SumCountOf(int total) const;
    std::vector<double> SumCounts() const;
};
