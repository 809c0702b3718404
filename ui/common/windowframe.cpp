// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/windowframe.h"

#include <QGuiApplication>
#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#if defined(VORLAT_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace WindowFrame {

namespace {

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

Qt::WindowFlags BorderOnlyDialogFlags()
{
    // Qt::CustomizeWindowHint without a title hint: no title bar, system menu
    // or buttons. On X11 Qt then asks for no border either; AskForBorderOnly
    // puts the border back.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (OnWayland())
        flags |= Qt::FramelessWindowHint;
    return flags;
}

void AskForBorderOnly(QWidget *window)
{
#if defined(VORLAT_HAVE_XCB) && QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window || !window->isWindow())
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    if (!atom)
        return;
    // The Motif hints: which fields count, the functions, the decorations.
    constexpr std::uint32_t HintsFunctions = 1u << 0;
    constexpr std::uint32_t HintsDecorations = 1u << 1;
    constexpr std::uint32_t FunctionMove = 1u << 2;
    constexpr std::uint32_t DecorationBorder = 1u << 1;
    const std::uint32_t hints[5] = {HintsFunctions | HintsDecorations, FunctionMove,
                                    DecorationBorder, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        atom->atom, atom->atom, 32, 5, hints);
    std::free(atom);
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

bool HasSystemFrame(const QWidget *window)
{
    const QWindow *handle = window ? window->windowHandle() : nullptr;
    return handle && !handle->frameMargins().isNull();
}

void PaintBorderIfNone(QPainter &painter, const QWidget *window, const QRect &rect)
{
    if (window && HasSystemFrame(window))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(ActiveBorder, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

void KeepState(QWidget *window, const QEvent *event, Qt::WindowStates refused)
{
    if (event->type() != QEvent::WindowStateChange || !(window->windowState() & refused))
        return;
    // Not from inside the change itself: the window system is still in it.
    QTimer::singleShot(0, window, [window, refused] {
        if (window->windowState() & refused)
            window->setWindowState(window->windowState() & ~refused);
        // Windows hands a window of fixed size back from full screen less its
        // frame (506x162 for the throwing window's 512x168): its size again.
        if (window->minimumSize() == window->maximumSize() && window->size() != window->minimumSize())
            window->resize(window->minimumSize());
    });
}

} // namespace WindowFrame
