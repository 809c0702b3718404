// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A pupil's side of a class over the school's network ("加入课堂…"): joins
// the teacher's program with the class number and the pupil's name, and
// sends each run that ends here at once, until it reached the teacher or was
// refused with a reason. Runs that have not reached the teacher when the
// connection drops go again on joining again; the teacher keeps each once.
// It accepts no connection of its own.

#include "core/runrecord.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>

class QWebSocket;

class ClassClient : public QObject {
    Q_OBJECT

public:
    enum class State { Out, Joining, Joined };

    explicit ClassClient(QObject *parent = nullptr);
    ~ClassClient() override;

    // Joins the class classNumber at host:port under name (a name is
    // needed: false, and nothing done, without one).
    bool Join(const QString &host, quint16 port, int classNumber, const QString &name);
    // Leaves the class; the runs stay here.
    void Leave();
    State Now() const { return state_; }
    // The name the teacher's program took the pupil under ("张伟（2）").
    QString Name() const { return name_; }

    // Sends a run that ended here (at once when joined, else on joining).
    void Send(const Module1::KeptRun &run);
    // Runs sent that have not reached the teacher yet.
    int Waiting() const { return int(waiting_.size()); }
    // Whether the teacher's program ended the connection with a word (the
    // class ended, the pupil removed or refused), as against a connection
    // that dropped or could not be made.
    bool TeacherSaid() const { return !lastWord_.isEmpty(); }

signals:
    void StateChanged();
    // The run own (its number here) reached the teacher.
    void Delivered(std::uint64_t own);
    // The teacher's program refused it, or the connection: why.
    void Refused(std::uint64_t own, const QString &why);
    // Out of the class, with the reason: the class ended, the connection
    // dropped, refused; empty where the pupil left.
    void Out(const QString &why);

private:
    void Receive(const QString &text);
    void SendWaiting();
    QString RunMessage(const Module1::KeptRun &run) const;
    void SetState(State state);

    std::unique_ptr<QWebSocket> socket_;
    State state_ = State::Out;
    // This program's identity in a class: drawn once at start, so that the
    // teacher knows a pupil joining again.
    QString identity_;
    QString typed_;
    QString name_;
    int classNumber_ = 0;
    QString lastWord_;   // the teacher's last refusal of the connection
    std::map<std::uint64_t, Module1::KeptRun> waiting_;   // by their numbers here
};
