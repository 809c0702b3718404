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

    // The longest reading it will show: its sizeHint() is the height that
    // takes at the width it has, so that a new reading never changes the
    // window's layout (the area around it keeps that room, and scrolls
    // where it has less).
    void SetLongest(const QString &plain, const QString &smallPrint);
    int LongestHeight(int width) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The height the reading shown takes at width.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont SmallFont() const;
    static int TextHeight(int width, const QFont &font, const QString &text, int lines);
    int HeightFor(int width, const QFont &font) const;
    QString plain_;
    QString smallPrint_;
    QString longestPlain_;
    QString longestSmall_;
};
