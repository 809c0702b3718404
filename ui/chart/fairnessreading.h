// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fairness reading under the first picture: a plain sentence, and under
// it in smaller type the statistics behind it and how many throws it takes to
// catch a loaded die. Drawn here rather than in word-wrapped labels: it
// changes at most once a second, but a label's new text lays the window out
// again, which measured about 0.15 M instructions a tick more with the chart
// open (2.54 M against 2.42 M, over the goal of 2.5 M). Its text is its
// accessible name.

#include <QString>
#include <QWidget>

class FairnessReading : public QWidget {
    Q_OBJECT

public:
    explicit FairnessReading(QWidget *parent = nullptr);

    // The plain sentence, and the smaller print under it (may be empty).
    void SetText(const QString &plain, const QString &smallPrint = QString());
    QString Text() const;
    QString SmallPrint() const { return smallPrint_; }

    // The longest reading it will show: its height is what that takes at the
    // width it has, so that a new reading never changes the window's layout.
    void SetLongest(const QString &plain, const QString &smallPrint);

    QSize sizeHint() const override;
    // At its first size of text: a larger text, for a class, asks the window
    // for no more than that.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont SmallFont() const;

    int PlainHeight(int width, const QFont &font) const;
    int HeightFor(int width, const QFont &font) const;

    QString plain_;
    QString smallPrint_;
    QString longestPlain_;
    QString longestSmall_;
    QFont firstFont_;
};
