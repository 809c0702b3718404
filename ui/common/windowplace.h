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
#include <optional>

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

// The top-left corner of a window frame of size in the middle of the largest
// part of available that avoid leaves free (left or right of it, above or
// below it) and that the frame fits in; none where it fits in none.
inline std::optional<QPoint> ClearOf(QSize size, const QRect &available, const QRect &avoid)
{
    const QRect parts[] = {
        QRect(QPoint(available.left(), available.top()), QPoint(avoid.left() - 1, available.bottom())),
        QRect(QPoint(avoid.right() + 1, available.top()), available.bottomRight()),
        QRect(available.topLeft(), QPoint(available.right(), avoid.top() - 1)),
        QRect(QPoint(available.left(), avoid.bottom() + 1), available.bottomRight()),
    };
    std::optional<QRect> best;
    for (const QRect &part : parts) {
        const QRect free = part.intersected(available);
        if (free.width() >= size.width() && free.height() >= size.height()
            && (!best || qint64(free.width()) * free.height() > qint64(best->width()) * best->height()))
            best = free;
    }
    if (!best)
        return std::nullopt;
    QRect frame(QPoint(0, 0), size);
    frame.moveCenter(best->center());
    return frame.topLeft();
}
