// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The frame of a window that has no title bar: a fixed border without a
// caption, system menu or buttons, and nothing that could ask a window of
// fixed size into a state its size refuses (maximised, full screen).

#include <QColor>
#include <Qt>

class QEvent;
class QPainter;
class QRect;
class QWidget;

namespace WindowFrame {

// The border drawn where the window system gives the window none.
inline const QColor ActiveBorder = QColor::fromRgb(0xB4B4B4);

// The window flags of a dialog with a border and no title bar. Qt's own
// decorations (drawn by Qt on Wayland) always carry a title bar, so there the
// window asks for none and draws its own border.
Qt::WindowFlags BorderOnlyDialogFlags();

// On X11, asks the window manager for a border without a title and for no
// function but moving (no maximise, minimise or resize). Call before the
// window is mapped (from its showEvent); does nothing on other platforms.
void AskForBorderOnly(QWidget *window);

// Whether the window system draws a frame around the window.
bool HasSystemFrame(const QWidget *window);

// Draws a one-pixel border of ActiveBorder along the edges of rect, the
// window's, when the window system gives window no frame (or there is no
// window to ask).
void PaintBorderIfNone(QPainter &painter, const QWidget *window, const QRect &rect);

// For a window of fixed size, from its changeEvent: when the window system
// has put window into one of the refused states (maximised, full screen,
// minimised...), it comes straight back out of them.
void KeepState(QWidget *window, const QEvent *event, Qt::WindowStates refused);

} // namespace WindowFrame
