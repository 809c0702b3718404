// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// "骰子设置": for each die of the next runs, fair (as every die is at
// start) or loaded, one face made so many times as likely as each other or
// six weights of the teacher's own, with each face's chance shown exactly;
// and "神秘骰子", which keeps from the chart which die is loaded until the
// teacher reveals it here. Nothing of it is stored.

#include "core/loading.h"
#include "core/module1.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class DropDown;
class QDoubleSpinBox;
class QGridLayout;
class WeightBox;
class QLabel;
class QPushButton;

class LoadingDialog : public QDialog {
    Q_OBJECT

public:
    explicit LoadingDialog(QWidget *parent = nullptr);

    // What the dialog shows, and what it says now.
    void SetDice(const std::array<Loading::Die, Module1::MaxDice> &dice, bool mystery);
    std::array<Loading::Die, Module1::MaxDice> Dice() const;
    bool Mystery() const;
    // "随机选一枚骰子做手脚": the program chooses the die and its loading and
    // shows nobody; while it is on, the dice's own settings are not shown.
    void SetSecret(bool secret);
    bool Secret() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Each line of chances as tall as its text takes, wrapped at its width:
    // a grid gives a line that spans its columns no more than one row.
    void FitChances();
    struct Row {
        DropDown *kind = nullptr;     // 公平, 一个点数做了手脚, 自定义权重
        DropDown *face = nullptr;     // 点数1 to 6
        DropDown *factor = nullptr;   // 1.1 to 3 倍
        std::array<WeightBox *, 6> weights{};
        QLabel *chances = nullptr;
    };
    void AddRow(QGridLayout *grid, int d);
    Loading::Die DieOf(const Row &row) const;
    void Update();

    std::array<Row, Module1::MaxDice> rows_{};
    QCheckBox *mystery_ = nullptr;
    QCheckBox *secret_ = nullptr;
    QWidget *rows_box_ = nullptr;   // the dice's own settings
    QLabel *secretNote_ = nullptr;  // that a secret die follows the dice count
    QLabel *problem_ = nullptr;
    QPushButton *ok_ = nullptr;
};
