// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A pupil in a class over the school's network, in a small window of its
// own: which class and under which name, each run sent with whether it
// reached the teacher ("已交给老师") or why not, "离开课堂", and, once out of
// the class (left, the class ended, removed), why, plainly, with "重新加入".
// A connection that drops is made again by itself. The runs stay on this
// machine whatever happens.

#include "ui/class/joindialog.h"

#include <QWidget>

#include <cstdint>

class ClassClient;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;

namespace Module1 {
struct KeptRun;
}

class PupilWindow : public QWidget {
    Q_OBJECT

public:
    explicit PupilWindow(QWidget *parent = nullptr);
    ~PupilWindow() override;

    void Join(const JoinDialog::Choice &choice);
    // In a class, or joining one.
    bool InClass() const;
    // A run that ended here, sent at once.
    void Send(const Module1::KeptRun &run);

    QSize sizeHint() const override;

private:
    void ShowState();
    void Delivered(std::uint64_t own);
    void Refused(std::uint64_t own, const QString &why);
    void Out(const QString &why);
    QListWidgetItem *ItemOf(std::uint64_t own);
    // A run's line: its description, then where it stands; waiting: not yet
    // reached the teacher nor refused.
    void Tell(QListWidgetItem *item, const QString &state, bool waiting);
    enum Role { RunRole = Qt::UserRole, NameRole, WaitingRole };

    ClassClient *client_ = nullptr;
    JoinDialog::Choice choice_;
    QLabel *state_ = nullptr;
    QListWidget *runs_ = nullptr;
    QPushButton *leave_ = nullptr;
    QPushButton *rejoin_ = nullptr;
    QString outWhy_;
    // Joined once since the pupil asked to join: a connection that drops
    // then is made again every RetryMs until the pupil leaves, and the runs
    // that end meanwhile wait for it.
    static constexpr int RetryMs = 2000;
    bool wasJoined_ = false;
    QTimer *retry_ = nullptr;
};
