// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The windows as they were designed, in twips (15 to a logical pixel): the
// tests' own table, taken from the design and not from the program's code,
// so a control that the program puts in the wrong place fails against it.

#include <QRect>

#include <array>
#include <cmath>

namespace Design {

// A control's left, top, width and height; width and height 0 where the
// control is sized to its text. Controls inside Frame1 are relative to it.
struct Box {
    const char *name;
    int left;
    int top;
    int width = 0;
    int height = 0;
};

// The rectangle in logical pixels, rounded to the nearest pixel.
inline QRect Pixels(const Box &box)
{
    const auto px = [](int twips) { return int(std::lround(twips / 15.0)); };
    return {px(box.left), px(box.top), px(box.width), px(box.height)};
}

inline constexpr Box Form1Window{"Form1", 0, 0, 9360, 7065};
inline constexpr std::array<Box, 12> Form1Controls{{
    {"Command4", 7710, 1845, 270, 255},
    {"Command1", 8520, 1845, 270, 255},
    {"Command2", 5940, 5790, 1440, 390},
    {"Frame1", 360, 2085, 2430, 2445},
    {"Text1", 1395, 1335, 825, 285},
    {"Combo1", 1395, 645, 840, 300},
    {"Label2", 300, 1365, 765, 285},
    {"Label1", 285, 720, 870, 240},
    {"Command3", 1950, 5790, 1470, 375},
    {"Label7", 3735, 405},
    {"Label6", 8010, 1890},
    {"Label3", 5280, 4695},
}};
inline constexpr Box Image1{"Image1", 2715, 1575, 6390, 3060};

// The result cells of faces 1 to 7: count cells (designed 120 x 240, then
// sized to their text) and percentage cells (540 x 180).
inline constexpr std::array<int, 7> CountLefts{4290, 5025, 5715, 6420, 7125, 7860, 8535};
inline constexpr std::array<int, 7> CountTops{3195, 3195, 3195, 3180, 3195, 3195, 3195};
inline constexpr std::array<int, 7> PercentLefts{4110, 4815, 5535, 6225, 6930, 7665, 8340};
inline constexpr std::array<int, 7> PercentTops{4005, 4005, 4005, 3990, 4005, 3990, 4005};

inline constexpr Box Form2Window{"Form2", 0, 0, 7680, 2520};
inline constexpr std::array<Box, 5> Form2Controls{{
    {"Command2", 120, 2040, 1125, 390},
    {"Command1", 6390, 2055, 1140, 360},
    {"Shape12", 2385, 2145, 0, 165},   // width 0 until the first throw
    {"Shape11", 2385, 2145, 3600, 165},
    {"Label2", 1500, 2130},
}};

// The panels of die slots 1 to 5, Picture1(0) to Picture1(4).
inline constexpr std::array<Box, 5> Panels{{
    {"Picture1(0)", 3795, 60, 1170, 1920},
    {"Picture1(1)", 5085, 30, 1170, 1965},
    {"Picture1(2)", 1365, 60, 1170, 1920},
    {"Picture1(3)", 150, 60, 1170, 1920},
    {"Picture1(4)", 6390, 15, 1170, 1920},
}};

// Slot 0 stands on the window at this origin; slots 1 to 5 at the top left
// of their panels.
inline constexpr Box SlotZeroOrigin{"slot 0", 2580, 75};

// The elements of one slot relative to its origin: Shape0 (the body) to
// Shape10, then Label1 (the number, sized to its text).
inline constexpr std::array<Box, 11> SlotShapes{{
    {"Shape0", 60, 870, 975, 975},
    {"Shape1", 375, 1185, 345, 345},
    {"Shape2", 420, 1020, 255, 255},
    {"Shape3", 435, 1470, 255, 255},
    {"Shape4", 150, 960, 255, 255},
    {"Shape5", 720, 1530, 255, 255},
    {"Shape6", 150, 1245, 255, 255},
    {"Shape7", 705, 1245, 255, 255},
    {"Shape8", 165, 1530, 255, 255},
    {"Shape9", 705, 960, 255, 255},
    {"Shape10", 420, 1245, 255, 255},
}};
inline constexpr Box SlotNumber{"Label1", 360, 120};

} // namespace Design
