#pragma once

// Where a window opens: in the middle of the screen's free area.

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

// Centres window, at its current size, on screen (the primary screen when
// there is none to go by).
inline void CentreOnScreen(QWidget *window, const QScreen *screen = nullptr)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame(QPoint(0, 0), window->size());
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
