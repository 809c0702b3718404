// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/classfinder.h"

#include "net/classprotocol.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>

// Collects the open classes that answer one round of find datagrams. Find sends them and starts a
// timer, Read sifts the answers as they come, and Stop ends the round with Finished. socket_ marks
// a round in progress: a second Find during it is ignored, and Stop without it does nothing.
ClassFinder::ClassFinder(QObject *parent) : QObject(parent) {}

ClassFinder::~ClassFinder() = default;

void ClassFinder::Find(quint16 findPort, const QList<QHostAddress> &to)
{
    if (socket_)
        return;
    QList<QHostAddress> targets = to;
    if (targets.isEmpty())
        for (const QNetworkInterface &network : QNetworkInterface::allInterfaces()) {
            if (!(network.flags() & QNetworkInterface::IsUp) || !(network.flags() & QNetworkInterface::CanBroadcast))
                continue;
            for (const QNetworkAddressEntry &entry : network.addressEntries())
                if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && !entry.broadcast().isNull())
                    targets << entry.broadcast();
        }
    found_.clear();
    socket_ = std::make_unique<QUdpSocket>();
    if (!socket_->bind(QHostAddress::AnyIPv4, 0)) {
        // Stop runs from the event loop, so Finished, with an empty list, comes after Find has
        // returned here too.
        QTimer::singleShot(0, this, &ClassFinder::Stop);
        return;
    }
    connect(socket_.get(), &QUdpSocket::readyRead, this, &ClassFinder::Read);
    const QByteArray find = ClassProtocol::Message(QStringLiteral("find")).toUtf8();
    for (const QHostAddress &target : targets)
        socket_->writeDatagram(find, target, findPort);
    QTimer::singleShot(ListenMs, this, &ClassFinder::Stop);
}

void ClassFinder::Read()
{
    while (socket_ && socket_->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_->receiveDatagram(512);
        const ClassProtocol::Parsed answer = ClassProtocol::Parse(QString::fromUtf8(datagram.data()));
        if (!answer.ok || answer.kind != QLatin1String("class") || answer.fields.size() != 3)
            continue;
        // The address is where the datagram came from; the port is the class's, taken from the
        // message. Text that is no number gives 0, which the check below rejects.
        Found found{answer.fields[0].left(64), answer.fields[1].toInt(), datagram.senderAddress(),
                    quint16(answer.fields[2].toUInt())};
        if (found.classNumber < 1000 || found.classNumber > 9999 || found.port == 0)
            continue;
        // A machine reached over several targets may answer more than once.
        const bool known = std::any_of(found_.begin(), found_.end(), [&found](const Found &f) {
            return f.address == found.address && f.port == found.port;
        });
        if (!known && found_.size() < 100)
            found_.push_back(found);
    }
}

void ClassFinder::Stop()
{
    if (!socket_)
        return;
    // Takes answers that have arrived but were not read yet.
    Read();
    socket_.reset();
    emit Finished(found_);
}
