// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the chart window goes: beside the main window, on its screen, placed
// again once a window system has framed it, and the whole screen for 课堂展示.

#include "ui/chart/chartwindow.h"

#include "core/runhistory.h"
#include "ui/chart/classroombar.h"
#include "ui/chart/sumview.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

ChartWindow::Placement ChartWindow::Arrange(const QRect &main, QSize size, QSize minimum,
                                            const QRect &available)
{
    size = size.boundedTo(available.size()).expandedTo(minimum);
    const auto top = [&](const QRect &beside, int height) {
        return std::clamp(beside.top(), available.top(), std::max(available.top(), available.bottom() + 1 - height));
    };
    // Beside it as it stands, to the right, else to the left.
    if (main.right() + 1 + BesideGap + size.width() <= available.right() + 1)
        return {main.topLeft(), QRect(QPoint(main.right() + 1 + BesideGap, top(main, size.height())), size)};
    if (main.left() - BesideGap - size.width() >= available.left())
        return {main.topLeft(), QRect(QPoint(main.left() - BesideGap - size.width(), top(main, size.height())), size)};
    // No room: the main window to the left edge (and wholly on the screen),
    // the chart the rest.
    const QPoint moved(available.left(), top(main, main.height()));
    const int left = moved.x() + main.width() + BesideGap;
    const int width = available.right() + 1 - left;
    if (width >= minimum.width())
        return {moved, QRect(left, available.top(), width, available.height())};
    return {moved, QRect(available.right() + 1 - minimum.width(), available.top(), minimum.width(),
                         available.height())};
}

QMargins ChartWindow::FrameMargins() const
{
    if (windowFlags() & Qt::FramelessWindowHint)   // the classroom view
        return {};
    const QRect frame = frameGeometry(), inner = geometry();
    if (frame != inner)
        return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                frame.bottom() - inner.bottom()};
    // Not known before the window system has framed it: a usual frame there,
    // none where windows have none (a test's offscreen platform).
    return QGuiApplication::platformName() == QLatin1String("offscreen") ? QMargins() : QMargins(4, 28, 4, 4);
}

QSize ChartWindow::FrameSizeFor(QSize size) const
{
    const QMargins m = FrameMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void ChartWindow::PlaceAt(const QRect &frame)
{
    // The window's own area within the frame.
    placeFrame_ = frame;
    const auto place = [this] {
        QRect inner = placeFrame_.marginsRemoved(FrameMargins());
        inner.setSize(inner.size().expandedTo(minimumSizeHint()));
        // Grown past its place (its least size has grown since), it moves
        // back onto the screen as far as it can.
        if (const QScreen *where = screen()) {
            const QRect room = where->availableGeometry().marginsRemoved(FrameMargins());
            inner.moveLeft(std::max(room.left(), std::min(inner.left(), room.right() + 1 - inner.width())));
            inner.moveTop(std::max(room.top(), std::min(inner.top(), room.bottom() + 1 - inner.height())));
        }
        setGeometry(inner);
    };
    place();
    // A window system frames a new window a moment later (or maps it again
    // where it was); then its true frame goes where it was meant to. Only
    // the last place asked for counts.
    if (!placeLater_) {
        placeLater_ = new QTimer(this);
        placeLater_->setSingleShot(true);
        placeLater_->setInterval(200);
        connect(placeLater_, &QTimer::timeout, this, [this, place] {
            if (frameGeometry() != placeFrame_)
                place();
        });
    }
    placeLater_->start();
}

void ChartWindow::ShowAt(const QRect &frame)
{
    if (!isVisible()) {
        PlaceAt(frame);
        show();
    }
    raise();
    activateWindow();
}

void ChartWindow::SetThrowingFrame(QSize frame)
{
    if (bar_)
        return;
    bar_ = new ClassroomBar(frame);
    bar_->hide();
    layout()->addWidget(bar_);
    bar_->ShowDie(die_, Module1::History.Dice(), running_);
}

// The frame taken off or given back. On X11 a window shown is told so as it
// stands, not hidden and made anew as QWidget::setWindowFlags does: no flash
// on the screen, and no whole window painted twice over (openbox and xfwm4
// take it so). Elsewhere it is made anew: on Windows the window told so as it
// stood came back from 课堂展示 with its view drawn out of place.
void ChartWindow::SetFrameless(bool on)
{
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::FramelessWindowHint, on);
    QWindow *native = windowHandle();
    if (native && isVisible() && QGuiApplication::platformName() == QLatin1String("xcb")) {
        overrideWindowFlags(flags);
        native->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
}

void ChartWindow::SetClassroom(bool on)
{
    // The whole of the screen's free area, without a frame: an ordinary
    // window, so that the throwing window, kept above the others while a
    // run goes on, stays above this one even after a click here (a window
    // in the window system's full-screen state would rise over it).
    if (classroom_->isChecked() != on) {
        classroom_->setChecked(on);   // which comes back here
        return;
    }
    if (on == inClassroom_)
        return;
    inClassroom_ = on;
    leaveClassroom_->setEnabled(on);
    QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    // The back row's text, the reading's first sentence included.
    const int least = on ? ChartView::ClassroomPixels(where->availableGeometry().height()) : ChartView::LeastTextPixels;
    for (const Page page : pages_)
        ViewOf(page)->SetLeastPixels(least);
    readingLeast_ = on ? least : 0;
    ScaleReadings();
    FitReadings();
    ArrangeComparisonRows(on);
    if (on) {
        beforeClassroom_ = isVisible() ? frameGeometry() : QRect();
        if (bar_) {
            bar_->SetLastRow(speedRow_);
            bar_->show();
            // The whole view on the screen, before a place kept free.
            bar_->KeepPlace(true);
            const QSize needed = FrameSizeFor(minimumSizeHint()), room = where->availableGeometry().size();
            if (needed.width() > room.width() || needed.height() > room.height())
                bar_->KeepPlace(false);
        }
        SetFrameless(true);
        // Placed before it is shown again, and once shown: a window system
        // may map it again where it was. On X11 one pixel short of a screen
        // it would fill whole: window managers take a window without a frame
        // that covers the monitor for one in the full-screen state, and lift
        // it over the throwing window whenever it has the focus (openbox
        // did, and maximising it only helped with Qt 6.4). Elsewhere
        // maximised, but not on Wayland, whose compositor sizes a maximised
        // window itself, without its panels, and ends the connection of a
        // program that gives it another size.
        QRect area = where->availableGeometry();
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("xcb") && area == where->geometry())
            area.setBottom(area.bottom() - 1);
        PlaceAt(area);
        if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
            show();
        else
            showMaximized();
        PlaceAt(area);
    } else {
        if (bar_) {
            bar_->hide();
            static_cast<QVBoxLayout *>(layout())->insertWidget(1, bar_->TakeLastRow());
        }
        SetFrameless(false);
        setWindowState(windowState() & ~Qt::WindowMaximized);
        if (beforeClassroom_.isValid())
            PlaceAt(beforeClassroom_);
        show();
    }
    raise();
    activateWindow();
}
