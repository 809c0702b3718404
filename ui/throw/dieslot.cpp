// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/throw/dieslot.h"

#include "ui/common/fontnames.h"
#include "ui/common/shape.h"
#include "ui/common/transparentlabel.h"
#include "ui/common/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>

namespace {

struct Place {
    int left;
    int top;
    int size;
};

// Positions relative to the slot origin and diameters, in twips.
constexpr Place BodyPlace{60, 870, 975};
constexpr std::array<Place, DieSlot::DotCount + 1> DotPlaces{{
    {0, 0, 0},           // no dot 0
    {375, 1185, 345},    // 1: the large dot of face 1
    {420, 1020, 255},    // 2: top centre
    {435, 1470, 255},    // 3: bottom centre
    {150, 960, 255},     // 4: top left
    {720, 1530, 255},    // 5: bottom right
    {150, 1245, 255},    // 6: middle left
    {705, 1245, 255},    // 7: middle right
    {165, 1530, 255},    // 8: bottom left
    {705, 960, 255},     // 9: top right
    {420, 1245, 255},    // 10: centre
}};
constexpr QPoint NumberPlace = Twips::Point(360, 120);

constexpr std::array<int, 1> Face1{1};
constexpr std::array<int, 2> Face2{2, 3};
constexpr std::array<int, 3> Face3{4, 5, 10};
constexpr std::array<int, 4> Face4{4, 5, 8, 9};
constexpr std::array<int, 5> Face5{4, 5, 8, 9, 10};
constexpr std::array<int, 6> Face6{4, 5, 8, 9, 6, 7};

QRect PlaceRect(QPoint origin, const Place &place)
{
    return Twips::Rect(place.left, place.top, place.size, place.size).translated(origin);
}

} // namespace

DieSlot DieSlot::Build(QWidget *holder, QPoint origin, int s)
{
    const QPalette palette = QApplication::palette();
    const QColor red = QColor::fromRgb(0xFF0000);
    const QString index = QStringLiteral("(%1)").arg(s);
    DieSlot slot;

    // Made from the bottom up: the body beneath the dots, the dots in reverse
    // order (so dot 1, the large one, covers the centre dot), the number on top.
    slot.Shape0 = new Shape(Shape::Kind::RoundedSquare, palette.color(QPalette::Base),
                            palette.color(QPalette::WindowText), holder);
    slot.Shape0->setObjectName(QStringLiteral("Shape0") + index);
    slot.Shape0->setGeometry(PlaceRect(origin, BodyPlace));

    for (int dot = DotCount; dot >= 1; --dot) {
        // Only the large dot has a border, in the body's colour, which sets it
        // off from the centre dot beneath it.
        const QColor border = dot == 1 ? palette.color(QPalette::Base) : QColor();
        auto *shape = new Shape(Shape::Kind::Circle, red, border, holder);
        shape->setObjectName(QStringLiteral("Shape%1").arg(dot) + index);
        shape->setGeometry(PlaceRect(origin, DotPlaces[dot]));
        slot.Dots[dot] = shape;
    }

    slot.Label1 = NewTransparentLabel(holder, QStringLiteral("Label1") + index,
                                      QColor::fromRgb(0x0000FF));
    QFont numberFont(FontNames::HeiTi);
    numberFont.setPointSizeF(26.25);
    slot.Label1->setFont(numberFont);
    slot.Label1->move(origin + NumberPlace);
    slot.Label1->adjustSize();
    return slot;
}

std::span<const int> FaceDots(std::int32_t face)
{
    switch (face) {
    case 1: return Face1;
    case 2: return Face2;
    case 3: return Face3;
    case 4: return Face4;
    case 5: return Face5;
    case 6: return Face6;
    default: return {};
    }
}
