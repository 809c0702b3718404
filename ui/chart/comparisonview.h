// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fourth picture: the runs of this use of the program side by side, a
// point for each run (all its dice together) or for each die of each run,
// the share of a chosen face (or the largest deviation of the six shares
// from 1/6) against the run's throws on a log axis, over the band where a
// fair die's point falls in 95% of runs of each length: the more throws,
// the closer to 1/6. Points are chosen with the mouse (Ctrl adds or takes
// one, Shift a stretch of runs) or the keys (Left and Right go from run to
// run, Space chooses, with Ctrl or Shift as the mouse; Ctrl+A all, Escape
// none), and the chart window pools the runs chosen.

#include "ui/chart/chartview.h"

#include <QIcon>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

class ComparisonView : public ChartView {
    Q_OBJECT

public:
    explicit ComparisonView(QWidget *parent = nullptr);

    enum class Measure { Share, LargestDeviation };
    void SetMeasure(Measure measure);
    // The face whose share is shown (1 to 6; 6 until told).
    void SetFace(int face);
    int Face() const { return face_; }
    // A point for each die of each run, not one for each run.
    void SetPerDie(bool perDie);

    // The runs chosen (their numbers); changing them emits SelectionChanged.
    const std::set<std::uint64_t> &Selected() const { return selected_; }
    // Whether runs can be chosen: not while a run is going on, which the
    // other views then show as it goes.
    void SetChoosing(bool choosing);
    void SetSelected(const std::set<std::uint64_t> &runs);
    void SelectAll();
    // A pupil's run that came over the class's network: chosen too where the
    // runs chosen were the whole class's, or all of that pupil's, so that the
    // pool shown follows the class as it throws.
    void TakeIn(std::uint64_t number);

    // Only the runs pasted under one pupil's name; empty: every run.
    void SetPupil(const QString &name);
    const QString &Pupil() const { return pupil_; }
    // The runs of the pupil shown chosen (every run without one).
    void SelectPupil();
    // Only the runs chosen, or every run (of the pupil shown).
    void SetChosenOnly(bool only);
    bool ChosenOnly() const { return chosenOnly_; }

    struct Point {
        std::uint64_t run = 0;
        int die = 0;            // 1-based; 0 for all the run's dice together
        std::int64_t throws = 0;
        double value = 0;       // the share, or the largest deviation
        bool pasted = false;
        bool loaded = false;    // a loaded die the teacher shows (never a mystery)
        int mark = 0;           // what it is drawn as: MarkOf
        bool shown = false;     // the run the main window shows
        bool selected = false;
    };
    // The points of the runs kept, oldest first.
    std::vector<Point> Points() const;

    // A line of the legend, with its mark (MarkOf) or none.
    struct LegendLine {
        QString text;
        int mark = -1;
    };
    // The legend's lines for points: what the marks mean (head), the
    // pupils' names (names), the rest and the share outside the band (tail);
    // alike: some points lie on one another.
    struct LegendLines {
        std::vector<LegendLine> head, names, tail;
    };
    LegendLines LegendLinesOf(const std::vector<Point> &points, bool alike) const;

    // Where things go in a view of size: the plot, the share axis' top and
    // step, the throws axis' end (a power of ten, at least 100, and 1.5
    // times the longest run's throws).
    struct Layout {
        QRectF plot;
        double maximum = 1;
        double step = 0.1;
        double end = 100;
    };
    Layout LayoutFor(QSizeF size, const std::vector<Point> &points) const;
    static double ThrowsX(const QRectF &plot, double throws, double end);
    // Where a point is drawn.
    static QPointF PositionOf(const Layout &layout, const Point &point);

    // The band of a fair die on layout's plot, one polygon: up to
    // ExactUpTo throws each length's own fair range (ChartMath::FaceBand at
    // FairBandLevel for the share, FairLargestDeviation for the deviation);
    // beyond, columns of lengths about ColumnRatio apart, each inside every
    // one of their own ranges (the two ends' common part less one count of
    // its first at each side, which covers the lengths between). So a point
    // outside its own range is always drawn outside, and a fair die's point
    // falls in it about 95% of the time at every length, however many
    // lengths a pixel holds.
    QPainterPath Band(const Layout &layout) const;
    struct Range {
        double low = 0;
        double high = 0;
    };
    static constexpr std::int64_t ExactUpTo = 4096;
    static constexpr double ColumnRatio = 1.005;
    // The first length of column k (0 from ExactUpTo + 1), and n's column.
    static std::int64_t ColumnStart(std::int64_t k);
    static std::int64_t ColumnOf(std::int64_t n);
    // The band drawn at a point of n throws: its own range, or its column's.
    Range BandAt(std::int64_t n) const;
    // Whether a point's value lies in range (on its edge counts as in), as
    // it is drawn; and the chance that a fair die's point of n throws does,
    // exactly for the share, and for the deviation each face's chance to the
    // sixth power (within a few tenths of a point of fair runs').
    static bool InBand(const Range &range, double value);
    double ChanceIn(const Range &range, std::int64_t n) const;
    // "20 个点里，公平骰子平均约 1.0 个落在带外…": what the points shown
    // should expect of a fair die, against the band as drawn.
    QString OutsideText(const std::vector<Point> &points) const;

    QStringList AccessibleItems() const override;
    // A class's names and marks under its picture.
    double PictureKeyHeight() const override;

    // What a point is drawn as: a blue circle for this machine's runs, an
    // orange one for runs pasted without a name, and for each pupil (by their
    // place among Runs.Pupils()) a shape and colour of their own, the first
    // PupilMarks pupils each a different one; a diamond, in the same colour,
    // for a loaded die.
    static constexpr int PupilMarks = 40;
    // The most pupils the legend names, each with their mark.
    static constexpr int MaxNamed = 12;
    static int MarkOf(bool pasted, int pupil, bool loaded);
    // A pupil's mark as a small picture, for lists of names.
    static QIcon PupilIcon(int pupil, qreal ratio);

signals:
    void SelectionChanged();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    QString NothingToShow() const override;
    void Paint(QPainter &painter) override;
    void PaintPictureKey(QPainter &painter, const QRectF &room) const override;

private:
    // What a mark (MarkOf) is of: this machine's runs, runs pasted without a
    // name, or a pupil's (FirstPupil + their place).
    enum Kind { Own = 0, Unnamed = 1, FirstPupil = 2 };
    static int KindOf(int mark) { return mark / 2; }
    // How far a mark reaches from its centre, in radii.
    static constexpr double MarkReach = 1.4;
    // A point's fair counts: from low to high of n, for a range.
    struct Counts {
        std::int64_t low = 0;
        std::int64_t high = 0;
    };
    Counts CountsIn(const Range &range, std::int64_t n) const;
    // ChanceIn, kept by what it depends on (a class's runs share a few
    // lengths, and a repaint asks for every point's).
    mutable std::map<std::array<std::int64_t, 4>, double> chances_;
    // The axes, the band, the captions: what changes only with the scales
    // and what is measured.
    void PaintBackground(QPainter &painter, const Layout &layout);
    // at: where each point lies.
    void PaintPoints(QPainter &painter, const std::vector<Point> &points, const std::vector<QPointF> &at) const;
    // How many points lie on one another, beside them; whether any do.
    // The counts of points lying on one another, clear of legend (whether
    // there are any: AnyAlike()).
    void PaintAlike(QPainter &painter, const Layout &layout, const std::vector<Point> &points, const QRectF &legend);
    static bool AnyAlike(const std::vector<Point> &points);
    // Whether every point shown is of a run chosen.
    static bool AllChosen(const std::vector<Point> &points);
    // The legend, where it hides the fewest points; the box it takes.
    QRectF PaintLegend(QPainter &painter, const Layout &layout, const std::vector<Point> &points,
                       const std::vector<QPointF> &at, bool alike);
    // The legend's words on points lying on one another, and its hint that
    // runs can be chosen: lines it gives up where it has too little room.
    static QString AlikeText();
    static QString HintText();
    // line's words in lines no wider than width in font (its mark with the
    // first), from its bracket where it has one.
    static std::vector<LegendLine> Wrapped(const LegendLine &line, const QFont &font, double width);
    // The legend laid out in font: its rows of lines, the width of a row
    // of one line (wide) and the box's size.
    struct LegendPlan {
        QFont font;
        std::vector<std::vector<LegendLine>> rows;
        double wide = 0;
        QSizeF size;
    };
    // lines in font in the plot, long lines wrapped to the width that hides
    // the least of it, of those its height holds.
    LegendPlan PlanLegend(const LegendLines &lines, const QRectF &plot, const QFont &font) const;
    // The pupils of points, each "小明：4 轮" with their mark, in the order
    // pasted.
    std::vector<LegendLine> NamesOf(const std::vector<Point> &points) const;
    // lines in rows of width at most, each a column for its mark
    // (MarkColumn()) and its words in metrics' font.
    std::vector<std::vector<LegendLine>> PackRows(const std::vector<LegendLine> &lines, const QFontMetricsF &metrics,
                                                  double width) const;
    // The width of a mark's column in a row, and a row's height.
    double MarkColumn() const;
    double RowHeight(const QFontMetricsF &metrics) const;
    // That of row: a row of words alone as high as its words.
    double RowHeight(const QFontMetricsF &metrics, const std::vector<LegendLine> &row) const;
    // rows from at down, in the painter's font; wide: the width of a row
    // of one line.
    void PaintRows(QPainter &painter, const std::vector<std::vector<LegendLine>> &rows, QPointF at,
                   double wide) const;
    // The picture's key: a class's names in rows (none where the legend
    // names them).
    std::vector<std::vector<LegendLine>> KeyRows() const;
    // What a screen reader says of a point, and its tooltip.
    QString ItemText(const Point &point) const;

    // The point nearest at within reach of the pointer, if any.
    std::optional<Point> PointAt(QPointF at) const;
    // Chooses run as a click on its point does with keys held.
    void Choose(std::uint64_t run, Qt::KeyboardModifiers keys);
    QString BandText() const;
    QString Title() const;
    // The title as shown (a picture's with its own title first) and the
    // caption under the axis, and the room they take where they wrap.
    QString ShownTitle() const;
    QString Caption() const;
    double NotesAbove() const override;
    double NotesBelow() const override;

    Measure measure_ = Measure::Share;
    int face_ = 6;
    bool perDie_ = false;
    QString pupil_;
    bool chosenOnly_ = false;
    // A mark (MarkOf) at at, of radius r and outline u; and as a picture to
    // copy, each drawn once for the unit and ratio it was drawn for.
    static void DrawMark(QPainter &painter, QPointF at, int mark, double r, double u);
    static QPixmap PreparedMark(int mark, double r, double u, qreal ratio);
    // Draws mark at at, from its prepared picture on the screen.
    void PutMark(QPainter &painter, QPointF at, int mark) const;
    mutable std::vector<QPixmap> marks_;
    // Chooses every run of pupil (every run kept for none).
    void SelectRunsOf(const QString &pupil);
    mutable double marksUnit_ = 0;
    mutable qreal marksRatio_ = 0;
    std::set<std::uint64_t> selected_;
    std::uint64_t anchor_ = 0;   // where a Shift stretch starts
    std::uint64_t current_ = 0;  // the run the keys are at
    bool choosing_ = true;
};
