#include "ui/common/dragwindow.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

const char *const ManualMoveName = "DragWindow manual move";

// Follows the mouse from the press to the release; deletes itself at the end.
class ManualMove : public QObject {
public:
    ManualMove(QWidget *window, QPointF pressGlobal)
        : QObject(window), window_(window), pressGlobal_(pressGlobal), startPos_(window->pos())
    {
        setObjectName(QLatin1String(ManualMoveName));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window_)
            return false;
        switch (event->type()) {
        case QEvent::MouseMove: {
            const auto *move = static_cast<QMouseEvent *>(event);
            const QPointF offset = move->globalPosition() - pressGlobal_;
            window_->move(startPos_ + offset.toPoint());
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton)
                finish();
            return true;
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
            finish();
            return false;
        default:
            return false;
        }
    }

private:
    void finish()
    {
        if (window_)
            window_->removeEventFilter(this);
        setParent(nullptr);
        deleteLater();
    }

    QPointer<QWidget> window_;
    QPointF pressGlobal_;
    QPoint startPos_;
};

} // namespace

void DragWindow(QWidget *window, const QMouseEvent *press)
{
    if (!window || !press)
        return;
    window = window->window();
    if (QWindow *handle = window->windowHandle(); handle && handle->startSystemMove())
        return;
    // One move at a time: a second button pressed during a move keeps the first.
    if (window->findChild<QObject *>(QLatin1String(ManualMoveName), Qt::FindDirectChildrenOnly))
        return;
    new ManualMove(window, press->globalPosition());
}
