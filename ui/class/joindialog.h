// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// "加入课堂…": the classes open on the local network, by the teacher's
// machine's name and class number, or a class number and address typed by
// hand, and the pupil's name, which is needed.

#include <QDialog>
#include <QHostAddress>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

class ClassFinder;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class JoinDialog : public QDialog {
    Q_OBJECT

public:
    // name: the name this machine's copies carry, to start with.
    JoinDialog(const QString &name, QWidget *parent);
    ~JoinDialog() override;

    struct Choice {
        QString host;
        quint16 port = 0;
        int classNumber = 0;
        QString name;
        QString teacher;   // the teacher's machine, where the class was found
    };
    Choice Chosen() const;

    // "192.168.1.20:47361", "192.168.1.20" (the class's usual port) or a
    // machine's name: the host and port, or nothing for what is no address.
    struct Address {
        QString host;
        quint16 port = 0;
    };
    static std::optional<Address> ReadAddress(const QString &typed);

    void accept() override;

    // Where finding looks: empty (as the program starts), the broadcast
    // address of each network this machine is on; tests on one machine
    // look on the loopback address alone.
    static QList<QHostAddress> &FindAt();

private:
    // The classes found listed, one chosen filling the fields.
    void ConnectFinding();
    void Find();
    void Check();

    ClassFinder *finder_ = nullptr;
    QListWidget *found_ = nullptr;
    QPushButton *findAgain_ = nullptr;
    QLabel *finding_ = nullptr;
    QLineEdit *number_ = nullptr;
    QLineEdit *address_ = nullptr;
    QLineEdit *name_ = nullptr;
    QPushButton *join_ = nullptr;
    QString teacher_;
};
