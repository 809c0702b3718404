// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/classclient.h"

#include "core/runtext.h"
#include "net/classprotocol.h"

#include <QRandomGenerator>
#include <QUrl>
#include <QWebSocket>

using ClassProtocol::Message;

// Carries a pupil's runs to the teacher over one WebSocket. Join opens the socket and says hello;
// the answering welcome turns Joining into Joined and sends what waits. Send stores a run in
// waiting_ before any sending, and the entry goes once Receive sees an answer with its number, so
// a run cut off by a dropped connection goes again after the next welcome. The constructor draws
// the identity as 16 lower-case hex digits padded with zeros, the form the server checks: 255
// becomes 00000000000000ff.
ClassClient::ClassClient(QObject *parent)
    : QObject(parent),
      identity_(QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0')))
{
}

ClassClient::~ClassClient()
{
    // Destroying the socket can still signal disconnected, which must not reach a half-destroyed
    // client.
    if (socket_)
        socket_->disconnect(this);
}

bool ClassClient::Join(const QString &host, quint16 port, int classNumber, const QString &name)
{
    const QString typed = RunText::CleanName(name);
    if (typed.isEmpty())
        return false;
    if (socket_) {
        // Detached first, so that aborting the old connection does not report Out in the middle of
        // a new joining.
        socket_->disconnect(this);
        socket_->abort();
    }
    typed_ = typed;
    classNumber_ = classNumber;
    lastWord_.clear();
    socket_ = std::make_unique<QWebSocket>();
    socket_->setMaxAllowedIncomingMessageSize(ClassProtocol::MostMessageBytes);
    connect(socket_.get(), &QWebSocket::connected, this, [this] {
        socket_->sendTextMessage(
            Message(QStringLiteral("hello"), {QString::number(classNumber_), typed_, identity_}));
    });
    connect(socket_.get(), &QWebSocket::textMessageReceived, this, &ClassClient::Receive);
    connect(socket_.get(), &QWebSocket::disconnected, this, [this] {
        // Chosen before SetState(Out), since the text depends on the state the connection was lost
        // in.
        const QString why = !lastWord_.isEmpty() ? lastWord_
                          : state_ == State::Joined ? tr("和老师的连接断开了。")
                                                     : tr("连不上老师的电脑：%1").arg(socket_->errorString());
        SetState(State::Out);
        emit Out(why);
    });
    SetState(State::Joining);
    QUrl url;
    url.setScheme(QStringLiteral("ws"));
    url.setHost(host);
    url.setPort(port);
    url.setPath(QStringLiteral("/"));
    socket_->open(url);
    return true;
}

void ClassClient::Leave()
{
    if (!socket_)
        return;
    socket_->disconnect(this);
    socket_->close();
    SetState(State::Out);
    emit Out(QString());
}

void ClassClient::Send(const Module1::KeptRun &run)
{
    if (run.pasted)
        return;   // only this machine's own runs
    Module1::KeptRun own = run;
    // The number travels with the run and comes back in the answer: run 7 waits under 7 until
    // received or refused names 7.
    own.ownNumber = run.number;
    waiting_[run.number] = own;
    if (state_ == State::Joined)
        socket_->sendTextMessage(RunMessage(own));
}

QString ClassClient::RunMessage(const Module1::KeptRun &run) const
{
    // Under the name joined with.
    return Message(QStringLiteral("run"), {}, RunText::CopyText(typed_, {&run}, true));
}

void ClassClient::SendWaiting()
{
    for (const auto &[own, run] : waiting_)
        socket_->sendTextMessage(RunMessage(run));
}

void ClassClient::Receive(const QString &text)
{
    const ClassProtocol::Parsed message = ClassProtocol::Parse(text);
    if (!message.ok)
        return;
    // A missing or unreadable number reads as 0.
    const auto number = [&message](int at) {
        return message.fields.size() > at ? message.fields[at].toULongLong() : 0ULL;
    };
    if (message.kind == QLatin1String("welcome") && !message.fields.isEmpty()) {
        name_ = message.fields[0];
        SetState(State::Joined);
        SendWaiting();
    } else if (message.kind == QLatin1String("received")) {
        const std::uint64_t own = number(0);
        // A repeated answer finds nothing to erase and emits nothing.
        if (waiting_.erase(own) != 0)
            emit Delivered(own);
    } else if (message.kind == QLatin1String("refused")) {
        const std::uint64_t own = number(0);
        const QString why = message.fields.value(1);
        // 0 speaks of the connection, and the word is kept for the disconnected handler. A refused
        // run leaves waiting_, so joining again does not resend it.
        if (own == 0)
            lastWord_ = why;
        else
            waiting_.erase(own);
        emit Refused(own, why);
    } else if (message.kind == QLatin1String("ended")) {
        lastWord_ = message.fields.value(0);
    }
}

void ClassClient::SetState(State state)
{
    if (state_ == state)
        return;
    state_ = state;
    emit StateChanged();
}
