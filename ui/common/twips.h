#pragma once

// Positions and sizes of the windows are designed in twips: 1440 to the inch,
// 15 to a logical pixel. Qt scales logical pixels for high-DPI screens itself.

#include <QPoint>
#include <QRect>
#include <QSize>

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

} // namespace Twips
