// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A reading under a view, in an area that scrolls when the reading is longer
// than the room the window leaves it: a larger text (zoom, a narrow window)
// never pushes the picture above it, nor the window past the screen. It asks
// for the reading's whole height, and takes no more than SetMostHeight()
// allows.

#include <QScrollArea>

class FairnessReading;

class ReadingArea : public QScrollArea {
    Q_OBJECT

public:
    explicit ReadingArea(FairnessReading *reading, QWidget *parent = nullptr);

    FairnessReading *Reading() const { return reading_; }
    // The most it takes of the page's height (at least two lines of text).
    void SetMostHeight(int pixels);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    FairnessReading *reading_;
};
