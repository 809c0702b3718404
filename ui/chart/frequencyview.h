// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The first picture of a run: six bars of each face's share of one die's
// throws (or of all dice of the run pooled), each with its count and its
// percentage as the results table writes them, a dashed line at 1/6, and the
// band where a fair die's share falls in 95% of runs of this length.

#include "ui/chart/chartview.h"

#include <array>
#include <cstdint>

class FrequencyView : public ChartView {
    Q_OBJECT

public:
    explicit FrequencyView(QWidget *parent = nullptr);

    // All dice of the run together, or the die the results table shows.
    void SetPooled(bool pooled);
    bool Pooled() const { return pooled_; }
    // Whether the die shown is loaded, shown so (its true chances drawn).
    bool ShowsLoading() const;

    // The counts of faces 1 to 6 shown, and how many throws they are of.
    std::array<std::int64_t, 6> Counts() const;
    std::int64_t Throws() const;
    // The die shown (1-based), 0 when pooled.
    int ShownDie() const;

    // Where everything goes in a view of size, for counts (below: the room
    // the band's caption takes where it wraps, NotesBelow()).
    struct Layout {
        QRectF plot;
        double maximum = 1;   // the share at the top of the axis
        double step = 0.1;
        std::array<QRectF, 6> bars;
        double fairY = 0;     // the 1/6 line
        // The 95% band of a fair die, from ChartMath::JudgedFrom throws on
        // (shorter runs' bands span most of the axis and say nothing).
        bool banded = false;
        double bandTop = 0;
        double bandBottom = 0;
        // Bars too narrow for their labels side by side: every other bar's
        // labels two rows higher, clear of its neighbours'.
        bool staggered = false;
    };
    static Layout LayoutFor(QSizeF size, const std::array<std::int64_t, 6> &counts, double unit = 1,
                            double alsoShown = 0, double below = 0);

    QStringList AccessibleItems() const override;
    // The title: the die or runs shown, and their throws.
    QString Caption() const;
    QString AccessibleCaption() const override { return Caption(); }

protected:
    void Paint(QPainter &painter) override;

private:
    // The axis, the faces beneath the bars and the words under them, which
    // change only with the axis.
    void PaintBackground(QPainter &painter, const Layout &layout) const;
    // Each bar's count and percentage above it.
    void PaintBarLabels(QPainter &painter, const Layout &layout, const std::array<std::int64_t, 6> &counts);
    // What the band means (where it is drawn), under the faces: beside
    // "点数" where both fit the plot's width, else in the row from "点数" to
    // the view's right edge (BandCaptionWidth).
    static QString BandCaption(bool banded);
    bool CaptionsSideBySide(const QString &band) const;
    double BandCaptionWidth() const;
    double NotesBelow() const override;

    bool pooled_ = false;
};
