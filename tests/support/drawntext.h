// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a picture puts its words: a paint device that draws nothing and
// keeps, for every piece of text painted on it, the text, the box it takes
// (from the font's ascent to its descent, through the painter's transform)
// and its size in pixels. Labels that run into each other, leave the picture
// or are too small to read show in it.

#include <QPaintDevice>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class DrawnText : public QPaintDevice {
public:
    explicit DrawnText(QSize size);
    ~DrawnText() override;

    struct Piece {
        QString text;
        QRectF box;
        int pixels = 0;
    };
    const std::vector<Piece> &Pieces() const;

    // Pieces of text that overlap each other by more than a pixel each way
    // (two parts of one line that only touch are not), each pair as "a" / "b"
    // with their boxes; pieces not wholly inside the picture; pieces smaller
    // than pixels. Empty when there are none.
    QStringList Overlaps() const;
    QStringList Outside() const;
    QStringList SmallerThan(int pixels) const;

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize size_;
    std::unique_ptr<Engine> engine_;
};
