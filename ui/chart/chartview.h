// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the pictures of the runs have in common: they read the run's history
// and the runs kept (never the windows), draw with QPainter in paintEvent
// only, say so calmly where there is nothing to draw ("尚无抛掷结果"), and
// tell a screen reader each of their items (a bar, a line, a point) by a
// Chinese name with its value. The pieces they draw alike (the share axis,
// the band of a fair die, the 1/6 line, titles, captions, legends, the
// numbers drawn with every throw) are drawn here.

#include "core/runrecord.h"

#include <QCache>
#include <QColor>
#include <QPixmap>
#include <QStaticText>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <functional>

class QPainter;
class QPainterPath;

class ChartView : public QWidget {
    Q_OBJECT

public:
    explicit ChartView(QWidget *parent = nullptr);

    // The names of the picture's items for a screen reader, with their
    // values ("点数3：7 次，17.5%"); empty before any throw.
    virtual QStringList AccessibleItems() const = 0;
    // What the picture shows, as its title says it, for a screen reader;
    // empty: the view's own description.
    virtual QString AccessibleCaption() const { return QString(); }

    // Where the plot itself lies inside a view of size (the axes' labels
    // around it), in logical pixels; unit is Unit(). above and below: the
    // more room its title and caption take where they wrap (NoteRoom).
    static QRectF PlotArea(QSizeF size, double unit = 1, double above = 0, double below = 0);
    // The plot of this view as it lays it out now, its words included.
    QRectF Plot() const { return PlotArea(size(), unit_, NotesAbove(), NotesBelow()); }

    // How large the view draws its text, lines and margins against its size
    // of 560 x 360: growing with the view (up to 4 times) so that a class
    // reads it on a projector, times the zoom (Ctrl+= / Ctrl+- / Ctrl+0,
    // 0.8 to 3 times), but never so large that the margins around the plot
    // take more than half of the view's height or width, nor so small that
    // text is under LeastTextPixels. Text is then 12 x unit pixels.
    double Unit() const { return unit_; }
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }

    // The y of a share (0 to 1) on a plot whose axis ends at maximum.
    static double ShareY(const QRectF &plot, double share, double maximum);

    // The die to show (1-based; die 1 until told): the one the results table
    // shows, or the first of a run going on. 0, or a die the run does not
    // have, shows nothing, as before any throw.
    void SetDie(int die);

    // Runs pooled from the runs kept (not owned; it lives in the chart
    // window), shown in place of the run of the history; nullptr: that run.
    void SetPool(const Module1::RunPool *pool);
    const Module1::RunPool *Pool() const { return pool_; }

    // Whether the run shown is still going on (numbers that would change
    // with every throw wait for its end; an axis may end at its planned
    // length).
    void SetRunOpen(bool open) { runOpen_ = open; }
    bool RunOpen() const { return runOpen_; }

    QSize sizeHint() const override { return {560, 360}; }
    QSize minimumSizeHint() const override { return {280, 200}; }

    // The view as a picture to keep (Ctrl+C): drawn afresh at pixel ratio
    // ratio (not scaled from the screen's), under title in place of its
    // own, without the marks of the moment (the keyboard's focus, the runs
    // chosen and the one the main window shows).
    // sheet: the view's size for the picture, when not the screen's (a
    // worksheet's proportions): drawn at that size, then back.
    QImage Picture(qreal ratio, const QString &title, QSize sheet = QSize());
    // Its size at ratio 1, in logical pixels: the view and its key.
    QSize PictureSize();
    // A worksheet's proportions for a view of size: as wide (and at least
    // the view's designed 560), SheetProportion times as wide as high, as a
    // printed sheet lying on its side.
    static constexpr double SheetProportion = 1.41;
    static QSize SheetSize(QSize size);
    // The same drawn on device (a printer, a recording of what is drawn),
    // which must be PictureKeyHeight() taller than the view.
    void DrawAsPicture(QPaintDevice &device, const QString &title);
    // Below the view in its picture: what the screen says elsewhere (a
    // class's names), in so many logical pixels; 0 for nothing.
    virtual double PictureKeyHeight() const { return 0; }

    // The smallest text drawn, in pixels: what the back of a classroom can
    // still read.
    static constexpr int LeastTextPixels = 12;
    // The smallest text of this view (LeastTextPixels unless told): the
    // classroom view's is the back row's, ClassroomPixels() of its screen.
    // Above LeastTextPixels the zoom grows text from it, the plot giving up
    // to half of the view to the labels around it.
    void SetLeastPixels(int pixels);
    int LeastPixels() const { return leastPixels_; }
    // Text 21 pixels high on a screen 768 pixels high (a letter seen from
    // the back of a classroom, 9 m from a picture 2 m wide), the same share
    // of any other; marks then 14.
    static int ClassroomPixels(int screenHeight) { return std::max(LeastTextPixels, (screenHeight * 21 + 767) / 768); }

    // The numbers under the throws ticks that are drawn, and where: from the
    // last (the axis' end) back, each that would run into the one after it
    // left out.
    QList<std::pair<double, QRectF>> ThrowsTickLabels(const QRectF &plot, const QList<double> &ticks,
                                                      const std::function<double(double)> &x) const;

protected:
    // The largest unit the back row's zoom may take in a view of size: the
    // margins around the plot at most half of it. A view with more labels
    // beside its plot keeps more room for the plot.
    virtual double MostClassroomUnit(QSizeF size) const { return std::min(size.height() / 150, size.width() / 200); }

    // The view's picture, drawn by Paint() unless NothingToShow() says why
    // there is none: then that, in the middle of a blank view.
    void paintEvent(QPaintEvent *event) final;
    virtual QString NothingToShow() const;   // before any throw: "尚无抛掷结果"
    virtual void Paint(QPainter &painter) = 0;

    // Whether there is a run to show: throws of it, and Die() among its dice.
    bool HasThrows() const;
    // What is shown, the run of the history or the pool: how many dice, and
    // each die slot's throws and face counts (face 1 to 6).
    int ShownDice() const;
    std::int64_t SlotThrows(int slot) const;
    std::int64_t SlotCount(int slot, int face) const;
    int Die() const { return die_; }

    // The message in the middle of the view in place of a picture.
    void PaintMessage(QPainter &painter, const QString &text) const;

    // Where a fair die lies in at least 95% of runs: the band's colour, and
    // the band (in the plot's coordinates) filled within the plot.
    static constexpr QColor BandColour{0x30, 0xB0, 0x60, 0x40};
    void PaintBand(QPainter &painter, const QRectF &plot, const QPainterPath &band) const;

    // The view's title, centred above the plot, smaller where it is wider
    // than the plot; and the caption line under the axis' labels. Where
    // even smaller they would not fit, they wrap into the room the view's
    // NotesAbove() and NotesBelow() give them.
    void PaintTitle(QPainter &painter, const QRectF &plot, const QString &title) const;
    QRectF CaptionBox(const QRectF &plot) const;
    void PaintCaption(QPainter &painter, const QRectF &plot, const QString &caption) const;
    // The widths of the title's box and of the caption's.
    double TitleWidth() const { return width() - 60 * unit_; }
    double CaptionWidth() const { return width() - 8 * unit_; }
    // The more height than a row that text takes across width, drawn as
    // DrawFitted() draws it in a box that has the room: none where it fits
    // on a line.
    double NoteRoom(const QString &text, double width) const;
    // text broken where a note reads best in two lines across width: after
    // its last "　　", else "；", else "，" that leaves each line within
    // width; else as it stands, for Qt to wrap.
    static QString BrokenNote(const QString &text, const QFontMetricsF &metrics, double width);
    // The room a view's title and caption take beyond a row each (none
    // unless the view says).
    virtual double NotesAbove() const { return 0; }
    virtual double NotesBelow() const { return 0; }

    // The ground of a legend at box: a light frame on white that lets the
    // plot show through a little.
    static void PaintLegendBox(QPainter &painter, const QRectF &box);

    // Ticks and their numbers under the plot at the throws ticks, placed by x.
    void PaintThrowsTicks(QPainter &painter, const QRectF &plot, const QList<double> &ticks,
                          const std::function<double(double)> &x) const;

    // The share axis on the left with its ticks, labels and grid lines.
    void PaintShareAxis(QPainter &painter, const QRectF &plot, double maximum, double step) const;

    // The view's font, made smaller (down to LeastTextPixels) where text is
    // wider than width: a caption that a narrow view would cut off.
    QFont FittedFont(const QString &text, double width) const;
    // text in box, in the fitted font, and where even that is too wide,
    // wrapped where the box has the height, else cut short at its end with
    // "…" (never at both sides).
    void DrawFitted(QPainter &painter, const QRectF &box, int flags, const QString &text) const;

    // The dashed line at 1/6, with "1/6" right of the plot unless the view
    // labels it itself (labelAtLeft: the convergence view, over its lines).
    void PaintFairShareLine(QPainter &painter, const QRectF &plot, double maximum, bool labelAtLeft = false);

    void changeEvent(QEvent *event) override;

    // What does not change with every throw (the axes, their labels, the
    // funnel...), painted by paint into a pixmap at the view's size and pixel
    // ratio, and kept until key (what it depends on) changes.
    const QPixmap &Background(const QString &key, const std::function<void(QPainter &)> &paint);
    // The background drawn: kept for the screen, painted afresh for a
    // picture.
    void DrawBackground(QPainter &painter, const QString &key, const std::function<void(QPainter &)> &paint);

    // Whether the view is being drawn as a picture to keep, and the title it
    // then has (PictureTitle(own): title, or own when there is none).
    bool ForPicture() const { return forPicture_; }
    // Paints the picture's key in room, under the view.
    virtual void PaintPictureKey(QPainter &, const QRectF &) const {}
    QString PictureTitle(const QString &own) const { return forPicture_ && !pictureTitle_.isEmpty() ? pictureTitle_ : own; }

    // The same for what is drawn over the changing part (a curve over the
    // bars): painted on a transparent pixmap, kept until key changes.
    const QPixmap &Overlay(const QString &key, const std::function<void(QPainter &)> &paint);

    // Numbers and short captions drawn again with every throw, each laid out
    // once (QStaticText) and kept: a run shows the same few counts and
    // percentages many times over. topLeft is the text's top left corner.
    double ShortTextWidth(const QString &text);
    void DrawShortText(QPainter &painter, QPointF topLeft, const QString &text);

    void resizeEvent(QResizeEvent *event) override;

private:
    void UpdateUnit();

    bool runOpen_ = false;
    const Module1::RunPool *pool_ = nullptr;
    double zoom_ = 1;
    double unit_ = 1;
    int basePixels_ = 12;   // the text's size at unit 1
    int leastPixels_ = LeastTextPixels;
    const QStaticText &StaticText(const QString &text);

    QCache<QString, QStaticText> texts_{512};   // a long run passes through many counts
    int die_ = 1;
    struct Layer {
        QPixmap pixmap;
        QString key;
        QPixmap previous;
        QString previousKey;
    };
    const QPixmap &Cached(Layer &layer, const QString &key, const QColor &fill,
                          const std::function<void(QPainter &)> &paint);

    Layer background_;
    Layer overlay_;
    QPixmap fairLine_;   // the dashes at 1/6, as PaintFairShareLine() draws them
    bool forPicture_ = false;
    QString pictureTitle_;
};
