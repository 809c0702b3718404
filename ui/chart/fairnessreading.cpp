// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/fairnessreading.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Lines of each part, whatever the width: a new reading never changes the
// window's layout.
constexpr int PlainLines = 4;
constexpr int SmallLines = 3;

} // namespace

FairnessReading::FairnessReading(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FairnessReading"));
    firstFont_ = font();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FairnessReading::SetText(const QString &plain, const QString &smallPrint)
{
    if (plain == plain_ && smallPrint == smallPrint_)
        return;
    plain_ = plain;
    smallPrint_ = smallPrint;
    setAccessibleName(Text());
    update();
}

QString FairnessReading::Text() const
{
    return smallPrint_.isEmpty() ? plain_ : plain_ + QLatin1Char(' ') + smallPrint_;
}

namespace {

QFont Smaller(const QFont &font)
{
    QFont small = font;
    if (font.pixelSize() > 0)   // the chart sizes it in pixels as it grows
        small.setPixelSize(std::max(12, int(std::lround(font.pixelSize() * 0.85))));
    else
        small.setPointSizeF(font.pointSizeF() * 0.85);
    return small;
}

} // namespace

QFont FairnessReading::SmallFont() const
{
    return Smaller(font());
}

void FairnessReading::SetLongest(const QString &plain, const QString &smallPrint)
{
    longestPlain_ = plain;
    longestSmall_ = smallPrint;
    updateGeometry();
}

int FairnessReading::PlainHeight(int width, const QFont &font) const
{
    const QFontMetrics metrics(font);
    if (longestPlain_.isEmpty())
        return metrics.lineSpacing() * PlainLines;
    return metrics.boundingRect(QRect(0, 0, std::max(1, width - 4), 100000), Qt::TextWordWrap, longestPlain_)
        .height();
}

int FairnessReading::HeightFor(int width, const QFont &font) const
{
    const QFontMetrics small(Smaller(font));
    const int smallHeight = longestSmall_.isEmpty()
        ? small.lineSpacing() * SmallLines
        : small.boundingRect(QRect(0, 0, std::max(1, width - 4), 100000), Qt::TextWordWrap, longestSmall_).height();
    return PlainHeight(width, font) + smallHeight + 12;
}

int FairnessReading::heightForWidth(int width) const
{
    return HeightFor(width, font());
}

QSize FairnessReading::minimumSizeHint() const
{
    // As narrow as 280 pixels, and as high as the longest reading is at 400:
    // a narrower window shows a little less of it rather than asking the
    // screen for more height than it has.
    return {280, HeightFor(400, firstFont_)};
}

QSize FairnessReading::sizeHint() const
{
    return {400, heightForWidth(std::max(width(), 400))};
}

void FairnessReading::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect box = rect().adjusted(2, 2, -2, -2);
    const QRect plainBox(box.topLeft(), QSize(box.width(), PlainHeight(width(), font())));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(plainBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, plain_);
    if (smallPrint_.isEmpty())
        return;
    painter.setFont(SmallFont());
    painter.setPen(palette().color(QPalette::PlaceholderText).darker(150));
    painter.drawText(QRect(box.left(), plainBox.bottom() + 4, box.width(), box.bottom() - plainBox.bottom() - 4),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, smallPrint_);
}
