// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/titlelabel.h"

#include "ui/common/appearance.h"
#include "ui/common/fontnames.h"
#include "ui/common/transparentlabel.h"
#include "ui/common/twips.h"

#include <QEvent>
#include <QPainter>
#include <QResource>
#include <QStyle>
#include <QtEndian>

namespace {

constexpr QPoint Place = Twips::Point(3735, 405);
const QString Text = QStringLiteral("Vorlat");

QFont TitleFont()
{
    // The Latin title is shaped: its kerning shows.
    QFont font = Appearance::WithShaping(QFont(FontNames::SongTi));
    font.setPointSizeF(21.75);
    font.setBold(true);
    return font;
}

// Whether the desktop hands Qt font settings of its own (hinting, subpixel
// rendering), as Qt takes them from GNOME, Unity and Xfce; the build saw
// only fontconfig's.
bool DesktopSetsFonts()
{
    const QByteArray desktops = qgetenv("XDG_CURRENT_DESKTOP").toUpper();
    for (const QByteArray &desktop : desktops.split(':'))
        if (desktop == "GNOME" || desktop == "UNITY" || desktop == "XFCE")
            return true;
    return qEnvironmentVariableIsSet("GNOME_DESKTOP_SESSION_ID");
}

quint32 HeaderField(const uchar *data, int index)
{
    return qFromLittleEndian<quint32>(data + 4 * index);
}

// The build's pixels of the title, where Qt would draw the label the same
// here; a null image elsewhere.
QImage Prerendered(const QLabel &label)
{
    const QResource raw(QStringLiteral(":/raw/title.rgb32"));
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression
        || raw.size() < TitleLabel::HeaderBytes)
        return QImage();
    const uchar *data = raw.data();
    const quint32 width = HeaderField(data, 0);
    const quint32 height = HeaderField(data, 1);
    if (width == 0 || height == 0 || width > 4096 || height > 4096
        || raw.size() != TitleLabel::HeaderBytes + qint64(width) * height * 4)
        return QImage();
    if (label.devicePixelRatioF() != 1.0 || quint32(label.logicalDpiX()) != HeaderField(data, 2)
        || quint32(label.logicalDpiY()) != HeaderField(data, 3)
        || label.style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0
        || DesktopSetsFonts())
        return QImage();
    return QImage(data + TitleLabel::HeaderBytes, int(width), int(height), int(width) * 4,
                  QImage::Format_RGB32);
}

} // namespace

TitleLabel::TitleLabel(QWidget *window)
    : QLabel(window)
{
    MakeTransparentLabel(this, QStringLiteral("Label7"), QColor::fromRgb(0xC0FFFF));
    setFont(TitleFont());
    setText(Text);
    move(Place);
    prerendered_ = Prerendered(*this);
    if (prerendered_.isNull())
        adjustSize();
    else
        resize(prerendered_.size());
}

bool TitleLabel::IsPrerendered() const
{
    return !prerendered_.isNull() && devicePixelRatioF() == 1.0 && size() == prerendered_.size()
        && text() == Text;
}

void TitleLabel::paintEvent(QPaintEvent *event)
{
    if (!IsPrerendered()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, prerendered_);
}

void TitleLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::StyleChange)
        prerendered_ = QImage();
    QLabel::changeEvent(event);
}
