// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The settings of a run on the main window: the group frame "设置" with the
// dice count (a list of 1 to 6 that takes no typing) and the throw count (a
// field of up to five digits), each with its label. What keys may do to the
// two fields is decided by the window's key filters (which the window
// installs) and the input rules.

class CaptionFrame;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

struct SettingsFrame {
    CaptionFrame *Frame1 = nullptr;
    QLabel *Label1 = nullptr;       // "骰子数目"
    QLabel *Label2 = nullptr;       // "投掷次数"
    QComboBox *Combo1 = nullptr;    // the dice count, empty until the window loads
    QLineEdit *Text1 = nullptr;     // the throw count, "40"

    // Builds the frame on window.
    static SettingsFrame Build(QWidget *window);
};
