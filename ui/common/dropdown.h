// SPDX-FileCopyrightText: 2027 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A drop-down list that opens its popup only where a popup can take input.
// On Wayland a popup needs the keyboard and pointer of the window it opens
// from: where that window has no focus (a compositor without a seat, as
// kiosks and some remote desktops run, never gives it any), the list stays
// shut and its value is still set by keys, the wheel or a screen reader.
// Qt 6.4's Wayland platform dereferences the missing input device when a
// popup opens there, so without this a screen reader's "activate" crashed
// the program.

#include <QComboBox>

class DropDown : public QComboBox {
public:
    explicit DropDown(QWidget *parent = nullptr) : QComboBox(parent) {}

    void showPopup() override;

    // What the list is, for a screen reader. On Linux Qt names a list by its
    // value ("点数 6"); what it is for comes from a label whose buddy it is,
    // or, where it has none beside it, from its description: both are set.
    void SetLabel(const QString &label);

    // Whether a popup opened from widget could take input.
    static bool PopupCanOpen(const QWidget *widget);
};
