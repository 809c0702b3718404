// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One die of the throwing window: the face value as a large blue number above
// a white rounded body with ten red dots, from which every face is made. The
// dots sit where the die was designed, not on a regular grid.

#include <QPoint>

#include <array>
#include <cstdint>
#include <span>

class QLabel;
class QWidget;
class Shape;

struct DieSlot {
    static constexpr int DotCount = 10;

    QLabel *Label1 = nullptr;               // the face value as a number
    Shape *Shape0 = nullptr;                // the body
    std::array<Shape *, DotCount + 1> Dots{};   // Dots[1..10] are Shape1..Shape10; [0] is unused

    // Builds slot s on holder, its elements placed from origin (in logical
    // pixels of holder), every dot shown.
    static DieSlot Build(QWidget *holder, QPoint origin, int s);
};

// The dots (1 to 10) that make face 1 to 6, in the order they are shown;
// empty for any other value.
std::span<const int> FaceDots(std::int32_t face);
