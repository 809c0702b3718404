// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One start of the program up to its first painted frame, or of the bare
// floor it is measured against: a QApplication with an empty widget of the
// same size shown the same way.
//   bench_firstframe program|bare|text
// "text" is the bare floor with one label of Chinese text in the program's
// font: what drawing any CJK text at all costs, for reference.
// Prints the time from the moment the launcher started the process (passed
// as VORLAT_LAUNCH_NS, steady-clock nanoseconds) to the end of the first
// frame, and the peak resident memory then; quits right after.

#include "ui/main/form1.h"


#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

long PeakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

long long SteadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Waits for the window's first paint; once the frame it belongs to has been
// painted and flushed, reports and quits.
class FirstFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(this, &FirstFrame::Report, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Report()
    {
        const long long now = SteadyNanoseconds();
        const long long launched = qEnvironmentVariable("VORLAT_LAUNCH_NS").toLongLong();
        std::printf("first_frame_ms=%.3f peak_rss_kib=%ld\n",
                    launched > 0 ? double(now - launched) / 1e6 : 0.0, PeakResidentKiB());
        std::fflush(stdout);
        // The process ends here: what Qt does on the way out (its font
        // database starts fontconfig only to shut it down) is not start-up.
        std::_Exit(0);
    }
    bool seen_ = false;
};

} // namespace

int main(int argc, char *argv[])
{
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (bare || text) {
        window = std::make_unique<QWidget>();
        window->resize(624, 471);
        if (text) {
            // The floor of any window that shows Chinese: one label in the
            // program's CJK serif face, named as fontconfig knows it, with
            // nothing of the program's own set-up.
            auto *label = new QLabel(QStringLiteral("骰子数目"), window.get());
            label->setFont(QFont(QStringLiteral("Noto Serif CJK SC"), 9));
            label->move(20, 20);
        }
    } else {
        window = std::make_unique<Form1>();
    }
    FirstFrame watcher;
    window->installEventFilter(&watcher);
    window->show();
    return app.exec();
}
