// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a window opens: in the middle of the screen's free area, its top-left
// corner kept inside that area when the window is larger than it, so the
// controls near that corner stay in reach.

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

// The top-left corner of a window of size centred on available.
inline QPoint CentredTopLeft(QSize size, const QRect &available)
{
    QRect frame(QPoint(0, 0), size);
    frame.moveCenter(available.center());
    return {std::max(frame.left(), available.left()), std::max(frame.top(), available.top())};
}

// Centres window, at its current size, on screen (the primary screen when
// there is none to go by).
inline void CentreOnScreen(QWidget *window, const QScreen *screen = nullptr)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->move(CentredTopLeft(window->size(), screen->availableGeometry()));
}
