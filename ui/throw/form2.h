// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The throwing window: one run of the dice. It shows the dice in use, throws
// all of them once per tick of its timer while the throw button has it
// running, counts every face in the shared tallies and fills a progress bar.
// It closes itself after the last throw, or on Cancel, and then announces the
// finished run so the main window can show the results. It is built afresh
// for every run and opened modally.

#include "core/module1.h"
#include "ui/throw/dieslot.h"

#include <QDialog>

#include <array>
#include <cstdint>

class PictureButton;
class ProgressBar;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QTimer;
class Shape;

class Form2 : public QDialog {
    Q_OBJECT

public:
    static constexpr int SlotCount = Module1::MaxDice;

    // Takes the run from the shared state: the dice count and, as the target,
    // the throw count, which from then on counts the completed throws.
    explicit Form2(QWidget *parent = nullptr);
    ~Form2() override;

    // Shows face Shu (1 to 6) on die slot i (0 to 5) by its dots; any other
    // face leaves the die blank. The body and the number stay as they are.
    // Throws std::out_of_range for a slot outside 0 to 5.
    void Shaiz(std::int32_t Shu, std::int32_t i);

    // The window's size, which never changes (its frame not included).
    static QSize WindowSize();

    // The number of throws this run was opened for.
    std::int32_t Target() const { return J; }

    // Module1::ThrowSpeed has changed: the next throws come at its pace (at
    // 立即完成 the rest of the run in slices), none lost or counted twice.
    void ApplySpeed();

signals:
    // A throw of every die has been completed and counted (in the tallies,
    // ThrowCount and the run history).
    void ThrowCompleted();

    // The window is closing after at least one completed throw; the shared
    // state holds the run's results.
    void RunFinished();

public slots:
    // Every way of ending the dialog closes the window, so the run is always
    // wound up in one place.
    void done(int result) override;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void BuildControls();
    void Form_Load();
    void Form_MouseDown(QMouseEvent *event);
    void Form_Unload();
    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();
    void ThrowSlice();
    void ShowProgress();
    std::int32_t Throw(int s) const;

    int SlotsInUse() const;
    void ShowNumber(int s, std::int32_t face);

    std::int32_t J = 0;
    std::array<bool, SlotCount> loaded_{};
    std::array<std::array<std::uint32_t, 6>, SlotCount> bounds_{};
    bool closing_ = false;
    bool ticking_ = false;

    QLabel *Label2 = nullptr;
    Shape *Shape11 = nullptr;
    ProgressBar *Shape12 = nullptr;
    QTimer *Timer1 = nullptr;
    PictureButton *Command1 = nullptr;
    PictureButton *Command2 = nullptr;
    std::array<QWidget *, SlotCount - 1> Picture1{};
    std::array<DieSlot, SlotCount> slots_{};
};
