// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A pupil's program looking for the classes open on the local network: one
// datagram "find" to the broadcast address of each network it is on, and
// the answers of the teachers' programs whose class is open, for a moment.
// Its socket lives only while it looks.

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QUdpSocket;

class ClassFinder : public QObject {
    Q_OBJECT

public:
    // How long it listens for answers.
    static constexpr int ListenMs = 800;

    struct Found {
        QString machine;   // the teacher's machine's name
        int classNumber = 0;
        QHostAddress address;
        quint16 port = 0;
    };

    explicit ClassFinder(QObject *parent = nullptr);
    ~ClassFinder() override;

    // Looks on findPort, at to (empty: the broadcast address of each network
    // this machine is on); Finished follows.
    void Find(quint16 findPort, const QList<QHostAddress> &to = {});
    bool Looking() const { return bool(socket_); }

signals:
    void Finished(const std::vector<ClassFinder::Found> &found);

private:
    void Read();
    void Stop();

    std::unique_ptr<QUdpSocket> socket_;
    std::vector<Found> found_;
};
