// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A 1 ms timer of the main thread, and the longest it waits between two of
// its timeouts: how long the windows wait for their events.

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

struct WaitProbe {
    QElapsedTimer sinceLast;
    double longestMs = 0;
    QTimer timer;

    WaitProbe()
    {
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            longestMs = std::max(longestMs, double(sinceLast.nsecsElapsed()) / 1e6);
            sinceLast.start();
        });
    }
    void Start()
    {
        sinceLast.start();
        timer.start();
    }
    void Stop() { timer.stop(); }
};
