// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teacher's side of a class over the school's network ("开始上课" to
// "下课"): a WebSocket server that pupils' programs join with the class
// number, and whose runs it keeps in the run record as a paste would, all or
// nothing, each once. It answers finding (a datagram on the subnet) only
// while the class is open. Whatever arrives, it stays answering and its
// memory bounded: at most MostConnections at once, a greeting within
// GreetingMs, messages of at most ClassProtocol::MostMessageBytes, at most
// MostMessagesPerSecond a connection; each refusal is told to the sender
// with its reason, and nothing kept changes by a refused message. It reads
// nothing out, writes no file and runs nothing.

#include "core/runrecord.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QUdpSocket;
class QWebSocket;
class QWebSocketServer;

class ClassServer : public QObject {
    Q_OBJECT

public:
    static constexpr int MostConnections = 200;
    static constexpr int GreetingMs = 5000;
    static constexpr int MostMessagesPerSecond = 20;

    explicit ClassServer(Module1::RunRecord &record, QObject *parent = nullptr);
    ~ClassServer() override;

    // Opens a class with a new class number on port, or with port 0 on
    // ClassProtocol::ClassPort where it is free and else on any free port;
    // answering finding on findPort (0: not at all) on the same address (or
    // every IPv4 network's, for QHostAddress::Any). False, and why in
    // Fault(), where it cannot listen.
    bool Open(const QHostAddress &address = QHostAddress::Any, quint16 port = 0,
              quint16 findPort = 0);
    // "下课": every pupil told the class has ended; their runs stay.
    void Close();
    bool IsOpen() const;
    QString Fault() const { return fault_; }
    int ClassNumber() const { return classNumber_; }
    quint16 Port() const;
    // This machine's addresses on the local network, to type where finding
    // does not work: "192.168.1.20:47361".
    QStringList Addresses() const;

    // The pupils who joined since the class opened, in the order they came.
    struct Pupil {
        QString name;    // as they go under here
        bool joined = false;
        int runs = 0;    // kept here now
    };
    std::vector<Pupil> Pupils() const;
    int Joined() const;
    // "移出": the pupil told so, their runs taken out; they may not join
    // again while the class is open.
    void Remove(const QString &name);

signals:
    // A pupil joined, left or was removed, or a run was kept.
    void Changed();
    void RunKept(std::uint64_t number);

private:
    struct Connection;
    void Accept();
    void Receive(Connection &connection, const QString &text);
    void Greet(Connection &connection, const QStringList &fields);
    // Whether a message (of any kind) is within MostMessagesPerSecond; one
    // beyond is refused, and past twice that the connection dropped.
    bool WithinRate(Connection &connection);
    void TakeRun(Connection &connection, const QString &body);
    void Refuse(Connection &connection, std::uint64_t ownNumber, const QString &why);
    void Drop(QWebSocket *socket, const QString &why);
    void AnswerFinding();

    Module1::RunRecord &record_;
    std::unique_ptr<QWebSocketServer> server_;
    std::unique_ptr<QUdpSocket> finding_;
    std::map<QWebSocket *, std::unique_ptr<Connection>> connections_;
    struct Known {
        QString from;    // the pupil's program
        QString typed;   // the name as they typed it
        QString name;    // as they go under here
        bool removed = false;
    };
    std::vector<Known> pupils_;
    int classNumber_ = 0;
    QString fault_;
    // The answers to finding in the second that began at answersSecond_.
    QElapsedTimer answersSecond_;
    int answers_ = 0;
};
