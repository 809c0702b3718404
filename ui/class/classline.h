// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The class over the school's network in the classroom view's bar: the
// class number, the address and who has joined, large, and "下课"; while no
// class is open, "开始上课" alone.

#include <QWidget>

class QLabel;
class QPushButton;

class ClassLine : public QWidget {
    Q_OBJECT

public:
    // bar: the bar's font, which the line's text is half as large again as.
    explicit ClassLine(const QFont &bar, QWidget *parent = nullptr);

    // summary: ClassWindow::Summary(), empty while no class is open.
    void Show(const QString &summary);

signals:
    // "开始上课", or "下课".
    void Asked();

private:
    QLabel *line_ = nullptr;
    QPushButton *button_ = nullptr;
};
