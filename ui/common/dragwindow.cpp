// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/dragwindow.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

const char *const DragName = "DragWindow drag";

// One drag, from the press to the release of its button; deletes itself at
// the end. Nothing moves until the pointer has gone startDragDistance() with
// the button held, so a click, however short, never starts a move. Then the
// window follows the pointer, with the mouse grabbed, until that button is
// released. Where a client cannot place its own windows (Wayland), the
// compositor's interactive move does it instead; it follows any button. On
// X11 the window manager's move is not used: it is tied to the left button,
// it anchors where the pointer is when it starts (so a move started past the
// drag distance would lag behind the pointer), and it waits for a release
// that a very short click has already sent.
class Drag : public QObject {
public:
    Drag(QWidget *window, const QMouseEvent *press)
        : QObject(window),
          window_(window),
          button_(press->button()),
          pressGlobal_(press->globalPosition()),
          startPos_(window->pos())
    {
        setObjectName(QLatin1String(DragName));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window_)
            return false;
        switch (event->type()) {
        case QEvent::MouseMove:
            Follow(static_cast<QMouseEvent *>(event));
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == button_)
                Finish();
            return true;
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
        case QEvent::UngrabMouse:
            Finish();
            return false;
        default:
            return false;
        }
    }

private:
    void Follow(const QMouseEvent *move)
    {
        // The release went elsewhere (another window took the mouse).
        if (!(move->buttons() & button_)) {
            Finish();
            return;
        }
        const QPointF offset = move->globalPosition() - pressGlobal_;
        if (!moving_) {
            if (offset.manhattanLength() < QApplication::startDragDistance())
                return;
            moving_ = true;
            if (UsesSystemMove()) {
                if (QWindow *handle = window_->windowHandle(); handle && handle->startSystemMove()) {
                    Finish();
                    return;
                }
            }
            window_->grabMouse();
            grabbed_ = true;
        }
        window_->move(startPos_ + offset.toPoint());
    }

    static bool UsesSystemMove()
    {
        return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    }

    void Finish()
    {
        if (finished_)
            return;
        finished_ = true;
        if (window_) {
            window_->removeEventFilter(this);
            if (grabbed_)
                window_->releaseMouse();
        }
        setParent(nullptr);
        deleteLater();
    }

    QPointer<QWidget> window_;
    Qt::MouseButton button_;
    QPointF pressGlobal_;
    QPoint startPos_;
    bool moving_ = false;
    bool grabbed_ = false;
    bool finished_ = false;
};

} // namespace

void DragWindow(QWidget *window, const QMouseEvent *press)
{
    if (!window || !press || press->button() == Qt::NoButton)
        return;
    window = window->window();
    // One drag at a time: a second button pressed during a drag keeps the first.
    if (window->findChild<QObject *>(QLatin1String(DragName), Qt::FindDirectChildrenOnly))
        return;
    new Drag(window, press);
}
