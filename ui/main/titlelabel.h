// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's title: "Vorlat" in bold 宋体, light cyan, over the
// window's picture, sized to its text.
//
// Its bold face is the only one the window needs it for, and loading it costs
// a fifth of the window's start. So where Qt would draw the title exactly as
// the build drew it (at 100%, at the build's dots per inch, in the Fusion
// style, with fontconfig's own font settings), the label shows the pixels
// the build rendered (:/raw/title.rgb32, see scripts/render-title.cpp) and
// lays out no text; everywhere else, and once its text, font or colours
// change, Qt draws the text as for any label.

#include <QImage>
#include <QLabel>

class TitleLabel : public QLabel {
public:
    // Made on the window, at its designed place.
    explicit TitleLabel(QWidget *window);

    // Whether the label shows the build's pixels rather than drawing its text.
    bool IsPrerendered() const;

    // The prerendered picture: width, height, dots per inch across and down
    // (little-endian 32-bit numbers), then the pixels, 32-bit 0xffRRGGBB.
    static constexpr int HeaderBytes = 16;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QImage prerendered_;
};
