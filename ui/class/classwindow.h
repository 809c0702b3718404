// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teacher's class over the school's network ("开始上课" to "下课"), in a
// small window over the chart: the class number and the address, large
// enough for the back row, who has joined ("已加入 38 人") with their runs,
// "移出" for a pupil, and "下课". The runs pupils send are kept among the
// runs of this use of the program, as a paste keeps them; the chart is told
// of each.

#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>

class ClassServer;
class QLabel;
class QPushButton;
class QTreeWidget;

class ClassWindow : public QWidget {
    Q_OBJECT

public:
    // parent: the chart window, over which it stays.
    explicit ClassWindow(QWidget *parent);
    ~ClassWindow() override;

    // "开始上课": a class with a new number, answering finding on the local
    // network; false where the network refuses it (a calm message says why).
    bool Open();
    // "下课": the pupils told, their runs kept.
    void End();
    bool IsOpen() const;
    // One line for the classroom view's bar: "课堂号 4821　192.168.1.20:47361　已加入 38 人".
    QString Summary() const;

    QSize sizeHint() const override;

    // Where a class listens: QHostAddress::Any (as the program starts), the
    // school's network; tests on one machine listen on the loopback address
    // alone.
    static QHostAddress &ListenOn();

signals:
    // The class opened or ended, a pupil joined or left.
    void Changed();
    // A pupil's run was kept (its number here), or a pupil's runs were
    // taken out.
    void RunKept(std::uint64_t number);
    void RunsRemoved();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Show();
    void RemoveChosen();

    ClassServer *server_ = nullptr;
    QStringList addresses_;   // ClassServer::Addresses(), as the class opened
    QLabel *number_ = nullptr;
    QLabel *addressLabel_ = nullptr;
    QLabel *address_ = nullptr;   // "192.168.1.20:47361"
    QLabel *joined_ = nullptr;
    QTreeWidget *pupils_ = nullptr;
    QPushButton *remove_ = nullptr;
    QPushButton *end_ = nullptr;
};
