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
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FairnessReading::SetText(const QString &plain, const QString &smallPrint)
{
    if (plain == plain_ && smallPrint == smallPrint_)
        return;
    plain_ = plain;
    smallPrint_ = smallPrint;
    setAccessibleName(Text());
    updateGeometry();   // its height is the text's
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

int FairnessReading::TextHeight(int width, const QFont &font, const QString &text, int lines)
{
    const QFontMetrics metrics(font);
    if (text.isEmpty())
        return metrics.lineSpacing() * lines;
    return metrics.boundingRect(QRect(0, 0, std::max(1, width - 4), 100000), Qt::TextWordWrap, text).height();
}

int FairnessReading::HeightFor(int width, const QFont &font) const
{
    return TextHeight(width, font, longestPlain_, PlainLines) + TextHeight(width, Smaller(font), longestSmall_, SmallLines)
        + 12;
}

int FairnessReading::heightForWidth(int width) const
{
    // What this reading takes: the area around it scrolls, and keeps the
    // room of the longest (sizeHint()).
    const int plain = TextHeight(width, font(), plain_, 1);
    return smallPrint_.isEmpty() ? plain + 4 : plain + TextHeight(width, SmallFont(), smallPrint_, 1) + 12;
}

int FairnessReading::LongestHeight(int width) const
{
    return HeightFor(width, font());
}

QSize FairnessReading::minimumSizeHint() const
{
    // As narrow as 280 pixels; as low as a line, where the area around it
    // scrolls.
    return {280, QFontMetrics(font()).lineSpacing() + 4};
}

QSize FairnessReading::sizeHint() const
{
    // As high as the longest reading is at this width: a new reading never
    // changes the window's layout.
    return {400, LongestHeight(std::max(width(), 400))};
}

void FairnessReading::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect box = rect().adjusted(2, 2, -2, -2);
    const QRect plainBox(box.topLeft(), QSize(box.width(), TextHeight(width(), font(), plain_, 1)));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(plainBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, plain_);
    if (smallPrint_.isEmpty())
        return;
    painter.setFont(SmallFont());
    painter.setPen(palette().color(QPalette::PlaceholderText).darker(150));
    painter.drawText(QRect(box.left(), plainBox.bottom() + 4, box.width(), box.bottom() - plainBox.bottom() - 4),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, smallPrint_);
}
