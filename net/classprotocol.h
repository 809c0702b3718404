// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the programs of a class say to each other, as text: WebSocket text
// messages between a pupil's program and the teacher's, UDP datagrams to find
// a class. Each message's first line is "vorlat-class 1 KIND", then its
// fields, tab-separated on that line; a run's message carries, below it, the
// text "复制各轮" makes of that one run. Names travel in the clear; nothing
// else of a pupil's machine is sent.
//
//   pupil → teacher: hello (class number, name, the program's identity),
//                    run (the copy below)
//   teacher → pupil: welcome (the name the pupil goes under),
//                    received (the run's own number, the number kept as, or
//                    0 where it was kept already), refused (the run's own
//                    number, or 0 for the connection, and why)
//   finding a class: find (a datagram to the subnet's broadcast address),
//                    answered by a program whose class is open with
//                    class (the machine's name, class number, port)

#include <QString>
#include <QStringList>
#include <QStringView>

namespace ClassProtocol {

inline constexpr int Version = 1;

// The port a teacher's program takes for its class, if free, and the one
// it answers finding on.
inline constexpr quint16 ClassPort = 47361;
inline constexpr quint16 FindPort = 47362;

// The most a message may hold, in bytes: a run's copy is well under 1 KiB.
inline constexpr qint64 MostMessageBytes = 16 * 1024;

// A message: its first line with its kind and fields, then body.
QString Message(const QString &kind, const QStringList &fields = {}, const QString &body = {});

struct Parsed {
    bool ok = false;      // the first line as a message of this version starts
    QString kind;
    QStringList fields;
    QString body;         // the lines below the first
};
Parsed Parse(QStringView text);

} // namespace ClassProtocol
