// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The process's own memory as the kernel counts it, for the benchmarks.

#include <QFile>

namespace Memory {

// A field of /proc/self/status in KiB ("VmRSS:" resident now, "VmHWM:" the
// peak), or -1 where there is none.
inline long StatusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name(field);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Starts the peak ("VmHWM:") again from what is resident now, so that it
// tells the peak of what follows; false where the kernel does not let it.
inline bool ResetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace Memory
