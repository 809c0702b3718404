// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The end of one measured start: once a window's first frame has been painted
// and flushed, prints the time since the launcher started the process (passed
// as VORLAT_LAUNCH_NS, steady-clock nanoseconds) and the peak resident memory
// then, and ends the process. Header only, Qt Core and Gui alone, so that the
// floor's binary links nothing of the program.

#include <QEvent>
#include <QObject>

#include "bench/memory.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace FirstFrame {

inline long PeakResidentKiB()
{
    return Memory::StatusKiB("VmHWM:");
}

// Installed on the window: waits for its first paint; the report is queued
// behind it, so it comes once that frame has been painted and flushed.
class Watcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(this, &Watcher::Report, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void Report()
    {
        const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::steady_clock::now().time_since_epoch())
                                  .count();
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

} // namespace FirstFrame
