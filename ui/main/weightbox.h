// SPDX-FileCopyrightText: 2027 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A face's weight in 骰子设置: a number from 0 to Loading::MaxWeight with at
// most two decimals, written in digits (full-width ones, as a Chinese input
// method types them, are taken as the same digits). Anything else stays
// as typed until the field is left or Enter is pressed; then it is refused
// (Refused() holds it, the field is marked) and the weight keeps its value.
// A plain spin box dropped the characters it could not take as they were
// typed, so that "1,5" became 15 and "1e300" 130, and took nothing of
// "NaN" or "-1" without a word.

#include <QDoubleSpinBox>

class WeightBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit WeightBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;

    // The text last refused, as typed; empty once a weight is taken.
    const QString &Refused() const { return refused_; }

signals:
    void RefusedChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void SetRefused(const QString &text);
    // After the text was read: what fixup() met, or nothing.
    void Interpreted();

    QString refused_;
    mutable QString met_;   // a text that could not be taken, as fixup() met it
};
