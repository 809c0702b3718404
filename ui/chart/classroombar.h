// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a lesson needs under the chart while it fills the screen: how many
// dice and throws with Start, the die shown with "<" / ">", the chart's own
// row of speed and dice settings, and beside them the place kept free for
// the throwing window, so that during a run it covers nothing of the chart.
// It only shows and asks: the main window gives its fields their rules and
// does what its buttons ask, as for its own controls.

#include <QWidget>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class ClassroomBar : public QWidget {
    Q_OBJECT

public:
    // throwing: the size of the throwing window's frame, which its place
    // keeps free.
    explicit ClassroomBar(QSize throwing, QWidget *parent = nullptr);

    // The bar's last row: the chart's own controls, while the bar is shown.
    void SetLastRow(QWidget *row);
    QWidget *TakeLastRow();

    QComboBox *Dice() const { return dice_; }       // 骰子数目, 1 to 6
    QLineEdit *Throws() const { return throws_; }   // 投掷次数
    QPushButton *Start() const { return start_; }   // 开始

    // The die the chart shows (1-based) of dice; running: a run is going
    // on, when none of the bar's settings can change (the main window's
    // cannot either).
    void ShowDie(int die, int dice, bool running);

    // What the bar shows of the class over the school's network, after the
    // die's row.
    void SetClassRow(QWidget *row);

    // Where the throwing window's frame goes, in the screen's coordinates;
    // an empty rectangle where the bar keeps no place for it.
    QRect ThrowingPlace() const;
    // Whether the bar keeps that place (a screen too small for the chart,
    // its rows and the place beside them keeps none: the view fits on the
    // screen, and the throwing window then sits over the chart's corner).
    void KeepPlace(bool keep);

signals:
    void StartAsked();
    // "<" (-1) or ">" (+1).
    void DieStepAsked(int step);
    // ThrowingPlace() has moved on the screen (the bar laid out, the window
    // placed or sized).
    void ThrowingPlaceMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *dice_ = nullptr;
    QLineEdit *throws_ = nullptr;
    QPushButton *start_ = nullptr;
    QPushButton *previous_ = nullptr;
    QPushButton *next_ = nullptr;
    QLabel *die_ = nullptr;
    QHBoxLayout *dieRow_ = nullptr;
    QWidget *place_ = nullptr;
    QVBoxLayout *rows_ = nullptr;
    QWidget *lastRow_ = nullptr;
};
