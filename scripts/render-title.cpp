// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Build helper: the main window's title as its label draws it at 100%, over
// the window's picture as the window draws that, cut out at the label's
// place: the pixels the title label shows at start instead of loading its
// bold face (see ui/main/titlelabel.h).
//   vorlat-render-title BACKGROUND.argb WIDTH HEIGHT OUT.rgb32
// BACKGROUND.argb is the window's picture as vorlat-render-picture wrote it.

#include "ui/common/appearance.h"
#include "ui/common/fontnames.h"
#include "ui/main/titlelabel.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QWidget>
#include <QtEndian>

#include <cstdio>

namespace {

// The window as far as the title is concerned: its picture, drawn as the
// main window draws it, and the title label on it.
class Window : public QWidget {
public:
    explicit Window(const QImage &background)
        : background_(QPixmap::fromImage(background, Qt::NoOpaqueDetection))
    {
        resize(background.size());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, background_);
    }

private:
    QPixmap background_;
};

// The header: width, height, and dots per inch across and down.
static_assert(TitleLabel::HeaderBytes == 4 * sizeof(quint32));

void WriteField(QFile &out, quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    out.write(reinterpret_cast<const char *>(&little), sizeof little);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("GNOME_DESKTOP_SESSION_ID");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (argc != 5) {
        std::fprintf(stderr, "usage: vorlat-render-title BACKGROUND.argb WIDTH HEIGHT OUT.rgb32\n");
        return 2;
    }
    const int width = QByteArray(argv[2]).toInt();
    const int height = QByteArray(argv[3]).toInt();
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (width <= 0 || height <= 0 || !in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "vorlat-render-title: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray pixels = in.readAll();
    if (pixels.size() != qint64(width) * height * 4) {
        std::fprintf(stderr, "vorlat-render-title: %s is not %dx%d pixels\n", argv[1], width, height);
        return 1;
    }
    const QImage background(reinterpret_cast<const uchar *>(pixels.constData()), width, height,
                            width * 4, QImage::Format_ARGB32_Premultiplied);

    Appearance::SetUpOnce();
    Window window(background);
    window.setFont(QFont(FontNames::SongTi, 9));   // as the main window's
    auto *title = new TitleLabel(&window);
    if (title->IsPrerendered() || window.devicePixelRatioF() != 1.0) {
        std::fprintf(stderr, "vorlat-render-title: the title must be drawn from its text here\n");
        return 1;
    }
    QImage shown(window.size(), QImage::Format_RGB32);
    window.render(&shown);
    const QImage cut = shown.copy(title->geometry());

    QFile out(QString::fromLocal8Bit(argv[4]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    WriteField(out, quint32(cut.width()));
    WriteField(out, quint32(cut.height()));
    WriteField(out, quint32(title->logicalDpiX()));
    WriteField(out, quint32(title->logicalDpiY()));
    for (int y = 0; y < cut.height(); ++y)
        out.write(reinterpret_cast<const char *>(cut.constScanLine(y)), qint64(cut.width()) * 4);
    return out.error() == QFile::NoError ? 0 : 1;
}
