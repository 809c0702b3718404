// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Positions and sizes of the windows are designed in twips: 1440 to the inch,
// 15 to a logical pixel. Qt scales logical pixels for high-DPI screens itself.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <span>
#include <string_view>

namespace Twips {

constexpr int TwipsPerPixel = 15;

constexpr int ToPixels(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

constexpr QPoint Point(int left, int top)
{
    return {ToPixels(left), ToPixels(top)};
}

constexpr QSize Size(int width, int height)
{
    return {ToPixels(width), ToPixels(height)};
}

constexpr QRect Rect(int left, int top, int width, int height)
{
    return {Point(left, top), Size(width, height)};
}

// Where a control of a window stands: its name in the design and its
// rectangle in twips (width and height 0 for a label sized to its text).
struct Place {
    std::string_view name;
    int left;
    int top;
    int width = 0;
    int height = 0;
};

constexpr QRect Rect(const Place &place)
{
    return Rect(place.left, place.top, place.width, place.height);
}

// The place of the control called name in a window's layout table; a name
// that is not there does not compile where the table is constexpr.
constexpr const Place &PlaceOf(std::span<const Place> layout, std::string_view name)
{
    for (const Place &place : layout)
        if (place.name == name)
            return place;
    throw "no such control in the layout";
}

// The rectangle in pixels of the control called name in a window's layout
// table, worked out while compiling.
consteval QRect At(std::span<const Place> layout, std::string_view name)
{
    return Rect(PlaceOf(layout, name));
}

} // namespace Twips
