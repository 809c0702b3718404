// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The controls of the main window as they were designed: each with its name,
// its place, its look and what a screen reader says of it, made from the
// bottom of the stack up. What they do is the window's (Form1).

#include "ui/main/resultcells.h"
#include "ui/main/settingsframe.h"

class PictureButton;
class PictureView;
class QLabel;
class QPushButton;
class QWidget;

struct Form1Controls {
    QPushButton *Command4 = nullptr;   // "<"
    QPushButton *Command1 = nullptr;   // ">"
    PictureButton *Command2 = nullptr; // Close
    SettingsFrame settings;            // Frame1, Label1, Label2, Combo1, Text1
    PictureButton *Command3 = nullptr; // Start
    QLabel *Label7 = nullptr;          // the title
    QLabel *Label6 = nullptr;          // the die caption
    ResultCells cells;                 // Label5(0..6), Label4(0..6), Label3
    PictureView *Image1 = nullptr;     // the frequency-table picture

    static Form1Controls Build(QWidget *window);
};
