// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/classserver.h"

#include "core/runtext.h"
#include "net/classprotocol.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTimer>
#include <QUdpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>

using ClassProtocol::Message;

// Runs the teacher's side of a class: it accepts pupils' sockets, admits them by class number,
// files their runs in record_ and answers searches for the class. A socket passes from Accept to
// Receive, where Greet must succeed before TakeRun is reached. connections_ holds a Connection for
// each socket being served, while pupils_ remembers identities after their sockets are gone, so
// rejoining and removal work across connections. Drop erases the Connection it ends, so code
// holding a reference to one must not touch it afterwards.
struct ClassServer::Connection {
    QWebSocket *socket = nullptr;
    QTimer greeting;
    bool greeted = false;
    QString from;    // the pupil's program
    QString typed;   // the name as the pupil typed it
    QString name;    // as they go under here
    // Messages in the second that began at second.
    QElapsedTimer second;
    int messages = 0;
};

namespace {

// The answers to finding a second, at most: a flood of finds brings no flood
// of answers.
constexpr int MostAnswersPerSecond = 100;

// Ends a connection once its last words are out: closed with code and
// reason, the socket deleted when the other side has closed too, or after
// two seconds in any case.
void HangUp(QWebSocket *socket, QWebSocketProtocol::CloseCode code, const QString &reason)
{
    QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    // With the socket as context the timer dies with it, so a socket already deleted after a
    // normal close is not touched two seconds later.
    QTimer::singleShot(2000, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->close(code, reason);
}

// Accepts the form ClassClient draws, 16 lower-case hex digits; "ff" without its leading zeros
// fails.
bool IsIdentity(const QString &from)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{16}$"));
    return hex.match(from).hasMatch();
}

} // namespace

ClassServer::ClassServer(Module1::RunRecord &record, QObject *parent) : QObject(parent), record_(record) {}

ClassServer::~ClassServer()
{
    Close();
}

bool ClassServer::Open(const QHostAddress &address, quint16 port, quint16 findPort)
{
    // Opening again first ends the class in progress, telling its pupils so.
    Close();
    fault_.clear();
    server_ = std::make_unique<QWebSocketServer>(QStringLiteral("vorlat"), QWebSocketServer::NonSecureMode);
    server_->setHandshakeTimeout(std::chrono::milliseconds(GreetingMs));
    server_->setMaxPendingConnections(MostConnections);
    // A port asked for is tried alone. With 0, ClassPort is tried first and then whatever free
    // port the system gives; Port() tells which it became.
    const bool listening = port != 0 ? server_->listen(address, port)
                                     : server_->listen(address, ClassProtocol::ClassPort) || server_->listen(address, 0);
    if (!listening) {
        fault_ = server_->errorString();
        server_.reset();
        return false;
    }
    connect(server_.get(), &QWebSocketServer::newConnection, this, &ClassServer::Accept);
    if (findPort != 0) {
        finding_ = std::make_unique<QUdpSocket>();
        // On the address the class listens on (every IPv4 network where it
        // listens on all).
        const bool anywhere = address == QHostAddress::Any || address == QHostAddress::AnyIPv6;
        if (finding_->bind(anywhere ? QHostAddress(QHostAddress::AnyIPv4) : address, findPort,
                           QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
            connect(finding_.get(), &QUdpSocket::readyRead, this, &ClassServer::AnswerFinding);
        else
            finding_.reset();   // a class still, found by its address
    }
    // The upper bound is excluded, so this gives 1000 to 9999: the range ClassFinder accepts, with
    // no leading zeros to upset the text comparison in Greet.
    classNumber_ = int(QRandomGenerator::system()->bounded(1000, 10000));
    // Names and removals hold for one class; a pupil removed from the last one may join this one.
    pupils_.clear();
    emit Changed();
    return true;
}

void ClassServer::Close()
{
    if (!server_)
        return;
    finding_.reset();
    server_->close();
    for (auto &[socket, connection] : connections_) {
        // Detached first: a disconnected signal during closing would otherwise erase from
        // connections_ while this loop walks it.
        socket->disconnect(this);
        socket->sendTextMessage(Message(QStringLiteral("ended"), {tr("下课了。")}));
        HangUp(socket, QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("ended"));
        // Out to the network now: the program may be ending.
        socket->flush();
    }
    // This frees the bookkeeping and the greeting timers. The sockets live on as children of this
    // object until HangUp is done with them.
    connections_.clear();
    server_.reset();
    emit Changed();
}

bool ClassServer::IsOpen() const
{
    return server_ && server_->isListening();
}

quint16 ClassServer::Port() const
{
    return server_ ? server_->serverPort() : 0;
}

QStringList ClassServer::Addresses() const
{
    QStringList found;
    for (const QHostAddress &address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            found << QStringLiteral("%1:%2").arg(address.toString()).arg(Port());
    return found;
}

std::vector<ClassServer::Pupil> ClassServer::Pupils() const
{
    std::vector<Pupil> all;
    for (const Known &known : pupils_) {
        if (known.removed)
            continue;
        Pupil pupil{known.name, false, 0};
        // A pupil whose connection dropped stays listed, as not joined.
        for (const auto &[socket, connection] : connections_)
            pupil.joined = pupil.joined || (connection->greeted && connection->from == known.from);
        // Identity and name must both match, so runs kept under another name from the same program
        // are not counted.
        for (const Module1::KeptRun &run : record_.Runs())
            pupil.runs += run.from == known.from && run.name == known.name;
        all.push_back(pupil);
    }
    return all;
}

int ClassServer::Joined() const
{
    return int(std::count_if(connections_.begin(), connections_.end(),
                             [](const auto &entry) { return entry.second->greeted; }));
}

void ClassServer::Remove(const QString &name)
{
    for (Known &known : pupils_) {
        if (known.name != name || known.removed)
            continue;
        // The entry stays, marked, so that Greet turns the same identity away until the next Open.
        known.removed = true;
        for (const auto &[socket, connection] : connections_)
            if (connection->from == known.from) {
                // Drop erases from connections_, so the loop must stop here rather than step on
                // from an erased entry.
                Drop(socket, tr("老师已经把你移出了这节课。"));
                break;
            }
    }
    record_.Forget(name);
    emit Changed();
}

void ClassServer::Accept()
{
    while (server_ && server_->hasPendingConnections()) {
        // This object's, not the server's: a connection closing outlives
        // 下课 long enough to say so.
        QWebSocket *socket = server_->nextPendingConnection();
        socket->setParent(this);
        if (int(connections_.size()) >= MostConnections) {
            // A socket over the limit never enters connections_; it gets its refusal and is left
            // to HangUp.
            socket->sendTextMessage(Message(QStringLiteral("refused"), {QStringLiteral("0"), tr("这节课的连接已经满了。")}));
            HangUp(socket, QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("full"));
            continue;
        }
        socket->setMaxAllowedIncomingFrameSize(ClassProtocol::MostMessageBytes);
        socket->setMaxAllowedIncomingMessageSize(ClassProtocol::MostMessageBytes);
        auto connection = std::make_unique<Connection>();
        connection->socket = socket;
        connection->second.start();
        connection->greeting.setSingleShot(true);
        // Greet stops this timer on success; a socket that has not been greeted by then is dropped
        // and frees its place.
        connect(&connection->greeting, &QTimer::timeout, this, [this, socket] {
            Drop(socket, tr("没有及时加入课堂。"));
        });
        connection->greeting.start(GreetingMs);
        Connection &made = *connection;
        // Moving the pointer leaves the Connection where it is on the heap, so made stays valid
        // for the handlers below until the entry is erased.
        connections_[socket] = std::move(connection);
        connect(socket, &QWebSocket::textMessageReceived, this, [this, &made](const QString &text) { Receive(made, text); });
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, &made] {
            // Binary messages count towards the rate as well, and one that is over it has had its
            // answer already.
            if (WithinRate(made))
                Refuse(made, 0, tr("只收文字消息。"));
        });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            // Reached when the connection ends from the pupil's side or the network. Drop and
            // Close detach this handler and do their own erasing.
            const auto at = connections_.find(socket);
            if (at == connections_.end())
                return;
            const bool greeted = at->second->greeted;
            connections_.erase(at);
            socket->deleteLater();
            // A socket that was never greeted shows in neither Pupils nor Joined, so its going
            // changes nothing to display.
            if (greeted)
                emit Changed();
        });
    }
}

// Counts messages in windows of at least a second, the next one starting with the first message
// after the old has run out. If the limit were 10, messages 1 to 10 would pass, 11 to 20 would
// each be refused, and 21 would drop the connection. After false the Connection may be gone, so
// callers return without using it.
bool ClassServer::WithinRate(Connection &connection)
{
    // A flood of any kind of message is refused, then dropped.
    if (connection.second.elapsed() >= 1000) {
        connection.second.start();
        connection.messages = 0;
    }
    if (++connection.messages <= MostMessagesPerSecond)
        return true;
    if (connection.messages > 2 * MostMessagesPerSecond)
        Drop(connection.socket, tr("消息发得太快了，连接已经断开。"));
    else
        Refuse(connection, 0, tr("消息发得太快了，这一条没有收下。"));
    return false;
}

void ClassServer::Receive(Connection &connection, const QString &text)
{
    if (!WithinRate(connection))
        return;
    const ClassProtocol::Parsed message = ClassProtocol::Parse(text);
    if (!message.ok) {
        Refuse(connection, 0, tr("这不是课堂的消息（或者来自另一个版本的程序）。"));
        return;
    }
    if (message.kind == QLatin1String("hello")) {
        // A second hello is harmless to the state and costs the pupil a refusal; anything else
        // before the first one ends the connection.
        if (connection.greeted)
            Refuse(connection, 0, tr("已经加入课堂了。"));
        else
            Greet(connection, message.fields);
    } else if (!connection.greeted) {
        Drop(connection.socket, tr("要先加入课堂。"));
    } else if (message.kind == QLatin1String("run")) {
        TakeRun(connection, message.body);
    } else {
        Refuse(connection, 0, tr("不认识这种消息。"));
    }
}

void ClassServer::Greet(Connection &connection, const QStringList &fields)
{
    QWebSocket *socket = connection.socket;
    if (fields.size() != 3) {
        Drop(socket, tr("加入课堂的消息不完整。"));
        return;
    }
    // Compared as text, so the number must be written just as QString::number writes it: "01234"
    // does not match 1234.
    if (fields[0] != QString::number(classNumber_)) {
        Drop(socket, tr("班号不对。"));
        return;
    }
    const QString typed = RunText::CleanName(fields[1]);
    if (typed.isEmpty()) {
        Drop(socket, tr("要写上名字才能加入课堂。"));
        return;
    }
    // Refers into the parsed message, not into a Connection, so it outlasts the Drop of the old
    // connection below.
    const QString &from = fields[2];
    if (!IsIdentity(from)) {
        Drop(socket, tr("加入课堂的消息不完整。"));
        return;
    }
    // Looked up by identity, not name: two pupils may type the same name, and one may come back
    // under a different one.
    auto known = std::find_if(pupils_.begin(), pupils_.end(), [&](const Known &k) { return k.from == from; });
    if (known != pupils_.end() && known->removed) {
        Drop(socket, tr("老师已经把你移出了这节课。"));
        return;
    }
    // The same program joining again (its connection dropped): the old
    // connection, if the teacher's side still holds it, goes.
    for (const auto &[other, them] : connections_)
        if (other != socket && them->greeted && them->from == from) {
            // As in Remove, the erasing ends the loop. This pupil's own Connection is another
            // entry and stays valid.
            Drop(other, tr("在别处重新加入了课堂。"));
            break;
        }
    // Under the name they had in this class, or a name nobody else's.
    const QString name = known != pupils_.end() && known->typed == typed
                           ? known->name
                           : record_.ClassName(typed, from, [this, &from](const QString &under) {
                                 // Tells whether another identity goes by that name. Removed
                                 // pupils are still in pupils_, so their names count as taken too.
                                 return std::any_of(pupils_.begin(), pupils_.end(), [&](const Known &other) {
                                     return other.name == under && other.from != from;
                                 });
                             });
    // One entry for each identity: a pupil rejoining under a new name overwrites the old entry.
    // push_back may invalidate known, which is not used after this.
    if (known == pupils_.end())
        pupils_.push_back({from, typed, name, false});
    else
        *known = {from, typed, name, false};
    // Reached when the checks have passed. TakeRun later compares a run's name with typed but
    // files it under name, so both are kept.
    connection.greeting.stop();
    connection.greeted = true;
    connection.from = from;
    connection.typed = typed;
    connection.name = name;
    socket->sendTextMessage(Message(QStringLiteral("welcome"), {name}));
    emit Changed();
}

void ClassServer::TakeRun(Connection &connection, const QString &body)
{
    const RunText::Pasted pasted = RunText::ReadCopies(body);
    // One message must hold one readable copy. Until it is read there is no run number to answer
    // with, so these refusals carry 0.
    if (pasted.copies.size() != 1 || !pasted.refused.isEmpty()) {
        Refuse(connection, 0, pasted.copies.empty() && !pasted.fault.isEmpty() ? pasted.fault
                                                                                 : tr("一条消息只能有一份一轮的记录。"));
        return;
    }
    const RunText::Copy &copy = pasted.copies.front();
    // Taken before the remaining checks so that their refusals name the run, which lets the client
    // stop waiting for it.
    const std::uint64_t own = copy.runs.empty() ? 0 : copy.runs.front().ownNumber;
    if (!copy.fault.isEmpty()) {
        Refuse(connection, own, copy.fault);
        return;
    }
    if (copy.runs.size() != 1) {
        Refuse(connection, own, tr("一条消息只能有一轮。"));
        return;
    }
    // The client signs its runs with the name as typed, not with the one welcome gave it, so typed
    // is the one to compare.
    if (copy.name != connection.typed) {
        Refuse(connection, own, tr("这一轮署的名字和加入课堂时的不一样。"));
        return;
    }
    // Answered even when the run was kept before, or the client would go on sending it. Its run 7
    // kept as 12 is answered with 7 and 12; sent again, with 7 and 0, and no signal follows.
    const std::uint64_t kept = record_.KeepClassRun(copy.runs.front(), connection.name, connection.from);
    connection.socket->sendTextMessage(
        Message(QStringLiteral("received"), {QString::number(own), QString::number(kept)}));
    if (kept != 0) {
        emit RunKept(kept);
        emit Changed();
    }
}

// Turns down one message and leaves the connection open, unlike Drop. The client takes 0 as a word
// about the connection and any other number as the run to give up.
void ClassServer::Refuse(Connection &connection, std::uint64_t ownNumber, const QString &why)
{
    connection.socket->sendTextMessage(Message(QStringLiteral("refused"), {QString::number(ownNumber), why}));
}

// Does nothing for a socket no longer in connections_, so dropping twice is harmless.
void ClassServer::Drop(QWebSocket *socket, const QString &why)
{
    const auto at = connections_.find(socket);
    if (at == connections_.end())
        return;
    // Read before the erase below destroys the Connection.
    const bool greeted = at->second->greeted;
    // Keeps the disconnected handler in Accept from handling the same ending again; the refusal
    // goes out before the close so the pupil learns why.
    socket->disconnect(this);
    socket->sendTextMessage(Message(QStringLiteral("refused"), {QStringLiteral("0"), why}));
    HangUp(socket, QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("refused"));
    connections_.erase(at);
    if (greeted)
        emit Changed();
}

void ClassServer::AnswerFinding()
{
    const QByteArray find = Message(QStringLiteral("find")).toUtf8();
    while (finding_ && finding_->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = finding_->receiveDatagram(512);
        // The whole datagram must equal the find message, its closing newline included.
        if (datagram.data() != find)   // the socket is there only while the class is open
            continue;
        if (!answersSecond_.isValid() || answersSecond_.elapsed() >= 1000) {
            answersSecond_.start();
            answers_ = 0;
        }
        // Finds over the limit are still read, which empties the queue, but get no answer.
        if (++answers_ > MostAnswersPerSecond)
            continue;
        const QString answer = Message(QStringLiteral("class"),
                                       {QSysInfo::machineHostName(), QString::number(classNumber_), QString::number(Port())});
        // Goes back to the port the find came from, since ClassFinder listens on one the system
        // chose. The message carries the class's own port for joining.
        finding_->writeDatagram(answer.toUtf8(), datagram.senderAddress(), quint16(datagram.senderPort()));
    }
}
