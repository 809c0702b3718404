// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fairness reading under the first picture: a few lines of text, drawn
// here rather than in a word-wrapped label. It changes at most once a second,
// but a label's new text lays the window out again, which measured about
// 0.15 M instructions a tick more with the chart open (2.54 M against 2.42 M,
// over the goal of 2.5 M). Its text is its accessible name.

#include <QString>
#include <QWidget>

class FairnessReading : public QWidget {
    Q_OBJECT

public:
    explicit FairnessReading(QWidget *parent = nullptr);

    void SetText(const QString &text);
    QString Text() const { return text_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString text_;
};
