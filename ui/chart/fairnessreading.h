// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fairness reading under the first picture: a few lines of text, drawn
// here rather than in a word-wrapped label, because the reading changes with
// every throw and a label's new text would lay the whole window out again.
// Its text is its accessible name.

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
